/*
 * Edits the word table in AppState, which is indexed from 1: appending, removing, searching, and
 * checking typed words and categories, with each change setting the Words unsaved flag.
 * CategoryList keeps its entries in order and holds two sets beside them, the exact texts and
 * their capitals, so presence tests avoid the linear scan that finds an index. The checks return a
 * message to show and change nothing. AppendWord does not test for room; CheckNewWord refuses once
 * the list is full.
 */
#include "core/words/WordList.h"
#include "core/text/Translation.h"

#include "core/text/TextUtils.h"

#include <numeric>

namespace gallowsby {

void RemoveWordAt(AppState& state, std::int64_t index) {
    // Indexes run 1..WordCount. Example: with 4 words, removing 2 moves 3 to 2 and 4 to 3, clears
    // slot 4 and leaves a count of 3.
    if (index < 1 || index > state.WordCount) throw RunTimeError("no such word");
    for (std::int64_t i = index; i < state.WordCount; ++i)
        state.WordTable[i] = std::move(state.WordTable[i + 1]);
    state.WordTable[state.WordCount] = WordRecord{}; // the slot past the new count is left empty
    --state.WordCount;
    state.Unsaved.Words = true;
}

void CategoryList::Clear() {
    entries_.clear();
    exact_.clear();
    upper_.clear();
}

void CategoryList::AddMissing(const std::string& category, bool caseBlind) {
    const std::string upper = UpperCase(category);
    // Both sets get the category in either mode, so a list filled exactly may hold "Places" and
    // "PLACES" as two entries, and a later case-blind add of either adds nothing.
    if (caseBlind ? upper_.count(upper) != 0 : exact_.count(category) != 0) return;
    entries_.push_back(category);
    exact_.insert(category);
    upper_.insert(upper);
}

std::optional<std::size_t> CategoryList::FindCaseBlind(const std::string& category) const {
    const std::string upper = UpperCase(category);
    // The set answers absence at once; the scan then returns the first entry, in list order, with
    // the same capitals.
    if (upper_.count(upper) == 0) return std::nullopt;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (UpperCase(entries_[i]) == upper) return i;
    return std::nullopt;
}

std::optional<std::size_t> CategoryList::FindExact(const std::string& category) const {
    if (exact_.count(category) == 0) return std::nullopt;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i] == category) return i;
    return std::nullopt;
}

void AppendMissingCategories(const AppState& state, CategoryList& categories) {
    // Adds to what the list already holds; it is not cleared first.
    for (std::int64_t i = 1; i <= state.WordCount; ++i)
        categories.AddMissing(state.WordTable[i].Category, true);
}

CategoryList AllCategoriesExact(const AppState& state) {
    CategoryList categories;
    for (std::int64_t i = 1; i <= state.WordCount; ++i)
        categories.AddMissing(state.WordTable[i].Category, false);
    return categories;
}

std::vector<std::int64_t> AllWords(const AppState& state) {
    // A negative count gives an empty list.
    std::vector<std::int64_t> words(static_cast<std::size_t>(std::max<std::int64_t>(state.WordCount, 0)));
    std::iota(words.begin(), words.end(), std::int64_t{1});
    return words;
}

std::vector<std::int64_t> SearchWords(const AppState& state, const std::string& text) {
    // Trailing spaces do not count, and an empty prefix matches every word; e.g. "ap " becomes
    // "AP" and finds Apple and APRON but not Map. Characters are compared one by one in capitals.
    const std::string prefix = UpperCase(TrimRightSpaces(text));
    std::vector<std::int64_t> hits;
    for (std::int64_t i = 1; i <= state.WordCount; ++i) {
        const std::string& word = state.WordTable[i].Word;
        if (word.size() < prefix.size()) continue; // the word's own text is shorter: no match
        bool match = true;
        for (std::size_t k = 0; k < prefix.size() && match; ++k)
            match = UpperCase(word[k]) == prefix[k];
        if (match) hits.push_back(i);
    }
    return hits;
}

std::vector<std::int64_t> WordsOfCategory(const AppState& state, const std::string& category) {
    const std::string wanted = UpperCase(category);
    std::vector<std::int64_t> hits;
    for (std::int64_t i = 1; i <= state.WordCount; ++i)
        if (UpperCase(state.WordTable[i].Category) == wanted) hits.push_back(i);
    return hits;
}

bool BreaksStoreField(const std::string& text) {
    return text.find_first_of(";\r\n") != std::string::npos;
}

std::variant<std::string, WordCheckFailure> CheckNewCategory(const std::string& typed) {
    // The length test counts the typed text before trailing spaces are trimmed.
    if (typed.size() <= 3)
        return WordCheckFailure{Translated("Words", "Category has to be greater than 3 characters")};
    if (BreaksStoreField(typed))
        return WordCheckFailure{Translated("Words", "A category cannot hold a ; or a line break")};
    return std::string(TrimRightSpaces(typed));
}

std::optional<WordCheckFailure> CheckWordEntry(const std::string& category, const std::string& typed) {
    if (IsBlank(category)) return WordCheckFailure{Translated("Words", "A category has to be selected")};
    // At least 3 characters, also counted before trimming.
    if (typed.size() <= 2)
        return WordCheckFailure{Translated("Words", "Word has to be at least 3 characters")};
    if (BreaksStoreField(typed))
        return WordCheckFailure{Translated("Words", "A word cannot hold a ; or a line break")};
    return std::nullopt;
}

std::variant<std::string, WordCheckFailure> CheckNewWord(const AppState& state, const std::string& category,
                                                         const std::string& typed) {
    if (auto failure = CheckWordEntry(category, typed)) return *failure;
    std::string word(TrimRightSpaces(typed));
    // The duplicate test comes before the full-list test, so a duplicate typed on a full list
    // reports Word already exists.
    if (FindWordCaseBlind(state, word) != 0)
        return WordCheckFailure{Translated("Words", "Word already exists")};
    if (state.WordCount >= MaxWords) return WordCheckFailure{Translated("Words", "The word list is full")};
    return word;
}

std::int64_t AppendWord(AppState& state, const std::string& word, const std::string& category) {
    // No room check here: CheckNewWord refuses once WordCount reaches MaxWords.
    const std::int64_t index = state.WordCount + 1;
    state.WordTable[index] = {word, category};
    state.WordCount = index;
    state.Unsaved.Words = true;
    return index;
}

std::int64_t FindWordCaseBlind(const AppState& state, const std::string& word) {
    const std::string wanted = UpperCase(word);
    for (std::int64_t i = 1; i <= state.WordCount; ++i) {
        const std::string& candidate = state.WordTable[i].Word;
        // The length test skips capitalising candidates of another length; 0 means no match, since
        // word indexes start at 1.
        if (candidate.size() == wanted.size() && UpperCase(candidate) == wanted) return i;
    }
    return 0;
}

} // namespace gallowsby
