// SPDX-License-Identifier: GPL-3.0-or-later
// Scale tables, centimetre conversions and offsets, bitmap sizes, text
// alignments and gradient bands.
#include "framework/widgets/page_canvas.h"
#include "framework/widgets/painter_page_canvas.h"
#include "framework/widgets/print_geometry.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <set>

namespace {
// Each test starts and ends with ResetPrintScale, since the Setup functions and the offsets rule
// change the one PrintScale that all the code reads.
class PrintGeometry : public ::testing::Test {
protected:
    void SetUp() override { ResetPrintScale(); }
    void TearDown() override { ResetPrintScale(); }
};

// The columns of Image that hold a pixel darker than mid-grey.
std::pair<int, int> InkColumns(const QImage &image)
{
    // With no dark pixel the result stays (width, -1), which the check of other targets relies on.
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}
} // namespace

TEST_F(PrintGeometry, ScreenRowsAndTheNearestRowBelow)
{
    // A width picks the nearest row at or below it: 1366 and 1599 give the 1280 row, 1920 the 1600
    // row; 320, below every row, gets the first, 640.
    EXPECT_EQ(ScreenRowFor(1280).PreviewWidth, 693);
    EXPECT_EQ(ScreenRowFor(1366).ScreenWidth, 1280);
    EXPECT_EQ(ScreenRowFor(1920).ScreenWidth, 1600);
    EXPECT_EQ(ScreenRowFor(2560).PageHeight, 1156);
    EXPECT_EQ(ScreenRowFor(1599).ScreenWidth, 1280);
    EXPECT_EQ(ScreenRowFor(320).ScreenWidth, 640); // narrower than every row

    SetupScreenScale(1366);
    // The scale is preview pixels per centimetre of an A4 height: 980 pixels for 29.7 cm.
    EXPECT_DOUBLE_EQ(PrintScale().ScreenScale, 980 / 29.7);
    EXPECT_EQ(PrintScale().PreviewWidth, 693);
    EXPECT_EQ(PrintScale().PreviewHeight, 980);
    EXPECT_EQ(PrintScale().ScreenFontFactor, 15);
    // 2 x 980 / 29.7 = 65.99, rounded to 66; 29.7 cm gives 980 exactly.
    EXPECT_EQ(PreviewUnits(2), 66);
    EXPECT_EQ(PreviewUnits(29.7), 980);
}

TEST_F(PrintGeometry, PrinterTableBoundaries)
{
    // Each threshold is exclusive: 9001 picks 1200 dpi, 9000 the next row down, 600 dpi; the same
    // holds at 4000, 2700 and 1700.
    EXPECT_DOUBLE_EQ(PrinterScaleFor(9001), 1200 / 2.54);
    EXPECT_DOUBLE_EQ(PrinterScaleFor(9000), 600 / 2.54);
    EXPECT_DOUBLE_EQ(PrinterScaleFor(4001), 600 / 2.54);
    EXPECT_DOUBLE_EQ(PrinterScaleFor(4000), 360 / 2.54);
    EXPECT_DOUBLE_EQ(PrinterScaleFor(2701), 360 / 2.54);
    EXPECT_DOUBLE_EQ(PrinterScaleFor(2700), 300 / 2.54);
    EXPECT_DOUBLE_EQ(PrinterScaleFor(1701), 300 / 2.54);
    EXPECT_DOUBLE_EQ(PrinterScaleFor(1700), 200 / 2.54);
    // 4800 lands in the 600 dpi row: 600 / 2.54 = 236.22 dots per cm.
    EXPECT_NEAR(PrinterScaleFor(4800), 236.22047244094, 1e-9);
}

