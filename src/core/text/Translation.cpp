/*
 * Holds one translator function for the whole process and builds translated text with it. When
 * none is installed, every text comes back as given. TranslatedUtf8 returns the translator's
 * UTF-8, Translated converts that to page bytes, and FillIn substitutes numbered markers in
 * either.
 */
#include "core/text/Translation.h"

#include "core/text/CodePage.h"

#include <utility>

namespace gallowsby {
namespace {

TranslatorFunction& Installed() {
    // A function-local static, so the translator can be reached from any code whatever the order
    // of static initialization; it starts empty.
    static TranslatorFunction translator;
    return translator;
}

} // namespace

void InstallTranslator(TranslatorFunction translator) {
    Installed() = std::move(translator);
}

std::string TranslatedUtf8(const char* context, const char* text) {
    const TranslatorFunction& translator = Installed();
    return translator ? translator(context, text) : std::string(text);
}

std::string Translated(const char* context, const char* text) {
    // With a translator, any character the page cannot hold becomes "?". Without one, the text is
    // returned unconverted.
    return Installed() ? Utf8ToPageLossy(TranslatedUtf8(context, text)) : std::string(text);
}

std::string ShownCategory(const std::string& category) {
    return Translated("Categories", category.c_str());
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only %1-%9 with a matching value are replaced, so with two values "%3" is copied as it
        // stands. Inserted values are not scanned again, so a value holding "%1" stays literal.
        const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                            pattern[i + 1] <= '9' &&
                            static_cast<std::size_t>(pattern[i + 1] - '1') < values.size();
        if (!marker) {
            result += pattern[i];
            continue;
        }
        result += *(values.begin() + (pattern[i + 1] - '1'));
        ++i;
    }
    return result;
}

} // namespace gallowsby
