// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/windows/dico_export_page.h"

#include "dictionary/windows/background_task.h"
#include "dictionary/windows/dico_session.h"
#include "dictionary/windows/text_file_filter.h"
#include "framework/core/dialog_service.h"

#include <atomic>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Words written so far: the lines of the file as it grows.
qint64 LinesOf(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Counts newline bytes in 64 KiB reads, so a last line with no newline after it is not
    // counted; a file that cannot be opened, such as one not yet created, gives 0.
    qint64 lines = 0;
    while (!file.atEnd())
        lines += file.read(1 << 16).count('\n');
    return lines;
}

} // namespace

DicoExportPage::DicoExportPage(DicoSession &session, QWidget *parent) : QWidget(parent), session_(session)
{
    Ed_fich = new QLineEdit(this);
    Ed_fich->setObjectName(QStringLiteral("Ed_fich"));
    Btn_browse = new QPushButton(QStringLiteral("..."), this);
    Btn_browse->setObjectName(QStringLiteral("Btn_browse_export"));
    // The browse button is kept just wide enough for its three dots plus 24 pixels.
    Btn_browse->setFixedWidth(Btn_browse->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    CB_origin = new QCheckBox(QStringLiteral("Exporter les mots d'origine"), this);
    CB_origin->setObjectName(QStringLiteral("CB_origin"));
    CB_user = new QCheckBox(QStringLiteral("Exporer les ajouts"), this);
    CB_user->setObjectName(QStringLiteral("CB_user"));
    // Only the additions are ticked at first, so the default export is the user's own words.
    CB_user->setChecked(true);
    Btn_run = new QPushButton(QStringLiteral("Lancer"), this);
    Btn_run->setObjectName(QStringLiteral("Btn_run"));

    connect(Ed_fich, &QLineEdit::textChanged, this, &DicoExportPage::UpdateRunButton);
    // When editing ends the field is given the full path; the comparison leaves the field
    // untouched when it already holds it.
    connect(Ed_fich, &QLineEdit::editingFinished, this, [this] {
        const QString full = FullPathOf(Ed_fich->text());
        if (full != Ed_fich->text())
            Ed_fich->setText(full);
    });
    connect(CB_origin, &QCheckBox::toggled, this, &DicoExportPage::UpdateRunButton);
    connect(CB_user, &QCheckBox::toggled, this, &DicoExportPage::UpdateRunButton);
    connect(Btn_browse, &QPushButton::clicked, this, &DicoExportPage::Browse);
    connect(Btn_run, &QPushButton::clicked, this, &DicoExportPage::Export);

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("Dans le fichier :"), this));
    fileRow->addWidget(Ed_fich, 1);
    fileRow->addWidget(Btn_browse);
    auto *runRow = new QHBoxLayout;
    runRow->addStretch();
    runRow->addWidget(Btn_run);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addSpacing(8);
    layout->addWidget(CB_origin);
    layout->addWidget(CB_user);
    layout->addSpacing(8);
    layout->addLayout(runRow);
    auto *hint =
        new QLabel(QStringLiteral("Les mots sont écrits en majuscules, un par ligne. Les « ajouts » sont "
                                  "les mots que vous avez ajoutés ou importés."),
                   this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addStretch();
    // Sets the first state from the defaults: with an empty field the run button starts disabled.
    UpdateRunButton();
}

void DicoExportPage::showEvent(QShowEvent *event)
{
    // The button's state is recomputed each time the page appears, before the base handler runs.
    UpdateRunButton();
    QWidget::showEvent(event);
}

void DicoExportPage::UpdateRunButton()
{
    // Running needs a name of at least two characters once trimmed and at least one of the two
    // word sets: "a" with both boxes ticked stays disabled.
    Btn_run->setEnabled(Ed_fich->text().trimmed().size() > 1 &&
                        (CB_origin->isChecked() || CB_user->isChecked()));
}

void DicoExportPage::Browse()
{
    const QString chosen = Dialogs().saveFileName(QStringLiteral("Exporter les mots"), TextFileFilter(),
                                                  Ed_fich->text().trimmed());
    // A cancelled dialog returns an empty name and leaves the field as it was; otherwise
    // WithDefaultExtension is applied and the path made full.
    if (!chosen.isEmpty())
        Ed_fich->setText(FullPathOf(WithDefaultExtension(chosen)));
}

void DicoExportPage::Export()
{
    // The state is checked again here, so a click when the field or boxes no longer allow a run
    // does nothing.
    UpdateRunButton();
    if (!Btn_run->isEnabled())
        return;
    const QString fileName = FullPathOf(Ed_fich->text());
    // The field shows the full path the export will actually write to.
    Ed_fich->setText(fileName);
    const QString failure =
        QStringLiteral("Impossible d'écrire sur le ficher %1. Procédure abandonnée.").arg(fileName);
    // Writing the list over the dictionary would destroy the dictionary.
    if (QFileInfo(fileName).canonicalFilePath() == QFileInfo(session_.FileName).canonicalFilePath() &&
        QFileInfo::exists(fileName)) {
        // Reached only when the target exists and resolves, through links or relative parts, to
        // the dictionary file itself; canonicalFilePath is empty for a missing file, hence the
        // exists test.
        Dialogs().message(failure, QString(), MessageIcon::Error);
        return;
    }
    // An existing file is overwritten only when the user answers Yes.
    if (QFileInfo::exists(fileName) &&
        Dialogs().question(QStringLiteral("Ecraser le fichier existant ?")) != Answer::Yes)
        return;

    // The options and names are copied into locals that the worker lambda captures by reference,
    // so the worker reads no widget.
    const bool standard = CB_origin->isChecked();
    const bool user = CB_user->isChecked();
    const std::string dictionaryName = DicoSession::NativeName(session_.FileName);
    const std::string target = DicoSession::NativeName(fileName);
    // Atomic because the worker sets it and this thread reads it once RunInBackground has
    // returned.
    std::atomic<bool> written = false;
    const bool ran = RunInBackground(
        this, QStringLiteral("Export"),
        [&] {
            // The worker's own object: the window's stays on the interface thread.
            const auto reader = TDictionnaire::Create(dictionaryName, 'R');
            written = reader->IsOpen() && reader->ExportWords(target, standard, user);
        },
        [&] { return QStringLiteral("Export en cours : %1 mots écrits").arg(LinesOf(fileName)); });
    // Whether RunInBackground returned false or the worker could not open or export, the user gets
    // the same failure message.
    if (!ran || !written) {
        Dialogs().message(failure, QString(), MessageIcon::Error);
        return;
    }
    // The count shown is read back from the lines of the written file.
    Dialogs().message(
        QStringLiteral("%1 mots exportés dans le fichier %2.").arg(LinesOf(fileName)).arg(fileName));
}
