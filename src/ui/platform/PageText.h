// The stores hold Windows-1252 bytes (see core/text/CodePage.h); the screens hold QString. Every
// conversion between the two goes through the page's one table.
#pragma once

#include "core/text/CodePage.h"

#include <QList>
#include <QString>
#include <string>

namespace gallowsby {

inline QString FromPage(const std::string& text) {
    QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (const char c : text)
        *out++ = QChar(static_cast<char16_t>(UnicodeOfPageByte(static_cast<unsigned char>(c))));
    return result;
}

// Page bytes of text; a character the page cannot hold becomes "?".
inline std::string ToPage(const QString& text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (const char32_t code : text.toUcs4())
        result += static_cast<char>(PageByteOf(code).value_or('?'));
    return result;
}

// True when the page holds every character of text.
inline bool FitsCodePage(const QString& text) {
    for (const char32_t code : text.toUcs4())
        if (!PageByteOf(code)) return false;
    return true;
}

} // namespace gallowsby
