// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/windows/dico_import_page.h"

#include "dictionary/import_word_scanner.h"
#include "dictionary/windows/busy_cursor.h"
#include "dictionary/windows/dico_session.h"
#include "dictionary/windows/text_file_filter.h"
#include "dictionary/windows/writable_dictionary.h"
#include "dictionary/word_list_text.h"
#include "framework/core/dialog_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

namespace {

// Bytes read per step of the import file, 64 KiB, so the progress dialog gets updated between
// steps.
constexpr qint64 kChunkSize = 1 << 16;

// A progress dialog that shows once the work lasts, above the page's window.
void SetUpProgress(QProgressDialog &progress, const QString &title)
{
    progress.setWindowTitle(title);
    progress.setWindowModality(Qt::WindowModal);
    // The dialog appears only when the work is expected to last more than 400 ms, so a short run
    // shows none.
    progress.setMinimumDuration(400);
    // No auto reset or close: reaching the maximum must not hide the dialog while a last step,
    // such as saving the dictionary in Import, still runs.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setMinimumWidth(360);
}

// Lets the window repaint and the progress dialog's timer run between two
// steps. Input waits: the list must not change under the loop; once the
// progress dialog shows, it blocks the window and handles its own button.
void KeepResponsive()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

DicoImportPage::DicoImportPage(DicoSession &session, QWidget *parent) : QWidget(parent), session_(session)
{
    Ed_fich_imp = new QLineEdit(this);
    Ed_fich_imp->setObjectName(QStringLiteral("Ed_fich_imp"));
    Btn_browse = new QPushButton(QStringLiteral("..."), this);
    Btn_browse->setObjectName(QStringLiteral("Btn_browse_import"));
    Btn_browse->setFixedWidth(Btn_browse->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    lb_imp = new QListWidget(this);
    lb_imp->setObjectName(QStringLiteral("lb_imp"));
    // Uniform sizes let the list lay out many imported words without measuring each item.
    lb_imp->setUniformItemSizes(true);
    Btn_prepare = new QPushButton(QStringLiteral("Préparer l'import"), this);
    Btn_prepare->setObjectName(QStringLiteral("Btn_prepare"));
    Btn_import = new QPushButton(QStringLiteral("Importer"), this);
    Btn_import->setObjectName(QStringLiteral("Btn_import"));
    Lbl_count = new QLabel(this);
    Lbl_count->setObjectName(QStringLiteral("Lbl_count"));
    Lbl_count->setWordWrap(true);

    // A new file name empties the list, whose words came from the former file.
    connect(Ed_fich_imp, &QLineEdit::textChanged, this, &DicoImportPage::FileNameChanged);
    connect(Ed_fich_imp, &QLineEdit::editingFinished, this, [this] {
        const QString full = FullPathOf(Ed_fich_imp->text());
        if (full != Ed_fich_imp->text())
            Ed_fich_imp->setText(full);
    });
    // Ticking or unticking a word updates the count and the Import button.
    connect(lb_imp, &QListWidget::itemChanged, this, &DicoImportPage::UpdateButtons);
    connect(Btn_browse, &QPushButton::clicked, this, &DicoImportPage::Browse);
    connect(Btn_prepare, &QPushButton::clicked, this, &DicoImportPage::Prepare);
    connect(Btn_import, &QPushButton::clicked, this, &DicoImportPage::Import);

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("A partir du fichier :"), this));
    fileRow->addWidget(Ed_fich_imp, 1);
    fileRow->addWidget(Btn_browse);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(Btn_prepare);
    buttons->addWidget(Btn_import);
    buttons->addWidget(Lbl_count);
    buttons->addStretch();
    auto *listRow = new QHBoxLayout;
    listRow->addWidget(lb_imp, 1);
    listRow->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addLayout(listRow, 1);
    UpdateButtons();
}

void DicoImportPage::FileNameChanged()
{
    lb_imp->clear();
    UpdateButtons();
}

