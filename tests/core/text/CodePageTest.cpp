/*
 * Checks the single-byte code page and the word-list text built on it. UnicodeOfPageByte and
 * PageByteOf are tested as inverses over all 256 bytes, PageToUtf8 and Utf8ToPageLossy as a round
 * trip, and IsMultiByteUtf8 over valid, broken and page-encoded text. ToPageText is run whole: it
 * drops a leading byte order mark, composes decomposed letters, ends lines with CRLF and reports
 * each line holding a letter the page lacks, which RefusedImportMessage and SkippedLinesMessage
 * turn into messages.
 */
#include "core/text/CodePage.h"
#include "core/store/WordListText.h"

#include <gtest/gtest.h>

#include <string>

namespace gallowsby {
namespace {

// PageByteOf gives an empty result for a code point outside the page, so this loop proves each
// byte maps to a distinct code point that maps back to it.
TEST(CodePageTest, EveryByteStandsForOneCharacterAndBack) {
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t code = UnicodeOfPageByte(static_cast<unsigned char>(byte));
        ASSERT_EQ(PageByteOf(code), byte) << byte;
    }
    EXPECT_EQ(UnicodeOfPageByte(0x80), U'€');
    EXPECT_EQ(UnicodeOfPageByte(0x8C), U'Œ');
    EXPECT_EQ(UnicodeOfPageByte(0x93), U'“');
    EXPECT_EQ(UnicodeOfPageByte(0x9F), U'Ÿ');
    // A byte the page leaves undefined maps to the code point of the same value, so code point
    // 0x8D maps back while 0x80 does not, since byte 0x80 already stands for the euro sign.
    EXPECT_EQ(UnicodeOfPageByte(0x8D), 0x8Du) << "undefined in the page: stays as it is";
    EXPECT_EQ(UnicodeOfPageByte(0xE9), U'é');
    EXPECT_FALSE(PageByteOf(U'Ł'));
    EXPECT_FALSE(PageByteOf(U'α'));
    EXPECT_FALSE(PageByteOf(0x80)) << "the C1 control is not the euro sign";
}

TEST(CodePageTest, PageTextAsUtf8AndBackIsTheSameBytes) {
    std::string every;
    for (int byte = 1; byte < 256; ++byte)
        every += static_cast<char>(byte);
    EXPECT_EQ(Utf8ToPageLossy(PageToUtf8(every)), every);
    EXPECT_EQ(PageToUtf8("\x8C" "UVRE \x80" "5 caf\xE9"), "ŒUVRE €5 café");
}

struct Utf8Case {
    const char* Name;
    std::string Text;
    bool MultiByte;
};

// IsMultiByteUtf8 is true only for valid UTF-8 holding at least one sequence of two or more bytes;
// a lone byte order mark counts as one, and any invalid sequence gives false.
class Utf8DetectionTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8DetectionTest, OnlyValidUtf8WithAMultiByteSequenceIsUtf8) {
    EXPECT_EQ(IsMultiByteUtf8(GetParam().Text), GetParam().MultiByte);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8DetectionTest,
    ::testing::Values(Utf8Case{"Ascii", "cat;THING\r\n", false}, Utf8Case{"Empty", "", false},
                      Utf8Case{"TwoByte", "caf\xC3\xA9", true},
                      Utf8Case{"ThreeByteEuro", "\xE2\x82\xAC", true},
                      Utf8Case{"FourByte", "\xF0\x9F\x98\x80", true},
                      Utf8Case{"ByteOrderMarkAlone",
                               "\xEF\xBB\xBF"
                               "cat",
                               true},
                      Utf8Case{"PageAccent", "caf\xE9;THING", false},
                      Utf8Case{"PageOeAndQuotes",
                               "\x8C"
                               "uvre \x93x\x94",
                               false},
                      Utf8Case{"Overlong", "\xC0\xAF", false}, Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                      Utf8Case{"Truncated", "caf\xC3", false}, Utf8Case{"StrayContinuation", "a\xA9", false},
                      Utf8Case{"AboveUnicode", "\xF4\x90\x80\x80", false}),
    [](const auto& info) { return std::string(info.param.Name); });

// Each LF, CR and CRLF counts as one line end and becomes CRLF; text after the last end gets none
// added.
TEST(CodePageTest, EveryLineEndBecomesCrLf) {
    EXPECT_EQ(WithCrLfLineEnds("a;B\nc;D\re;F\r\ng;H"), "a;B\r\nc;D\r\ne;F\r\ng;H");
    EXPECT_EQ(WithCrLfLineEnds("\n\r"), "\r\n\r\n") << "LF then CR are two line ends";
    EXPECT_EQ(WithCrLfLineEnds("x\r"), "x\r\n");
}