TEST_F(PrintGeometry, PrinterOffsetsAndTheLowResolutionRule)
{
    SetupPrinterScale(4800); // 600 dpi
    // 2 cm from the page edge is 1.55 cm from the printable area's edge.
    EXPECT_EQ(PrinterUnitsX(2), RoundHalfEven(1.55 * 600 / 2.54));
    EXPECT_EQ(PrinterUnitsY(2), RoundHalfEven(1.5 * 600 / 2.54));
    // At 600 dpi the rule keeps the 0.45 cm offset.
    ApplyPrintOffsetsRule();
    EXPECT_DOUBLE_EQ(PrintScale().PrintOffsetX, 0.45);

    SetupPrinterScale(1600); // 200 dpi
    // At 200 dpi the rule drops both offsets.
    ApplyPrintOffsetsRule();
    EXPECT_EQ(PrintScale().PrintOffsetX, 0);
    EXPECT_EQ(PrintScale().PrintOffsetY, 0);
    // For the rest of the run, whatever the printer.
    SetupPrinterScale(4800);
    ApplyPrintOffsetsRule();
    // 2 x 600 / 2.54 = 472.4, giving 472, with no offset taken off.
    EXPECT_EQ(PrinterUnitsX(2), RoundHalfEven(2 * 600 / 2.54));
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4.
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
}

TEST_F(PrintGeometry, BitmapSizesFollowTheProportions)
{
    const QSize square(486, 486), wide(400, 200);
    // Width 8 with height 0 keeps the square's ratio: 8 x 8.
    EXPECT_EQ(BitmapRectCm(square, 3, 4, 8, 0, 0, 0), QRectF(3, 4, 8, 8));
    // With neither size given the picture gets 20 x 10 cm, keeping the 400 x 200 ratio of 2.
    EXPECT_EQ(BitmapRectCm(wide, 3, 4, 0, 0, 0, 0), QRectF(3, 4, 20, 10));
    // Height 5 alone gives width 10 by the same ratio.
    EXPECT_EQ(BitmapRectCm(wide, 3, 4, 0, 5, 0, 0), QRectF(3, 4, 10, 5));
    EXPECT_EQ(BitmapRectCm(wide, 3, 4, 6, 6, 0, 0), QRectF(3, 4, 6, 6)); // stretched
    // The last two values place the point: 1 centres on it, 2 ends at it. With 8 x 4: x 10.5 - 4 =
    // 6.5, y 10 - 4 = 6; below, x 20 - 8 = 12, y 10 - 2 = 8.
    EXPECT_EQ(BitmapRectCm(wide, 10.5, 10, 8, 0, 1, 2), QRectF(6.5, 6, 8, 4));
    EXPECT_EQ(BitmapRectCm(wide, 20, 10, 8, 0, 2, 1), QRectF(12, 8, 8, 4));
    EXPECT_EQ(BitmapRectCm(QSize(), 1, 1, 0, 0, 0, 0), QRectF(1, 1, 20, 0)); // no picture, no division

    // Drawn on a page: the square lands where its outputs say.
    QImage page(210, 297, QImage::Format_RGB32);
    page.fill(Qt::white);
    QImage picture(486, 486, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&page);
    // 10 pixels a centimetre, so the 210 x 297 page stands for an A4 sheet.
    PainterPageCanvas canvas(painter, 10);
    double xEnd = 0, yEnd = 0;
    // The 8 cm square at (2, 3) ends at 10 and 11 cm: columns 20 to 99 and rows 30 to 109.
    canvas.DrawBitmap(1, picture, 2, 3, 8, 0, 0, 0, &xEnd, &yEnd);
    painter.end();
    EXPECT_DOUBLE_EQ(xEnd, 10);
    EXPECT_DOUBLE_EQ(yEnd, 11);
    EXPECT_EQ(InkColumns(page), std::make_pair(20, 99));
    EXPECT_EQ(qGray(page.pixel(50, 29)), 255);
    EXPECT_EQ(qGray(page.pixel(50, 30)), 0);
    EXPECT_EQ(qGray(page.pixel(50, 109)), 0);
    EXPECT_EQ(qGray(page.pixel(50, 110)), 255);
}