void DicoImportPage::UpdateButtons()
{
    // Prepare needs an existing regular file; Import needs at least one listed word, ticked or
    // not, and Import itself returns when none is ticked.
    Btn_prepare->setEnabled(QFileInfo(Ed_fich_imp->text().trimmed()).isFile());
    Btn_import->setEnabled(lb_imp->count() > 0);
    // No text for an empty list; 120 words with 5 unticked show "120 mots, 115 cochés".
    Lbl_count->setText(
        lb_imp->count() == 0
            ? QString()
            : QStringLiteral("%1 mots, %2 cochés").arg(lb_imp->count()).arg(TickedWords().size()));
}

// The text of every row in list order, ticked or not.
QStringList DicoImportPage::ListedWords() const
{
    QStringList words;
    for (int row = 0; row < lb_imp->count(); ++row)
        words << lb_imp->item(row)->text();
    return words;
}

// Only rows whose box is Checked, in list order; UpdateButtons and Import both rely on it.
QStringList DicoImportPage::TickedWords() const
{
    QStringList words;
    for (int row = 0; row < lb_imp->count(); ++row)
        if (lb_imp->item(row)->checkState() == Qt::Checked)
            words << lb_imp->item(row)->text();
    return words;
}

void DicoImportPage::Browse()
{
    const QString chosen = Dialogs().openFileName(QStringLiteral("Importer des mots"), TextFileFilter(),
                                                  Ed_fich_imp->text().trimmed());
    if (!chosen.isEmpty())
        Ed_fich_imp->setText(FullPathOf(chosen));
}

void DicoImportPage::Prepare()
{
    // The list is emptied first, so a failed or refused read leaves no words from an earlier run.
    lb_imp->clear();
    UpdateButtons();
    const QString fileName = FullPathOf(Ed_fich_imp->text());
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        Dialogs().message(QStringLiteral("Impossible de lire le fichier %1.").arg(fileName), QString(),
                          MessageIcon::Error);
        return;
    }
    WordListText text;
    // The scanner asks the session's read-only dictionary about each word it finds, and its
    // Words() are what the page lists and counts as new words.
    ImportWordScanner scanner(
        [this](const std::string &word) { return session_.ReadDictionary->Contains(word); });
    {
        // The cursor and progress dialog live in this block, so both are gone before the final
        // count and message.
        BusyCursor busy;
        QProgressDialog progress(this);
        SetUpProgress(progress, QStringLiteral("Préparation de l'import"));
        progress.setCancelButtonText(QStringLiteral("Arrêter"));
        // Progress runs in kilobytes, at least 1 so an empty file still has a range, and capped at
        // INT_MAX since the dialog takes an int: a 204800-byte file gives the range 0..200.
        const qint64 kilobytes = std::max<qint64>(1, file.size() / 1024);
        progress.setRange(0, int(std::min<qint64>(kilobytes, INT_MAX)));
        qint64 read = 0;
        bool failed = false;
        // The loop ends at end of file, on Arrêter, on an empty read or at a NUL byte; after
        // Arrêter the words found so far are still listed if the file passes the word-list test.
        while (!file.atEnd() && !progress.wasCanceled()) {
            const QByteArray chunk = file.read(kChunkSize);
            if (chunk.isEmpty()) {
                // An empty chunk ends the loop; it counts as a failure only when the file reports
                // an error.
                failed = file.error() != QFileDevice::NoError;
                break;
            }
            read += chunk.size();
            const std::string_view bytes(chunk.constData(), std::size_t(chunk.size()));
            // text sees each chunk before the scanner, so a chunk holding a NUL byte is never
            // scanned.
            text.Feed(bytes);
            // A NUL byte: no text, no need to read on.
            if (text.HasNulByte())
                break;
            scanner.Feed(bytes);
            progress.setLabelText(QStringLiteral("%1 Ko lus sur %2, %3 mots nouveaux trouvés")
                                      .arg(read / 1024)
                                      .arg(file.size() / 1024)
                                      .arg(scanner.Words().size()));
            // Clamped to the range's maximum, which can be capped or fall behind the bytes read,
            // so the value never passes it.
            progress.setValue(int(std::min<qint64>(read / 1024, progress.maximum())));
            KeepResponsive();
        }
        // Both are finished on every way out of the loop, cancel and read error included, before
        // either is queried.
        scanner.Finish();
        text.Finish();
        if (failed) {
            Dialogs().message(QStringLiteral("Impossible de lire le fichier %1.").arg(fileName), QString(),
                              MessageIcon::Error);
            return;
        }
        // A program, a picture or a configuration file would give scattered
        // letters as "words": it is refused whole.
        if (!text.IsWordList()) {
            Dialogs().message(QString::fromStdString(NotAWordListText(fileName.toStdString())), QString(),
                              MessageIcon::Error);
            return;
        }
        // Repaints are held while the words are added and allowed again once at the end.
        lb_imp->setUpdatesEnabled(false);
        for (const std::string &word : scanner.Words()) {
            // Ticked before it joins the list: no change signal per word.
            auto *item = new QListWidgetItem(QString::fromLatin1(word));
            // Checkable and selectable but not editable, so each row keeps the text the scanner
            // found.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Checked);
            lb_imp->addItem(item);
        }
        lb_imp->setUpdatesEnabled(true);
    }
    UpdateButtons();
    // An empty list here means the file held no word the dictionary lacks, or the read stopped
    // before finding one.
    if (lb_imp->count() == 0)
        Dialogs().message(QStringLiteral("Le fichier %1 ne contient aucun mot nouveau.").arg(fileName));
}

