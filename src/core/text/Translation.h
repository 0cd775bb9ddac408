// Texts shown to players are written in English in the code. The program installs a translator at
// start (the Qt one, with the player's language); without one, every text stays English, as in the
// core's own tests. The core stays Qt-free: it only asks the installed function.
//
// The translators' tools find the texts by these function names: Translated("Context", "text") for
// a text shown as it is composed, and ForTranslation("Context", "text") for a text kept in a table
// in English and translated where it is shown (a category, an option caption).
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace gallowsby {

// Gives the text in the player's language, as UTF-8.
using TranslatorFunction = std::function<std::string(const char* context, const char* text)>;

// Installs the translator for the whole program; an empty function goes back to English.
void InstallTranslator(TranslatorFunction translator);

// The text in the player's language, in the program's code page (every language the program speaks
// fits it) or, for the texts shown as UTF-8, as UTF-8.
std::string Translated(const char* context, const char* text);
std::string TranslatedUtf8(const char* context, const char* text);

// Puts the values in place of %1, %2, ... (up to %9), so that a translation can put them in its
// own order.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

// A category as the player reads it: the program's own five in the player's language, any other
// as the word list holds it.
std::string ShownCategory(const std::string& category);

// Marks a text for the translators without translating it.
constexpr const char* ForTranslation(const char* /*context*/, const char* text) {
    return text;
}

} // namespace gallowsby
