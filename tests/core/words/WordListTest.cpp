/*
 * Checks the word list kept in AppState. AppendWord fills slots from 1, SearchWords and
 * WordsOfCategory return slot numbers, and the category lists gather names case-blind or exactly.
 * CheckNewCategory and CheckNewWord return either the text to store or a WordCheckFailure, and
 * RemoveWordAt closes the gap a deleted word leaves.
 */
#include "core/words/WordList.h"
#include "core/text/TextUtils.h"

#include <gtest/gtest.h>

namespace gallowsby {
namespace {

class WordListTest : public ::testing::Test {
protected:
    // The five words land in slots 1 to 5, and some categories differ only by case, so case-blind
    // and exact lookups give different answers.
    void SetUp() override {
        for (const auto& [word, category] :
             std::initializer_list<std::pair<const char*, const char*>>{{"Paris", "Place"},
                                                                        {"parade", "THING"},
                                                                        {"apart", "PLACE"},
                                                                        {"chess", "Sports"},
                                                                        {"pa", "THING"}})
            AppendWord(state, word, category);
    }
    AppState state;
};

// Only the start of each word is matched, after the search text is trimmed on the right: "par"
// gives slots 1 and 2, while apart and the shorter pa are left out.
TEST_F(WordListTest, SearchIsACaseBlindPrefixMatch) {
    EXPECT_EQ(SearchWords(state, "PAR"), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(SearchWords(state, "par   "), (std::vector<std::int64_t>{1, 2})) << "right-trimmed";
    EXPECT_EQ(SearchWords(state, "part"), (std::vector<std::int64_t>{})) << "apart holds it only further in";
    EXPECT_EQ(SearchWords(state, "pas"), (std::vector<std::int64_t>{})) << "longer than the word pa";
    EXPECT_EQ(SearchWords(state, "   ").size(), 5u) << "blank lists every word";
    EXPECT_TRUE(SearchWords(AppState{}, "").empty());
}

// AppendMissingCategories keeps the first spelling it meets and skips case-blind matches, so PLACE
// is not added after Place, while AllCategoriesExact keeps both; FindCaseBlind gives a 0-based
// index, WordsOfCategory gives slots.
TEST_F(WordListTest, CategoriesCaseBlindOnLoadExactOnShowAll) {
    CategoryList loaded;
    AppendMissingCategories(state, loaded);
    EXPECT_EQ(loaded.Entries(), (std::vector<std::string>{"Place", "THING", "Sports"}));
    AppendMissingCategories(state, loaded); // never cleared, nothing doubled
    EXPECT_EQ(loaded.Entries().size(), 3u);
    EXPECT_EQ(AllCategoriesExact(state).Entries(),
              (std::vector<std::string>{"Place", "THING", "PLACE", "Sports"}));
    EXPECT_EQ(loaded.FindCaseBlind("place"), 0u);
    EXPECT_EQ(loaded.FindCaseBlind("animals"), std::nullopt);
    EXPECT_EQ(WordsOfCategory(state, "place"), (std::vector<std::int64_t>{1, 3}));
}

// The length must be over 3 before trimming, so "Zoo " with four characters passes and is returned
// as "Zoo".
TEST_F(WordListTest, NewCategoryChecks) {
    EXPECT_EQ(std::get<WordCheckFailure>(CheckNewCategory("Zoo")).Message,
              "Category has to be greater than 3 characters");
    EXPECT_EQ(std::get<std::string>(CheckNewCategory("Zoo ")), "Zoo")
        << "a trailing space passes the length test";
    EXPECT_EQ(std::get<std::string>(CheckNewCategory("Animals")), "Animals");
    EXPECT_TRUE(std::holds_alternative<WordCheckFailure>(CheckNewCategory("Ani;mals")));
}

struct WordCase {
    const char* Name;
    std::string Category;
    std::string Typed;
    const char* Failure; // "" when the word is accepted
    friend void PrintTo(const WordCase& c, std::ostream* os) { *os << c.Name; }
};

class NewWordTest : public WordListTest, public ::testing::WithParamInterface<WordCase> {};

// An accepted word comes back trimmed on the right only, so "  tulip  " gives "  tulip".
TEST_P(NewWordTest, Checks) {
    const WordCase& c = GetParam();
    const auto checked = CheckNewWord(state, c.Category, c.Typed);
    if (std::string(c.Failure).empty()) {
        ASSERT_TRUE(std::holds_alternative<std::string>(checked));
        EXPECT_EQ(std::get<std::string>(checked), std::string(TrimRightSpaces(c.Typed)));
    } else {
        ASSERT_TRUE(std::holds_alternative<WordCheckFailure>(checked));
        EXPECT_EQ(std::get<WordCheckFailure>(checked).Message, c.Failure);
    }
}

// Duplicates are found case-blind across all categories after the right trim, so "chess  " clashes
// with chess.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewWordTest,
    ::testing::Values(WordCase{"NoCategory", "  ", "tulip", "A category has to be selected"},
                      WordCase{"TwoLetters", "THING", "ox", "Word has to be at least 3 characters"},
                      WordCase{"DuplicateInOtherCaseAndCategory", "SPORTS", "PARIS", "Word already exists"},
                      WordCase{"TrailingSpacesTrimmedBeforeTheCheck", "THING", "chess  ",
                               "Word already exists"},
                      WordCase{"LineBreak", "THING", "ice\ncream", "A word cannot hold a ; or a line break"},
                      WordCase{"Semicolon", "THING", "ice;cream", "A word cannot hold a ; or a line break"},
                      WordCase{"Accepted", "THING", "  tulip  ", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WordListTest, FullListRefusesAWord) {
    state.WordCount = MaxWords;
    EXPECT_EQ(std::get<WordCheckFailure>(CheckNewWord(state, "THING", "zzzzz")).Message,
              "The word list is full");
}

// Removing slot 2 shifts slots 3 to 5 down, empties the old slot 5 and lowers the count;
// FindWordCaseBlind gives 0 for a missing word, and a slot past the count throws RunTimeError.
TEST_F(WordListTest, DeletingTheMiddleWordMovesTheRestDown) {
    ASSERT_EQ(FindWordCaseBlind(state, "PARADE"), 2);
    RemoveWordAt(state, 2);
    EXPECT_EQ(state.WordCount, 4);
    EXPECT_EQ(state.WordTable[2].Word, "apart");
    EXPECT_EQ(state.WordTable[2].Category, "PLACE");
    EXPECT_EQ(state.WordTable[1].Category, "Place");
    EXPECT_EQ(state.WordTable[5].Word, "") << "the slot past the count is emptied";
    EXPECT_EQ(FindWordCaseBlind(state, "parade"), 0);
    EXPECT_THROW(RemoveWordAt(state, 9), RunTimeError);
}

} // namespace
} // namespace gallowsby