// The second line holds two code points the page lacks, so that whole line is left out of Text and
// reported with its 1-based number, its UTF-8 bytes and each missing code point; the other lines
// keep their order, the last one still without a line end.
TEST(CodePageTest, Utf8ListBecomesPageTextAndRefusesWhatThePageCannotHold) {
    const PageText page = ToPageText("\xEF\xBB\xBF"
                                     "caf\xC3\xA9;THING\n\xC5\x81\xC3\xB3"
                                     "d\xC5\xBA;PLACE\n"
                                     "\xC5\x93uf;THING\r\nna\xC3\xAFve;THING");
    EXPECT_EQ(page.Text, "caf\xE9;THING\r\n\x9Cuf;THING\r\nna\xEFve;THING");
    ASSERT_EQ(page.Refused.size(), 1u);
    EXPECT_EQ(page.Refused[0].Number, 2);
    EXPECT_EQ(page.Refused[0].Word, "\xC5\x81\xC3\xB3"
                                    "d\xC5\xBA")
        << "the word as the file has it";
    EXPECT_EQ(page.Refused[0].Missing, (std::vector<char32_t>{0x141, 0x17A}));
}

// A base letter followed by a combining mark becomes one accented page letter; where none exists
// the line is refused with the combining mark itself as the missing code point, while the kept
// first line keeps its CRLF.
TEST(CodePageTest, DecomposedLettersAreComposed) {
    // e + acute, N + tilde, s + caron, y + diaeresis, u + diaeresis; q + acute has no page letter
    const PageText page =
        ToPageText("e\xCC\x81t\xC3\xA9;N\xCC\x83;s\xCC\x8C;y\xCC\x88;U\xCC\x88\nq\xCC\x81;X");
    EXPECT_EQ(page.Text, "\xE9t\xE9;\xD1;\x9A;\xFF;\xDC\r\n");
    ASSERT_EQ(page.Refused.size(), 1u);
    EXPECT_EQ(page.Refused[0].Missing, (std::vector<char32_t>{0x301}));
}

// Text without a multi-byte UTF-8 sequence is taken as page bytes already, so only its line ends
// change.
TEST(CodePageTest, SingleByteTextKeepsItsBytes) {
    const PageText page = ToPageText("\x8C"
                                     "dipe;PEOPLE\ncaf\xE9;THING");
    EXPECT_EQ(page.Text, "\x8C"
                         "dipe;PEOPLE\r\ncaf\xE9;THING");
    EXPECT_TRUE(page.Refused.empty());
}

// Each accented byte maps to the plain capital at the same place in the expected string; the
// second loop's bytes, plain ASCII letters and '?' included, all give the null character.
TEST(CodePageTest, PlainLettersOfAccentedLetters) {
    const std::string accented = "\xC9\xE8\xEA\xCB\xF1\xC7\x8A\x9E\xFF\xDD\xC5\xFC";
    EXPECT_EQ(
        [&] {
            std::string plain;
            for (const char c : accented)
                plain += PlainLetterOf(c);
            return plain;
        }(),
        "EEEENCSZYYAU");
    for (const char own : std::string("\xC6\x8C\xD8\xDF\xD0\xDE\xD7\xF7"
                                      "eE?"))
        EXPECT_EQ(PlainLetterOf(own), '\0') << static_cast<int>(static_cast<unsigned char>(own));
}

// The first refused line is named with its number, word and missing code points written as U+ and
// four hex digits, and the rest are only counted; the skipped-lines message opens with the total
// count instead.
TEST(WordListTextTest, MessagesNameTheLineTheWordAndTheLetters) {
    const std::vector<RefusedLine> refused{{3,
                                            "\xC5\x81\xC3\xB3"
                                            "d\xC5\xBA",
                                            {0x141, 0x17A}},
                                           {9, "\xCE\x91", {0x391}}};
    EXPECT_EQ(
        RefusedImportMessage(refused),
        "That file cannot be used: line 3, \"\xC5\x81\xC3\xB3"
        "d\xC5\xBA\" (U+0141, U+017A), holds letters that the word "
        "list cannot hold (Western European letters only), as do 1 other line. Nothing was imported; the "
        "word list is unchanged.");
    EXPECT_EQ(SkippedLinesMessage(refused).rfind("2 lines of the word file were skipped", 0), 0u);
    EXPECT_NE(SkippedLinesMessage(refused).find("line 3, \"\xC5\x81\xC3\xB3"
                                                "d\xC5\xBA\" (U+0141, U+017A)"),
              std::string::npos);
}

// Codes without their own list, such as "en", "pl" and "C" here, fall back to the plain name.
TEST(WordListTextTest, StarterListOfALanguage) {
    EXPECT_EQ(StarterListName("fr"), "starter-words-fr.txt");
    EXPECT_EQ(StarterListName("de"), "starter-words-de.txt");
    EXPECT_EQ(StarterListName("es"), "starter-words-es.txt");
    EXPECT_EQ(StarterListName("en"), "starter-words.txt");
    EXPECT_EQ(StarterListName("pl"), "starter-words.txt");
    EXPECT_EQ(StarterListName("C"), "starter-words.txt");
}

} // namespace
} // namespace gallowsby