TEST_F(PrintGeometry, TextAlignmentsAndJustification)
{
    QImage page(420, 200, QImage::Format_RGB32);
    QPainter painter(&page);
    PainterPageCanvas canvas(painter, 20); // 21 cm = 420 px
    canvas.SetBrush(1, Qt::white, BrushStyle::Clear);
    canvas.SetFont(1, QStringLiteral("DejaVu Sans"), Qt::black, 24, FontBold);
    const QString text = QStringLiteral("MOTS");
    const double width = canvas.TextWidthCm(1, text);
    ASSERT_GT(width, 1.0);
    double xEnd = 0, yBelow = 0;

    page.fill(Qt::white);
    // Right-aligned on x = 21: the text ends on the page's right edge and starts its width before
    // it, within 8 pixels.
    canvas.DrawText(1, text, 21, 1, 21, TextAlign::Right, &xEnd, &yBelow);
    EXPECT_NEAR(xEnd, 21, 1e-9);
    EXPECT_NEAR(yBelow, 1 + canvas.TextHeightCm(1, text), 1e-9);
    auto ink = InkColumns(page);
    EXPECT_GE(ink.second, 420 - 8); // ends at the page's right edge
    EXPECT_NEAR(ink.first, (21 - width) * 20, 8);

    page.fill(Qt::white);
    // Centred on 10.5 cm: the ink's middle must fall near 210 pixels.
    canvas.DrawText(1, text, 10.5, 1, 21, TextAlign::Center, &xEnd, &yBelow);
    EXPECT_NEAR(xEnd, 10.5 + width / 2, 1e-9);
    ink = InkColumns(page);
    EXPECT_NEAR((ink.first + ink.second) / 2.0, 210, 6);

    // Justified: the characters spread up to the right limit.
    page.fill(Qt::white);
    canvas.DrawText(1, text, 2, 1, 18, TextAlign::Justify, &xEnd, &yBelow);
    EXPECT_NEAR(xEnd, 18, 0.05);
    ink = InkColumns(page);
    EXPECT_NEAR(ink.first, 40, 6);
    // The bound is 360 - (width/4 + (16 - width)/4) x 20 = 360 - 4 x 20 = 280 pixels whatever the
    // width, so the ink must reach past 280.
    EXPECT_GT(ink.second, 18 * 20 - (width / 4 + (16 - width) / 4) * 20);
    // Too narrow a space: justified acts as left-aligned.
    canvas.DrawText(1, text, 2, 1, 2.5, TextAlign::Justify, &xEnd, &yBelow);
    // The 0.5 cm between 2 and 2.5 is less than the text's width, which is over 1 cm.
    EXPECT_NEAR(xEnd, 2 + width, 1e-9);
    // An empty text: nothing moves, its height is that of "T".
    canvas.DrawText(1, QString(), 5, 3, 21, TextAlign::Justify, &xEnd, &yBelow);
    EXPECT_EQ(xEnd, 5);
    EXPECT_NEAR(yBelow, 3 + canvas.TextHeightCm(1, QStringLiteral("T")), 1e-9);
    // Other targets draw nothing.
    page.fill(Qt::white);
    // Target 2 draws nothing on this canvas, and target 5 measures 0.
    canvas.DrawText(2, text, 2, 1, 21, TextAlign::Left, &xEnd, &yBelow);
    EXPECT_EQ(InkColumns(page).second, -1);
    EXPECT_EQ(canvas.TextWidthCm(5, text), 0);
}

