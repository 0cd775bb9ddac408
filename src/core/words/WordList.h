// The word list editor's rules: the category list, the checks of Add Cat and Add Word, Delete
// Word, and the three listings (search, one category, all).
#pragma once

#include "core/store/AppState.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

namespace gallowsby {

// Removes word `index`: every later record moves down one place and WordCount drops by one.
void RemoveWordAt(AppState& state, std::int64_t index);

// The categories the words use, in order of first appearance, each once. Which entries count as
// the same depends on who fills it: the load routine compares in capitals, Show All exactly.
class CategoryList {
public:
    void Clear();
    // Appends the category when no entry equals it (in capitals when caseBlind).
    void AddMissing(const std::string& category, bool caseBlind);
    // Index of the first entry equal in capitals, or nothing.
    std::optional<std::size_t> FindCaseBlind(const std::string& category) const;
    // Index of the entry that reads exactly so, or nothing.
    std::optional<std::size_t> FindExact(const std::string& category) const;
    const std::vector<std::string>& Entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
    std::unordered_set<std::string> exact_;
    std::unordered_set<std::string> upper_;
};

// The load routine's categories: every word's category not yet listed, compared in capitals.
void AppendMissingCategories(const AppState& state, CategoryList& categories);
// Show All's categories: rebuilt, compared exactly.
CategoryList AllCategoriesExact(const AppState& state);

// Word indexes, in table order.
std::vector<std::int64_t> AllWords(const AppState& state);
// Words that begin with text (right-trimmed), in any letter case; a blank text lists every word.
std::vector<std::int64_t> SearchWords(const AppState& state, const std::string& text);
// Words whose category equals this one in capitals.
std::vector<std::int64_t> WordsOfCategory(const AppState& state, const std::string& category);

// A failed Add Cat or Add Word check: the failure indicator's message.
struct WordCheckFailure {
    std::string Message;
};

// Add Cat: the category to append (right-trimmed), or a failure. The duplicate case is not a
// failure here: the caller finds it with FindCaseBlind.
std::variant<std::string, WordCheckFailure> CheckNewCategory(const std::string& typed);

// Add Word's first checks (a category chosen, the length, no field break): the failure that stops it
// before any work, or nothing.
std::optional<WordCheckFailure> CheckWordEntry(const std::string& category, const std::string& typed);

// Add Word: the word to store (right-trimmed), or the failure to show.
std::variant<std::string, WordCheckFailure> CheckNewWord(const AppState& state, const std::string& category,
                                                         const std::string& typed);
// Appends the word; its index.
std::int64_t AppendWord(AppState& state, const std::string& word, const std::string& category);

// Delete Word: the first word equal in capitals, or 0.
std::int64_t FindWordCaseBlind(const AppState& state, const std::string& word);

// Text that would break the word file: a ";" or a line break.
bool BreaksStoreField(const std::string& text);

} // namespace gallowsby
