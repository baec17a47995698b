// SPDX-License-Identifier: GPL-3.0-or-later
// The printed pages of the Scrabble windows line their move lists up: the
// moves and the footer are in a fixed-pitch font, on paper as in the preview.
#include "board_game_window_fixture.h"
#include "duplicate_window_fixture.h"

#include <map>
#include <QFontInfo>

namespace {

// A page canvas that remembers the font each text was drawn in.
class FontRecordingCanvas : public PainterPageCanvas {
public:
    using PainterPageCanvas::PainterPageCanvas;

    void SetFont(int target, const QString &name, const QColor &colour, double points,
                 unsigned style = FontRegular) override
    {
        if (target == 1)
            family_ = name;
        PainterPageCanvas::SetFont(target, name, colour, points, style);
    }
    void DrawText(int target, const QString &text, double x, double y, double rightLimit, TextAlign align,
                  double *xEnd = nullptr, double *yBelow = nullptr) override
    {
        if (target == 1)
            families[text] = family_;
        PainterPageCanvas::DrawText(target, text, x, y, rightLimit, align, xEnd, yBelow);
    }

    std::map<QString, QString> families;

private:
    QString family_;
};

// The family each text of the window's printed page was drawn in.
std::map<QString, QString> PrintedFonts(TFLudorine &window)
{
    QImage page(420, 594, QImage::Format_RGB32);
    QPainter painter(&page);
    FontRecordingCanvas canvas(painter, 20);
    window.PrintPage(1, canvas);
    return canvas.families;
}

// The family of the first text that starts so; empty for none.
QString FamilyOf(const std::map<QString, QString> &families, const QString &start)
{
    for (const auto &[text, family] : families)
        if (text.startsWith(start))
            return family;
    return QString();
}

bool FixedPitch(const QString &family)
{
    return !family.isEmpty() && QFontInfo(QFont(family)).fixedPitch();
}

} // namespace

TEST_F(ScrabbleWindowTest, ThePrintedMovesAndFooterAreInAFixedPitchFont)
{
    TFScrabble &w = Start({5, 5}, 9);
    ASSERT_TRUE(RunUntil([&] { return w.Game().MoveCount() >= 3; }, 4000));
    const auto fonts = PrintedFonts(w);
    const QString moves = FamilyOf(fonts, QStringLiteral("1 - "));
    EXPECT_TRUE(FixedPitch(moves)) << moves.toStdString();
    const QString footer = FamilyOf(fonts, ProgramTitle() + QStringLiteral(" - "));
    EXPECT_TRUE(FixedPitch(footer)) << footer.toStdString();
    // The players' lines keep their proportional type.
    EXPECT_FALSE(FixedPitch(FamilyOf(fonts, QStringLiteral("- 1 "))));
}

TEST_F(DuplicateWindowTest, ThePrintedMovesAreInAFixedPitchFont)
{
    TFDuplic &w = Start({5, 3}, 0, 12);
    ASSERT_TRUE(RunUntil([&] { return w.Game().History().size() >= 2; }, 200));
    const auto fonts = PrintedFonts(w);
    const QString moves = FamilyOf(fonts, QStringLiteral("1 - "));
    EXPECT_TRUE(FixedPitch(moves)) << moves.toStdString();
}
