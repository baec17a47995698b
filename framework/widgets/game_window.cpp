// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/game_window.h"

#include "framework/core/dialog_service.h"
#include "framework/core/main_window_link.h"
#include "framework/core/program_locale.h"
#include "framework/core/tick_driver.h"
#include "framework/savefile/typed_stream.h"
#include "framework/widgets/caps_lock.h"
#include "framework/widgets/fixed_pitch_font.h"
#include "framework/widgets/help_window.h"
#include "framework/widgets/page_canvas.h"
#include "framework/widgets/widget_services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

// FileName starts as the unnamed marker, so a game that was never saved or loaded is named "Sans
// nom" in the close question.
TFLudorine::TFLudorine(QWidget *parent)
    : QWidget(parent), FileName(UnnamedFile()), Title(QStringLiteral("Oxa"))
{
    InstallWidgetServices();
}

TFLudorine::~TFLudorine()
{
    // SetBusy pushes the wait cursor only when it sets busy_, so only a window destroyed while
    // busy still holds one; popping it here keeps the application's override-cursor stack
    // balanced.
    if (busy_)
        QApplication::restoreOverrideCursor();
}

QString TFLudorine::UnnamedFile()
{
    return QStringLiteral("Sans nom");
}

bool TFLudorine::LoadGame(savefile::TypedReader &reader, const QString &fileName)
{
    FileName = fileName;
    SetCaptionFromFile();
    Modified = false;
    // The first string holds GameOver as SaveGame writes it, "T" or "F"; any string that starts
    // with 'T' counts as true.
    GameOver = reader.ReadString().starts_with('T');
    // Files saved by earlier versions may hold the pause of the save dialog
    // itself; the window keeps its own value rather than opening frozen.
    reader.ReadString();
    return true;
}

void TFLudorine::SaveGame(savefile::TypedWriter &writer)
{
    writer.WriteString(GameOver ? "T" : "F");
    // GamePaused() rather than Paused, so a save made during the save dialog's own pause records
    // the game's pause and not the dialog's.
    writer.WriteString(GamePaused() ? "T" : "F");
}

void TFLudorine::ExportText(QTextStream &) {}

void TFLudorine::ExportPicture(QIODevice &, int) {}

void TFLudorine::ShowHelp()
{
    ShowHelpTopic(QStringLiteral("Ludorine.chm::/Ludorine.htm"));
}

void TFLudorine::PrintPage(int target, PageCanvas &canvas)
{
    // A 6-point fixed-pitch footer follows the title, 2 cm from the left and 27 cm down. It holds
    // the program title and the current date and time in the program locale's short form.
    DrawTitledPage(canvas, target, Title);
    canvas.SetFont(target, FixedPitchFamily(), Qt::black, 6, FontRegular);
    const QString stamp = ProgramLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    canvas.DrawText(target, (ProgramTitle() + QStringLiteral(" - ") + stamp).trimmed(), 2, 27, kPageWidthCm,
                    TextAlign::Left);
}

