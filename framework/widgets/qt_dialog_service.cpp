// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/qt_dialog_service.h"

#include "framework/core/tick_driver.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
// An open modal dialog comes first, so the new dialog stacks above it; otherwise the active
// window, which may be null.
QWidget *DialogParent()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QString TitleOr(const QString &title)
{
    // An empty title falls back to the program's title.
    return title.isEmpty() ? ProgramTitle() : title;
}
} // namespace

void QtDialogService::message(const QString &text, const QString &title, MessageIcon icon)
{
    ModalScope modal;
    // An icon value outside these three shows no message.
    switch (icon) {
    case MessageIcon::Information:
        QMessageBox::information(DialogParent(), TitleOr(title), text);
        break;
    case MessageIcon::Warning:
        QMessageBox::warning(DialogParent(), TitleOr(title), text);
        break;
    case MessageIcon::Error:
        QMessageBox::critical(DialogParent(), TitleOr(title), text);
        break;
    }
}

Answer QtDialogService::question(const QString &text, const QString &title, QuestionButtons buttons)
{
    ModalScope modal;
    // Yes and No are always offered; Cancel only for YesNoCancel.
    QMessageBox::StandardButtons choice = QMessageBox::Yes | QMessageBox::No;
    if (buttons == QuestionButtons::YesNoCancel)
        choice |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, TitleOr(title), text, choice, DialogParent());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Oui"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Non"));
    if (buttons == QuestionButtons::YesNoCancel)
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annuler"));
    // Enter answers Yes.
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        // Escape or the close button: Cancel when offered, otherwise No.
        return buttons == QuestionButtons::YesNoCancel ? Answer::Cancel : Answer::No;
    }
}

std::optional<QString> QtDialogService::prompt(const QString &title, const QString &label,
                                               const QString &initial)
{
    ModalScope modal;
    bool ok = false;
    const QString text =
        QInputDialog::getText(DialogParent(), TitleOr(title), label, QLineEdit::Normal, initial, &ok);
    // A cancelled dialog gives no value; accepted empty text gives an empty string.
    if (!ok)
        return std::nullopt;
    return text;
}

QString QtDialogService::openFileName(const QString &title, const QString &filter, const QString &directory)
{
    ModalScope modal;
    // QFileDialog returns an empty string when the dialog is cancelled.
    return QFileDialog::getOpenFileName(DialogParent(), TitleOr(title), directory, QtFilterFromPipes(filter));
}

QString QtDialogService::saveFileName(const QString &title, const QString &filter, const QString &directory,
                                      int *selectedFilter)
{
    ModalScope modal;
    const QString qtFilter = QtFilterFromPipes(filter);
    QString chosenFilter;
    // The program asks its own overwrite question, through this interface.
    const QString name = QFileDialog::getSaveFileName(DialogParent(), TitleOr(title), directory, qtFilter,
                                                      &chosenFilter, QFileDialog::DontConfirmOverwrite);
    if (selectedFilter) {
        // The chosen filter's 1-based position in the ";;"-separated list: the second filter gives
        // 2, and a filter not found (-1) gives 1.
        const QStringList filters = qtFilter.split(QStringLiteral(";;"));
        *selectedFilter = std::max<int>(1, int(filters.indexOf(chosenFilter)) + 1);
    }
    return name;
}
