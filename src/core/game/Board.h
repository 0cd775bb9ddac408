// Laying a word out on one of the three letter boards.
//
//   word -> SplitWordIntoLines (pieces between "_", letters, longest piece)
//        -> board choice by length and longest piece -> layout, moving on to the next larger
//           board when the pieces do not fit in its rows -> the cells shown, in cell order
//
// The i-th shown cell stands for the i-th letter of LetterString.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gallowsby {

struct WordSplit {
    std::vector<std::string> WordLines; // the pieces between "_" separators
    int LineCount = 0;
    std::string LetterString; // the pieces joined, without "_"
    int Longest = 0;
};

WordSplit SplitWordIntoLines(std::string_view word);

enum class BoardSize { ExtraLarge, Large, Small };

struct BoardSpec {
    int Cells;
    int PerRow;
    int Rows;
};

// The boards from the largest letters to the smallest, in the order of BoardSize: a word goes on
// the first whose cells hold it and whose rows hold its longest piece.
inline constexpr std::array<BoardSpec, 3> BoardSpecs{{{36, 9, 4}, {78, 13, 6}, {100, 17, 6}}};

constexpr BoardSpec SpecOf(BoardSize board) {
    return BoardSpecs[static_cast<std::size_t>(board)];
}

struct BoardLayout {
    bool Fits = false; // false: the word is over-long and cannot be shown
    BoardSize Board = BoardSize::ExtraLarge;
    std::vector<int> Shown; // 1-based cell numbers, in cell order
};

constexpr int MaxWordLetters = 100;
constexpr int MaxWordPieces = 25;

// Chooses the board and lays the word out. Over-long: a piece over 17 letters, more than 100
// letters or 25 pieces, no word at all, or cells beyond the small board's last.
BoardLayout LayOutWord(std::string_view word);

} // namespace gallowsby
