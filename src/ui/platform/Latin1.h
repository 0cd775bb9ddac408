// The stores hold Latin-1 bytes; the screens hold QString.
#pragma once

#include <QString>
#include <string>

namespace gallowsby {

inline QString L1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToL1(const QString& text) {
    return text.toLatin1().toStdString();
}

// True when every character of text has a Latin-1 code.
inline bool IsLatin1(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() > 0xFF) return false;
    return true;
}

} // namespace gallowsby
