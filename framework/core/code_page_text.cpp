// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/code_page_text.h"

#include "framework/savefile/code_page.h"

// Each byte gives exactly one QChar through the code-page table, so the result has as many
// characters as there are bytes.
QString FromCodePage(std::string_view bytes)
{
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (const char c : bytes)
        text += QChar(char16_t(savefile::CodePageToUnicode(static_cast<unsigned char>(c))));
    return text;
}

std::string ToCodePage(const QString &text)
{
    std::string bytes;
    bytes.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A surrogate pair is one character beyond the page's reach, so it gives a single '?'
        // rather than two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i; // one character outside the page
            bytes += '?';
            continue;
        }
        const int byte = savefile::UnicodeToCodePage(c.unicode());
        // A negative result from UnicodeToCodePage marks a character the page lacks.
        bytes += byte >= 0 ? static_cast<char>(byte) : '?';
    }
    return bytes;
}
