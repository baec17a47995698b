// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/page_canvas.h"

#include <algorithm>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>

namespace {
bool ValidTarget(int target)
{
    // Only 0 (preview) and 1 (printer) index state_; callers check this before any state_ access.
    return target == 0 || target == 1;
}

Qt::BrushStyle QtBrushStyle(BrushStyle style)
{
    switch (style) {
    case BrushStyle::Solid:
        return Qt::SolidPattern;
    case BrushStyle::Clear:
        return Qt::NoBrush;
    case BrushStyle::Horizontal:
        return Qt::HorPattern;
    case BrushStyle::Vertical:
        return Qt::VerPattern;
    case BrushStyle::FDiagonal:
        return Qt::FDiagPattern;
    case BrushStyle::BDiagonal:
        return Qt::BDiagPattern;
    case BrushStyle::Cross:
        return Qt::CrossPattern;
    case BrushStyle::DiagCross:
        return Qt::DiagCrossPattern;
    }
    // Reached only for a value outside the enumeration.
    return Qt::SolidPattern;
}

Qt::PenStyle QtPenStyle(PenStyle style)
{
    switch (style) {
    case PenStyle::Solid:
        return Qt::SolidLine;
    case PenStyle::Dash:
        return Qt::DashLine;
    case PenStyle::Dot:
        return Qt::DotLine;
    case PenStyle::DashDot:
        return Qt::DashDotLine;
    case PenStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case PenStyle::Clear:
        return Qt::NoPen;
    case PenStyle::InsideFrame:
        // Qt has no inside-frame style, so it is drawn as a solid line.
        return Qt::SolidLine;
    }
    return Qt::SolidLine;
}
} // namespace

PageCanvas::PageCanvas() = default;
PageCanvas::~PageCanvas() = default;

PageCanvas::Surface PageCanvas::SurfaceOf(int target) const
{
    const PrintScaleState &scale = PrintScale();
    // The preview draws at screen scale with no offset. The printer subtracts its print offsets,
    // in centimetres, before scaling in DevicePoint.
    if (target == 0)
        return {preview_, scale.ScreenScale, 0, 0};
    return {printer_, scale.PrinterScale, scale.PrintOffsetX, scale.PrintOffsetY};
}

int PageCanvas::FontPixels(int target, double points) const
{
    const PrintScaleState &scale = PrintScale();
    if (target == 0)
        return RoundHalfEven(points * scale.ScreenFontFactor / 12);
    // A point is 1/72 inch.
    return RoundHalfEven(points * 2.54 / 72 * scale.PrinterScale);
}

void PageCanvas::RefreshPrinterScale()
{
    SetupScale(1);
}

QPaintDevice *PageCanvas::PrinterMetricsDevice() const
{
    // Without a device set, the metrics come from the current printer.
    return metrics_ ? metrics_ : &CurrentPrinter();
}

