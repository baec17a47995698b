// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/print_preview.h"

#include "framework/core/dialog_service.h"
#include "framework/core/tick_driver.h"
#include "framework/widgets/dialog_pause.h"
#include "framework/widgets/game_window.h"
#include "framework/widgets/page_canvas.h"
#include "framework/widgets/print_geometry.h"

#include <QHBoxLayout>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

PreviewArea::PreviewArea(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("appercu"));
    // paintEvent fills the whole area white first, so Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (paintPage)
        paintPage(painter);
}

TFPrint::TFPrint(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FPrint"));
    // Both scales are set before the preview is sized, since its size comes from the screen table
    // row.
    SetupScale(0);
    SetupScale(1);

    scroll_ = new QScrollArea(this);
    scroll_->setBackgroundRole(QPalette::Dark);
    appercu_ = new PreviewArea;
    appercu_->setGeometry(0, 0, PrintScale().PreviewWidth, PrintScale().PreviewHeight);
    // A fixed size makes the scroll area scroll a page taller than the window.
    appercu_->setFixedSize(PrintScale().PreviewWidth, PrintScale().PreviewHeight);
    // The area ends up owned by the scroll area, itself a child of the dialog, so this callback
    // never outlives the dialog it captures.
    appercu_->paintPage = [this](QPainter &painter) { DrawPreview(painter); };
    scroll_->setWidget(appercu_);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    print_ = new QPushButton(QStringLiteral("Imprimer"), this);
    print_->setObjectName(QStringLiteral("Imprimer"));
    cancel_ = new QPushButton(QStringLiteral("Fermer"), this);
    cancel_->setObjectName(QStringLiteral("Annuler"));
    connect(print_, &QPushButton::clicked, this, &TFPrint::PrintClicked);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print_);
    buttons->addWidget(cancel_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll_, 1);
    layout->addLayout(buttons);

    // Show the whole page width and as much of its height as fits.
    resize(PrintScale().PreviewWidth + 90, std::min(PrintScale().PreviewHeight + 90, 900));

    confirmPrinter = [this](QPrinter &printer) {
        QPrintDialog dialog(&printer, this);
        // The page range option is hidden: the whole page is always printed.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        ModalScope modal;
        return dialog.exec() == QDialog::Accepted;
    };
}

void TFPrint::showEvent(QShowEvent *event)
{
    // The title is set again on each preview paint, so it follows changes to the game window's
    // title.
    if (GameWindow)
        setWindowTitle(CaptionPrefix() + GameWindow->windowTitle());
    QDialog::showEvent(event);
}

void TFPrint::DrawPreview(QPainter &painter)
{
    if (GameWindow) {
        // Only the preview painter is set, matching target 0 in PrintPage.
        PageCanvas canvas;
        canvas.SetPreviewPainter(&painter);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        GameWindow->PrintPage(0, canvas);
        setWindowTitle(CaptionPrefix() + GameWindow->windowTitle());
    }
}

void TFPrint::PrintClicked()
{
    // Nothing is printed when there is no confirm function or the dialog is cancelled.
    if (!confirmPrinter || !confirmPrinter(CurrentPrinter()))
        return;
    if (!PrintToCurrentPrinter())
        Dialogs().message(QStringLiteral("Impossible d'imprimer sur cette imprimante."), ProgramTitle(),
                          MessageIcon::Warning);
}

bool TFPrint::PrintToCurrentPrinter()
{
    if (!GameWindow)
        return false;
    QPrinter &printer = CurrentPrinter();
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(false);
    const auto marginsFromOffsets = [&printer] {
        // A PDF file has no unprintable margin of its own: giving it the
        // offsets as margins puts every drawing at its place on the page.
        if (printer.outputFormat() == QPrinter::PdfFormat)
            printer.setPageMargins(QMarginsF(PrintScale().PrintOffsetX * 10, PrintScale().PrintOffsetY * 10,
                                             PrintScale().PrintOffsetX * 10, PrintScale().PrintOffsetY * 10),
                                   QPageLayout::Millimeter);
    };
    // Margins come from the current offsets, then the scale is measured, then the low-resolution
    // rule may zero the offsets; the margins are set again and the scale measured again because
    // PDF margins change the printable width that SetupScale reads.
    marginsFromOffsets();
    SetupScale(1);
    ApplyPrintOffsetsRule();
    marginsFromOffsets();
    SetupScale(1);

    QPainter painter;
    // A printer that cannot start reports false, which PrintClicked turns into a warning message.
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    PageCanvas canvas;
    canvas.SetPrinterPainter(&painter);
    canvas.SetMetricsDevice(&printer);
    // Target 1 draws through the printer painter at the printer scale and offsets just set.
    GameWindow->PrintPage(1, canvas);
    // The result of ending the painter is what the caller reports.
    return painter.end();
}

void ShowPrintPreview(TFLudorine *window)
{
    if (!window)
        return;
    // Locals are destroyed in reverse order, so the preview is gone before the pause guard ends.
    DialogPause paused(window);
    // The dialog is parented to the game window's top-level window.
    TFPrint preview(window->window());
    preview.GameWindow = window;
    ModalScope modal;
    preview.exec();
}
