#include "core/game/Board.h"

#include <algorithm>
#include <optional>

namespace gallowsby {
namespace {

// Places the pieces row by row on one board, one empty cell between pieces; nothing when the
// rows run out.
std::optional<std::vector<int>> PlacePieces(const WordSplit& split, std::size_t wordLength, BoardSpec grid) {
    std::vector<int> shown;
    if (split.LineCount < 2) {
        for (int cell = 1; cell <= static_cast<int>(wordLength); ++cell)
            shown.push_back(cell);
    } else {
        const int w = grid.PerRow;
        int p = 1;
        int r = 0;
        int u = 0;
        int free = w;
        for (const std::string& piece : split.WordLines) {
            const int k = static_cast<int>(piece.size());
            while (k > free) {
                if (r / w + 1 >= grid.Rows) return std::nullopt;
                r += w;
                p = r + 1;
                u = 0;
                free = w;
            }
            for (int cell = p; cell < p + k; ++cell)
                shown.push_back(cell);
            p = r + u + k + 2;
            free = w - (u + k + 1);
            u = u + k + 1;
        }
    }
    if (!shown.empty() && shown.back() > grid.Cells) return std::nullopt;
    return shown;
}

} // namespace

WordSplit SplitWordIntoLines(std::string_view word) {
    WordSplit split;
    // A one-letter word is one piece of one letter, so it can be won like any other.
    if (word.empty()) return split;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = word.find('_', start);
        const std::string_view piece = word.substr(start, end == std::string_view::npos ? end : end - start);
        split.WordLines.emplace_back(piece);
        split.LetterString += piece;
        split.Longest = std::max(split.Longest, static_cast<int>(piece.size()));
        ++split.LineCount;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return split;
}

BoardLayout LayOutWord(std::string_view word) {
    BoardLayout layout;
    const WordSplit split = SplitWordIntoLines(word);
    const auto n = word.size();
    const int m = split.Longest;
    if (n == 0 || m > BoardSpecs.back().PerRow ||
        static_cast<int>(split.LetterString.size()) > MaxWordLetters || split.LineCount > MaxWordPieces)
        return layout;

    // The first board whose cells hold the word and whose rows its longest piece; the smallest
    // takes the rest.
    std::size_t first = 0;
    while (first + 1 < BoardSpecs.size() &&
           (static_cast<std::size_t>(BoardSpecs[first].Cells) < n || BoardSpecs[first].PerRow < m))
        ++first;
    const auto board = static_cast<BoardSize>(first);

    // The boards are tried in order of size; one that runs out of rows hands on to the next.
    for (int b = static_cast<int>(board); b <= static_cast<int>(BoardSize::Small); ++b) {
        const auto size = static_cast<BoardSize>(b);
        if (auto shown = PlacePieces(split, n, SpecOf(size))) {
            layout.Fits = true;
            layout.Board = size;
            layout.Shown = std::move(*shown);
            return layout;
        }
    }
    return layout;
}

} // namespace gallowsby
