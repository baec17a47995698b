// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/painter_page_canvas.h"

#include <QPainter>

PainterPageCanvas::PainterPageCanvas(QPainter &painter, double pixelsPerCm)
    : painter_(painter), pixelsPerCm_(pixelsPerCm)
{
    SetPreviewPainter(&painter);
    SetPrinterPainter(&painter);
}

// Every target gets the same surface: this one painter, the fixed pixels per centimetre and zero
// offsets, so no printer margin shifts any drawing.
PageCanvas::Surface PainterPageCanvas::SurfaceOf(int) const
{
    return {&painter_, pixelsPerCm_, 0, 0};
}

int PainterPageCanvas::FontPixels(int, double points) const
{
    // A point is 2.54/72 cm; for example 12 points at 40 pixels per cm gives 12 × 2.54 / 72 × 40 ≈
    // 16.93, rounded to 17 pixels.
    return RoundHalfEven(points * 2.54 / 72 * pixelsPerCm_);
}

QPaintDevice *PainterPageCanvas::PrinterMetricsDevice() const
{
    return painter_.device();
}
