// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/duplicate/duplicate_bag_panel.h"

#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "boardgames/duplicate/duplicate_texts.h"
#include "framework/widgets/fixed_pitch_font.h"

namespace duplicate_ui {

namespace {

// Builds a right-aligned label that starts at "0" and is owned by `parent`. Each count row of the
// panel uses one, so the numbers line up on the right.
QLabel *Count(QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("0"), parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

// Builds the four count labels, the read-only letter detail and the draw list. They are stacked as
// the counts in a form, a caption, the detail, and then the draw list, which takes all the spare
// height through stretch 1.
DuplicateBagPanel::DuplicateBagPanel(QWidget *parent) : QGroupBox(QStringLiteral("Masse"), parent)
{
    setObjectName(QStringLiteral("Masse"));
    Voyelles = Count(this);
    Consonnes = Count(this);
    Jokers = Count(this);
    Total = Count(this);
    Detail = new QPlainTextEdit(this);
    Detail->setReadOnly(true);
    Detail->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // WrapAnywhere breaks inside a run of letters, since the detail is one character per tile with
    // no spaces to break at.
    Detail->setWordWrapMode(QTextOption::WrapAnywhere);
    Detail->setFocusPolicy(Qt::NoFocus);
    QFont mono(FixedPitchFamily());
    mono.setStyleHint(QFont::TypeWriter);
    Detail->setFont(mono);
    // The height is fixed to four text lines plus 10 pixels, so a 15-pixel line height gives 70
    // pixels; a longer bag scrolls inside it.
    Detail->setFixedHeight(Detail->fontMetrics().height() * 4 + 10);
    Draws = new QListWidget(this);
    Draws->setFocusPolicy(Qt::NoFocus);
    Draws->setUniformItemSizes(true);

    auto *counts = new QFormLayout;
    counts->setContentsMargins(0, 0, 0, 0);
    counts->addRow(QStringLiteral("Nombre de voyelles :"), Voyelles);
    counts->addRow(QStringLiteral("Nombre de consonnes :"), Consonnes);
    counts->addRow(QStringLiteral("Nombre de jokers :"), Jokers);
    counts->addRow(QStringLiteral("Total lettres :"), Total);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(counts);
    layout->addWidget(new QLabel(QStringLiteral("Détail lettres"), this));
    layout->addWidget(Detail);
    layout->addWidget(Draws, 1);
}

// Each count is shown as decimal text through setNum, and the letters replace the whole detail
// text, so calling this again leaves no trace of the previous facts.
void DuplicateBagPanel::SetBagFacts(const BagFacts &facts)
{
    Voyelles->setNum(facts.vowels);
    Consonnes->setNum(facts.consonants);
    Jokers->setNum(facts.jokers);
    Total->setNum(facts.total);
    Detail->setPlainText(facts.letters);
}

void DuplicateBagPanel::AddDrawLine(const QString &line)
{
    Draws->addItem(line);
    // Keeps the newest draw in view once the list is taller than its widget.
    Draws->scrollToBottom();
}

void DuplicateBagPanel::ClearDrawLines()
{
    Draws->clear();
}

} // namespace duplicate_ui
