// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/wordy/wordy_page.h"

#include <algorithm>
#include <QLocale>

#include "framework/core/program_locale.h"
#include "framework/widgets/page_canvas.h"

namespace wordy_ui {

QString PlayerLine(int number, const QString &name, int score)
{
    // Example: (2, "X", 35) gives "- 2 X : 35pts.".
    return QStringLiteral("- %1 %2 : %3pts.").arg(number).arg(name).arg(score).trimmed();
}

QString MoveLine(int moveNumber, const QString &playerName, const QString &moveText)
{
    // The two-argument arg fills both at once, so a % followed by a digit inside the player's name
    // is not replaced a second time.
    return QStringLiteral("%1 - %2 : %3").arg(moveNumber).arg(playerName, moveText);
}

void PrintPage(int target, PageCanvas &canvas, const QImage &board, const QString &title,
               const QStringList &players, const QStringList &moves, const QDateTime &now)
{
    DrawTitledPage(canvas, target, title);

    // The height follows the picture's ratio; a square 520 x 520 board prints as tall as it is
    // wide. A zero-width image falls back to a square.
    const double boardHeight =
        board.width() > 0 ? kPageBoardWidth * board.height() / board.width() : kPageBoardWidth;
    canvas.DrawBitmap(target, board, kPageBoardLeft, kPageBoardTop, kPageBoardWidth, boardHeight, 0, 0);

    canvas.SetFont(target, QStringLiteral("Arial"), Qt::black, 12, FontBold);
    double y = kPagePlayersTop;
    for (const QString &line : players) {
        double below = y;
        // Each player line starts where the one before ended, so a wrapped line pushes the next
        // one down.
        canvas.DrawText(target, line, kPagePlayersLeft, y, kPageWidthCm, TextAlign::Left, nullptr, &below);
        y = below;
    }

    canvas.SetFont(target, QStringLiteral("Arial"), Qt::black, 10, FontBold);
    double x = kPageMovesLeft;
    double widest = x;
    y = kPageMovesTop;
    for (const QString &line : moves) {
        // A column holds at least one line, however tall.
        if (y > kPageMovesTop && y + canvas.TextHeightCm(target, line) > kPageMovesBottom) {
            x = widest + 1;
            y = kPageMovesTop;
        }
        double end = x;
        double below = y;
        canvas.DrawText(target, line, x, y, kPageWidthCm, TextAlign::Left, &end, &below);
        widest = std::max(widest, end);
        y = below;
    }

    const QString stamp = ProgramLocale().toString(now, QLocale::ShortFormat);
    // The stamp ends at the page width because it is right-aligned.
    canvas.DrawText(target, stamp, kPageWidthCm, kPageStampTop, kPageWidthCm, TextAlign::Right);
}

} // namespace wordy_ui
