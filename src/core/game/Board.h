// Laying a word out on one of the three letter boards.
//
//   word -> SplitWordIntoLines (pieces between "_", letters, longest piece)
//        -> board choice by length and longest piece -> layout, moving on to the next larger
//           board when the pieces do not fit in its rows -> the cells shown, in cell order
//
// The i-th shown cell stands for the i-th letter of LetterString.
#pragma once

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

constexpr BoardSpec SpecOf(BoardSize board) {
    switch (board) {
    case BoardSize::ExtraLarge:
        return {36, 9, 4};
    case BoardSize::Large:
        return {78, 13, 6};
    case BoardSize::Small:
        return {100, 17, 6};
    }
    return {0, 0, 0};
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