TEST_F(PrintGeometry, PreviewPlacesCharactersWithThePrinterMetrics)
{
    SetupScreenScale(1280);
    // A printer at 1200 dpi, measured on a picture of that resolution.
    QImage printerPage(100, 100, QImage::Format_RGB32);
    // 47244 dots a metre is 1200 dots an inch (1200 / 0.0254).
    printerPage.setDotsPerMeterX(47244);
    printerPage.setDotsPerMeterY(47244);
    PrintScale().PrinterScale = 1200 / 2.54;
    // RefreshPrinterScale does nothing here, so the scale set just above stays for the drawing.
    class FixedPrinterCanvas : public PageCanvas {
        void RefreshPrinterScale() override {}
    } canvas;
    canvas.SetMetricsDevice(&printerPage);
    QImage preview(PrintScale().PreviewWidth, 200, QImage::Format_RGB32);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    canvas.SetPreviewPainter(&painter);
    canvas.SetFont(0, QStringLiteral("DejaVu Serif"), Qt::black, 12);
    const QString text = QStringLiteral("Il était une fois");
    double xEnd = 0, yBelow = 0;
    // Drawn on target 0, the preview; the end must equal the sum of each character's width
    // measured with printer metrics on target 1, so each character lands where the printer would
    // put it.
    canvas.DrawText(0, text, 2, 1, 21, TextAlign::Left, &xEnd, &yBelow);
    double sum = 0;
    for (const QChar c : text)
        sum += canvas.TextWidthCm(1, QString(c));
    EXPECT_NEAR(xEnd, 2 + sum, 1e-9);
    EXPECT_NEAR(yBelow, 1 + canvas.TextHeightCm(0, text), 1e-9);
    painter.end();
    const auto ink = InkColumns(preview);
    // The ink starts near 2 cm in preview pixels and ends near the reported end.
    EXPECT_NEAR(ink.first, PreviewUnits(2), 3);
    EXPECT_NEAR(ink.second, PreviewUnits(xEnd), 6);
}

TEST_F(PrintGeometry, GradientBands)
{
    QImage image(60, 300, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // Zero bands is refused.
    EXPECT_FALSE(FillGradient(painter, image.rect(), 0, Qt::white, Qt::blue, 0));
    // 30 bands over 300 rows, 10 rows each, from white toward blue; direction 0 runs top to
    // bottom.
    ASSERT_TRUE(FillGradient(painter, image.rect(), 30, Qt::white, QColor(0, 0, 255), 0));
    painter.end();
    std::set<QRgb> bands;
    for (int y = 0; y < 300; ++y) {
        const QRgb colour = image.pixel(30, y);
        EXPECT_EQ(colour, image.pixel(0, y));
        EXPECT_NE(colour, QColor(Qt::white).rgb());
        bands.insert(colour);
        // Band i covers rows [(i-1)*10, i*10): its colour is i steps from white.
        const int i = y / 10 + 1;
        // Band i's red is 255 + round(-255 i / 30): band 1 gives -8.5, rounded to -8, so 247; band
        // 30 gives 0. No row stays white.
        EXPECT_EQ(qRed(colour), 255 + RoundHalfEven(i * -255.0 / 30)) << y;
    }
    EXPECT_EQ(bands.size(), 30u);
    // The last band is exactly the end colour.
    EXPECT_EQ(image.pixel(0, 299), QColor(0, 0, 255).rgb());

    // Left to right, inside the rectangle only.
    QImage wide(100, 10, QImage::Format_RGB32);
    wide.fill(Qt::black);
    QPainter again(&wide);
    // Direction 1 runs left to right over columns 10 to 89, 20 columns per band; the first band is
    // a quarter of the way, (50, 25, 10), the last is the end colour, and columns outside stay
    // black.
    ASSERT_TRUE(FillGradient(again, QRect(10, 0, 80, 10), 4, QColor(0, 0, 0), QColor(200, 100, 40), 1));
    again.end();
    EXPECT_EQ(wide.pixel(9, 5), QColor(Qt::black).rgb());
    EXPECT_EQ(wide.pixel(10, 5), QColor(50, 25, 10).rgb());
    EXPECT_EQ(wide.pixel(89, 5), QColor(200, 100, 40).rgb());
    EXPECT_EQ(wide.pixel(90, 5), QColor(Qt::black).rgb());
}