QFont PageCanvas::FontOf(int target) const
{
    const TargetState &s = state_[target];
    QFont font(s.fontName);
    // Clamped to one pixel, because a very small point size at a small scale can round to 0, which
    // is not a valid pixel size.
    font.setPixelSize(std::max(1, FontPixels(target, s.points)));
    font.setBold(s.fontStyle & FontBold);
    font.setItalic(s.fontStyle & FontItalic);
    font.setUnderline(s.fontStyle & FontUnderline);
    font.setStrikeOut(s.fontStyle & FontStrikeOut);
    // Unhinted glyphs keep the same advances at every size.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double PageCanvas::WidthOn(int target, const QString &text) const
{
    // The printer width is measured on the metrics device so that it matches the printed advances;
    // the preview uses the default screen metrics.
    if (target == 1)
        return QFontMetricsF(FontOf(1), PrinterMetricsDevice()).horizontalAdvance(text);
    return QFontMetricsF(FontOf(0)).horizontalAdvance(text);
}

QPointF PageCanvas::DevicePoint(const Surface &surface, double x, double y) const
{
    // Each coordinate is shifted by the offset, scaled, then rounded half to even. For example,
    // 2.5 cm at scale 10 with no offset gives 25.
    return QPointF(RoundHalfEven((x - surface.offsetX) * surface.scale),
                   RoundHalfEven((y - surface.offsetY) * surface.scale));
}

void PageCanvas::SetBrush(int target, const QColor &colour, BrushStyle style)
{
    if (ValidTarget(target))
        state_[target].brush = QBrush(colour, QtBrushStyle(style));
}

void PageCanvas::SetPen(int target, const QColor &colour, double widthCm, PenStyle style)
{
    if (!ValidTarget(target))
        return;
    TargetState &s = state_[target];
    s.pen = QPen(colour);
    s.pen.setStyle(QtPenStyle(style));
    s.pen.setJoinStyle(Qt::MiterJoin);
    s.penWidthCm = widthCm;
}

void PageCanvas::SetFont(int target, const QString &name, const QColor &colour, double points, unsigned style)
{
    if (!ValidTarget(target))
        return;
    // The preview's font has a printer twin that measures its characters.
    for (int t = target; t <= 1; ++t) {
        TargetState &s = state_[t];
        s.fontName = name;
        s.fontColour = colour;
        s.points = points;
        s.fontStyle = style;
    }
}

void PageCanvas::DrawRect(int target, double left, double top, double right, double bottom)
{
    if (!ValidTarget(target))
        return;
    const Surface surface = SurfaceOf(target);
    if (!surface.painter)
        return;
    const TargetState &s = state_[target];
    QPen pen = s.pen;
    // The pen width is converted from centimetres at drawing time, so one SetPen serves either
    // scale. For example, 0.1 cm at 40 units per cm gives a width of 4.
    pen.setWidth(RoundHalfEven(s.penWidthCm * surface.scale));
    surface.painter->setPen(pen);
    surface.painter->setBrush(s.brush);
    surface.painter->drawRect(QRectF(DevicePoint(surface, left, top), DevicePoint(surface, right, bottom)));
}

void PageCanvas::PutText(int target, const Surface &surface, const QString &text, double x, double y)
{
    // Without a painter or text nothing is drawn, but DrawText's positions still advance.
    if (!surface.painter || text.isEmpty())
        return;
    const TargetState &s = state_[target];
    const QFont font = FontOf(target);
    QPainter &painter = *surface.painter;
    painter.setFont(font);
    // Measured on the painter's own device, so the background box fits the glyphs actually drawn.
    const QFontMetricsF metrics(font, painter.device());
    const QPointF at = DevicePoint(surface, x, y);
    // A brush that is not clear paints the text's background, as on paper.
    if (s.brush.style() != Qt::NoBrush)
        painter.fillRect(QRectF(at, QSizeF(metrics.horizontalAdvance(text), metrics.height())),
                         s.brush.color());
    painter.setPen(s.fontColour);
    // drawText takes a baseline, so adding the ascent puts the top of the text at y.
    painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
}

void PageCanvas::DrawText(int target, const QString &text, double x, double y, double rightLimit,
                          TextAlign align, double *xEnd, double *yBelow)
{
    // Set to the start before any check, so an invalid target still reports where the text would
    // have begun.
    if (xEnd)
        *xEnd = x;
    if (yBelow)
        *yBelow = y;
    if (!ValidTarget(target))
        return;
    // The preview places its characters with printer measures, so the printer scale must be
    // current first.
    if (target == 0)
        RefreshPrinterScale();
    const Surface surface = SurfaceOf(target);
    // Both targets place the text with the printer's measures.
    const double width = TextWidthCm(1, text);
    double position = x;
    if (align == TextAlign::Center)
        position = x - width / 2;
    else if (align == TextAlign::Right)
        position = x - width;
    double extra = 0;
    // Justify spreads only when the text is narrower than the span from x to rightLimit; the gap
    // is shared out per character. For example, a span of 10 cm, a width of 8 cm and 4 characters
    // give 0.5 cm after each.
    const bool spread = align == TextAlign::Justify && !text.isEmpty() && width < rightLimit - x;
    if (spread)
        extra = (rightLimit - x - width) / text.size();

    // Unjustified printer text is drawn in one call. The preview, and any justified text, are
    // drawn character by character at the printer's advances, so the preview keeps the printed
    // layout even where screen glyph widths differ.
    if (target == 1 && !spread) {
        PutText(target, surface, text, position, y);
        position += width;
    } else {
        for (const QChar c : text) {
            const QString one(c);
            PutText(target, surface, one, position, y);
            position += TextWidthCm(1, one) + extra;
        }
    }
    if (xEnd)
        *xEnd = position;
    // yBelow gets y plus the target font's line height, which is also given for empty text.
    if (yBelow)
        *yBelow = y + TextHeightCm(target, text.isEmpty() ? QStringLiteral("T") : text);
}

void PageCanvas::DrawBitmap(int target, const QImage &bitmap, double x, double y, double width, double height,
                            int hAlign, int vAlign, double *xEnd, double *yEnd)
{
    // The box is computed before any check, so xEnd and yEnd are set even when nothing is drawn.
    const QRectF box = BitmapRectCm(bitmap.size(), x, y, width, height, hAlign, vAlign);
    if (xEnd)
        *xEnd = box.right();
    if (yEnd)
        *yEnd = box.bottom();
    if (!ValidTarget(target) || bitmap.isNull())
        return;
    const Surface surface = SurfaceOf(target);
    if (!surface.painter)
        return;
    const QPointF topLeft = DevicePoint(surface, box.left(), box.top());
    const QPointF bottomRight = DevicePoint(surface, box.right(), box.bottom());
    // save and restore keep the smoothing hint from affecting later drawing with the same painter.
    surface.painter->save();
    surface.painter->setRenderHint(QPainter::SmoothPixmapTransform);
    surface.painter->drawImage(QRectF(topLeft, bottomRight), bitmap);
    surface.painter->restore();
}

double PageCanvas::TextWidthCm(int target, const QString &text)
{
    if (!ValidTarget(target))
        return 0;
    const double scale = SurfaceOf(target).scale;
    // A target whose scale is not yet positive measures 0 instead of dividing by zero.
    return scale > 0 ? WidthOn(target, text) / scale : 0;
}

double PageCanvas::TextHeightCm(int target, const QString &text)
{
    if (!ValidTarget(target))
        return 0;
    const double scale = SurfaceOf(target).scale;
    if (scale <= 0)
        return 0;
    const QFont font = FontOf(target);
    const QFontMetricsF metrics =
        target == 1 ? QFontMetricsF(font, PrinterMetricsDevice()) : QFontMetricsF(font);
    // The height of a line of this font; the text itself does not change it.
    Q_UNUSED(text);
    return metrics.height() / scale;
}

void DrawTitledPage(PageCanvas &canvas, int target, const QString &title)
{
    // A white rectangle covers the whole page with a clear pen, so it has no border. The brush is
    // then made clear, so PutText paints no background behind the text that follows.
    canvas.SetBrush(target, Qt::white, BrushStyle::Solid);
    canvas.SetPen(target, Qt::white, 0.1, PenStyle::Clear);
    canvas.DrawRect(target, 0, 0, kPageWidthCm, kPageHeightCm);
    canvas.SetBrush(target, Qt::white, BrushStyle::Clear);
    canvas.SetFont(target, QStringLiteral("Times New Roman"), Qt::blue, 36, FontBold);
    // Centred on the middle of the page with its top 1 cm down.
    canvas.DrawText(target, title, kPageWidthCm / 2, 1, kPageWidthCm, TextAlign::Center);
}