void TFLudorine::SetBusy(int state)
{
    // Any other state is ignored, which leaves the cursor and the status as they were.
    if (state != 0 && state != 1)
        return;
    const QPoint mouse = QCursor::pos();
    if (state == 0) {
        // Both branches check busy_ first, so repeated calls push or pop the wait cursor only
        // once. For example, SetBusy(1), SetBusy(1), SetBusy(0) ends with the normal cursor.
        if (busy_)
            QApplication::restoreOverrideCursor();
        busy_ = false;
        ShowStatus(QString());
    } else {
        if (!busy_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        busy_ = true;
        ShowStatus(QStringLiteral("..."));
    }
    // Putting the mouse back makes the new cursor shape appear at once.
    QCursor::setPos(mouse);
}

void TFLudorine::ShowStatus(const QString &text)
{
    statusText_ = text;
    // A game playing on behind another window keeps its text to itself.
    const auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    // Only a window whose MDI frame is not the current one keeps quiet; a window without a frame
    // or area always passes its text on.
    if (sub && sub->mdiArea() && sub->mdiArea()->currentSubWindow() != sub)
        return;
    if (MainWindowLink *main = MainForm())
        main->ShowStatus(text);
}

void TFLudorine::SetCapsLock(int On)
{
    SetKeyboardCapsLock(On != 0);
}

void TFLudorine::FormCloseQuery(bool &CanClose)
{
    // The pause stops the ticks while the question is open. It is ended below only when closing is
    // refused; otherwise it lasts until CloseRefusedElsewhere, StartUnnamedGame or the close
    // itself.
    BeginDialogPause();
    // Reset at each question, so that a No from an earlier question that was refused elsewhere
    // does not carry over.
    closeAgreedUnsaved_ = false;
    if (!Modified) {
        CanClose = true;
    } else {
        const QString text = QStringLiteral("Sauvegarder le contenu de %1 ? ").arg(FileName);
        switch (Dialogs().question(text, ProgramTitle(), QuestionButtons::YesNoCancel)) {
        case Answer::Yes: {
            MainWindowLink *main = MainForm();
            if (main)
                main->SaveGameWindow(this);
            // A save that was cancelled or failed keeps the window open.
            CanClose = !Modified;
            break;
        }
        case Answer::No:
            CanClose = true;
            // Remembered so that CloseRefusedElsewhere can mark the game modified again, because a
            // No saved nothing.
            closeAgreedUnsaved_ = true;
            break;
        default:
            CanClose = false;
            break;
        }
    }
    if (CanClose) {
        Modified = false;
        ShowStatus(QStringLiteral("Fermeture de la fenêtre"));
    } else {
        EndDialogPause();
    }
}

void TFLudorine::CloseRefusedElsewhere()
{
    // A window that has passed FormClose stays closed and ignores the refusal.
    if (Closing)
        return;
    if (closeAgreedUnsaved_)
        Modified = true;
    closeAgreedUnsaved_ = false;
    // Ends every dialog pause, not only the question's, so Paused returns to its value from before
    // the first of them.
    while (dialogPauses_ > 0)
        EndDialogPause();
    if (MainWindowLink *main = MainForm())
        main->UpdateFileCommands();
}

bool TFLudorine::ReplaceByUnnamedGame()
{
    if (Closing)
        return false;
    bool canClose = false;
    // The same question as for closing, so the player can save the game before it is replaced or
    // keep it.
    FormCloseQuery(canClose);
    if (!canClose)
        return false;
    StartUnnamedGame();
    return true;
}

void TFLudorine::StartUnnamedGame()
{
    while (dialogPauses_ > 0)
        EndDialogPause();
    closeAgreedUnsaved_ = false;
    Paused = false;
    Modified = false;
    FileName = UnnamedFile();
    setWindowTitle(Title);
    if (MainWindowLink *main = MainForm())
        main->UpdateFileCommands();
}

void TFLudorine::BeginDialogPause()
{
    // Only the outermost pause records Paused. With nesting 0 to 1 to 2, the value stored at the
    // first pause is the one the last EndDialogPause restores.
    if (dialogPauses_++ == 0)
        pausedBeforeDialogs_ = Paused;
    Paused = true;
}

void TFLudorine::EndDialogPause()
{
    // An unmatched end is ignored, so the counter never goes below zero.
    if (dialogPauses_ == 0)
        return;
    if (--dialogPauses_ == 0)
        Paused = pausedBeforeDialogs_;
}

void TFLudorine::FormClose()
{
    // The tick driver's pause test reads Paused and Closing, so from here on ticks pass without
    // acting; GameOver also stops game logic that watches it.
    Closing = true;
    Paused = true;
    GameOver = true;
    StopTicks();
    // Let pending events run once so that loops in progress see the flags.
    QCoreApplication::processEvents();
}

void TFLudorine::CloseLater()
{
    StopTicks();
    // A zero-delay timer runs the close after the current handler returns. A window inside an MDI
    // frame closes the frame; otherwise it closes itself.
    QTimer::singleShot(0, this, [this] {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            sub->close();
        else
            close();
    });
}

void TFLudorine::closeEvent(QCloseEvent *event)
{
    bool canClose = false;
    FormCloseQuery(canClose);
    // A refused question ignores the event, so the window stays open and keeps playing.
    if (!canClose) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TFLudorine::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The main window's file commands are refreshed whenever a game window appears.
    if (MainWindowLink *main = MainForm())
        main->UpdateFileCommands();
}

void TFLudorine::StartTicks(int intervalMs)
{
    // The driver is created on the first start, with the window as its Qt parent. Later calls only
    // restart it at the new period. Its test lambda reads Paused and Closing at every tick.
    if (!ticks_)
        ticks_ = new TickDriver([this] { Tick(); }, [this] { return Paused || Closing; }, this);
    ticks_->start(intervalMs);
}

void TFLudorine::StopTicks()
{
    if (ticks_)
        ticks_->stop();
}

void TFLudorine::SetCaptionFromFile()
{
    setWindowTitle(Title + QStringLiteral(" (") + FileName + QLatin1Char(')'));
}
