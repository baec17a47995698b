// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's text export as the file holds it, split into lines, and the
// check that every export closes the same way: an empty line, then the
// program's name once.
#include <gtest/gtest.h>
#include <QDateTime>
#include <QStringList>
#include <string>
#include <string_view>

#include "framework/core/code_page_text.h"
#include "framework/widgets/game_file.h"
#include "framework/widgets/game_window.h"

namespace window_tests {

inline QStringList ExportedLines(TFLudorine &window)
{
    const QByteArray bytes = TextExportBytes(window, QDateTime(QDate(2026, 12, 10), QTime(15, 0)));
    QStringList lines = FromCodePage(std::string_view(bytes.constData(), std::size_t(bytes.size())))
                            .split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // after the last line's end
    return lines;
}

inline void ExpectOneClosingLine(const QStringList &lines)
{
    const std::string all = lines.join(QLatin1Char('|')).toStdString();
    ASSERT_GE(lines.size(), 2) << all;
    EXPECT_EQ(lines.count(QStringLiteral("Ludorine")), 1) << all;
    EXPECT_EQ(lines.last(), QStringLiteral("Ludorine")) << all;
    EXPECT_TRUE(lines[lines.size() - 2].isEmpty()) << all;
}

} // namespace window_tests