void DicoImportPage::Import()
{
    const QStringList ticked = TickedWords();
    if (ticked.isEmpty())
        return;
    // When no writable dictionary is returned, the import stops here, before the question is
    // asked.
    const auto writable = OpenWritableDictionary(session_.FileName);
    if (!writable)
        return;
    // The count asked about is the ticked words, whether or not each will then be accepted.
    if (Dialogs().question(QStringLiteral("Confirmez-vous l'ajout de %1 mots ?").arg(ticked.size()),
                           QStringLiteral("Dictionnaire")) != Answer::Yes)
        return;

    // The import is one change of the file: the words go to the dictionary's
    // copy in memory one by one (the progress dialog can stop it between two
    // words), and the file receives all those done at once at the end. A
    // failed write adds none of them.
    if (!writable->BeginChanges()) {
        // Nothing has been added yet, so the list stays as it is.
        ReportChangeFailure(*writable);
        return;
    }
    // Items whose word the copy accepted; they leave the list only once the file has been written.
    std::vector<QListWidgetItem *> added;
    int done = 0;
    {
        BusyCursor busy;
        QProgressDialog progress(this);
        SetUpProgress(progress, QStringLiteral("Import"));
        progress.setCancelButtonText(QStringLiteral("Arrêter"));
        // One step per ticked word; unticked rows are skipped without a step.
        progress.setRange(0, int(ticked.size()));
        // Arrêter stops between two words; the words added before it are still written by
        // CommitChanges below.
        for (int row = 0; row < lb_imp->count() && !progress.wasCanceled(); ++row) {
            QListWidgetItem *item = lb_imp->item(row);
            if (item->checkState() != Qt::Checked)
                continue;
            // A word the copy now holds is no longer a candidate; one it
            // refused stays listed for another try.
            if (writable->AddWord(item->text().toStdString(), true))
                added.push_back(item);
            progress.setLabelText(
                QStringLiteral("%1 mots ajoutés sur %2").arg(added.size()).arg(ticked.size()));
            progress.setValue(++done);
            KeepResponsive();
        }
        // The saving label is shown only when there is something new to write.
        if (!added.empty()) {
            progress.setLabelText(QStringLiteral("Enregistrement du dictionnaire..."));
            KeepResponsive();
        }
        // On a failed write every ticked item stays listed, so the whole import can be tried
        // again.
        if (!writable->CommitChanges()) {
            ReportChangeFailure(*writable);
            UpdateButtons();
            return;
        }
    }
    // Statistics are marked out of date only when a word was added; the window refreshes the Info
    // page when it is next shown.
    if (!added.empty())
        session_.StatsStale = true;
    for (QListWidgetItem *item : added)
        delete item; // leaves the list
    UpdateButtons();
    // A report appears only when fewer words were added than ticked, by refusal or Arrêter: 40
    // ticked and 38 added give "38 mots ajoutés sur 40.".
    if (qsizetype(added.size()) < ticked.size())
        Dialogs().message(QStringLiteral("%1 mots ajoutés sur %2.").arg(added.size()).arg(ticked.size()));
}
