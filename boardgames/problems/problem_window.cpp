// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/problems/problem_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "boardgames/family/engine/move_search.h"
#include "boardgames/family/window/board_view.h"
#include "dictionary/dictionary.h"
#include "framework/core/code_page_text.h"
#include "framework/widgets/caps_lock.h"
#include "framework/widgets/help_window.h"

using problems::CellState;
using problems::ProblemBoard;

namespace {
// One character per draw field, read by index 0 to kDrawFields - 1, so it needs at least eight
// characters.
const char *const kDefaultDraw = "LUDORINE";
// Also the first line of the copied list, joined by tabs.
const QStringList kColumns{QStringLiteral("Coord."), QStringLiteral("Mot"), QStringLiteral("Note"),
                           QStringLiteral("Nb lettres posees"), QStringLiteral("Lg mot")};

// A cell of the list that sorts by number when it holds one.
QTableWidgetItem *Item(const QVariant &value, int candidate)
{
    auto *item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    // The UserRole holds the index into candidates_, so a row still finds its move after the user
    // sorts the list.
    item->setData(Qt::UserRole, candidate);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}
} // namespace

TFPBScrabble::TFPBScrabble(const QString &dictionaryFile, QWidget *parent)
    : QDialog(parent), dictionary_(TDictionnaire::Create(dictionaryFile.toStdString(), 'R'))
{
    setObjectName(QStringLiteral("FPBScrabble"));
    setWindowTitle(QStringLiteral("Problèmes de Scrabble"));
    // The search works on the dictionary just opened, with the classic layout and scoring.
    search_ = std::make_unique<boardgame::MoveSearch>(*dictionary_, boardgame::BoardLayout::Classic(),
                                                      boardgame::ScoringRules::Classic());

    BoardView = new boardgame_ui::BoardView(this);
    BoardView->setObjectName(QStringLiteral("Plateau"));
    BoardView->setMinimumSize(400, 400);
    BoardView->setFocusPolicy(Qt::StrongFocus);
    connect(BoardView, &boardgame_ui::BoardView::squareClicked, this, &TFPBScrabble::BoardClicked);
    // The key goes to BoardKey as an int and is cast back there.
    connect(BoardView, &boardgame_ui::BoardView::keyTyped, this,
            [this](boardgame_ui::BoardView::Key key, QChar letter) { BoardKey(int(key), letter); });

    auto *drawBox = new QGroupBox(QStringLiteral("Tirage"), this);
    auto *drawRow = new QHBoxLayout(drawBox);
    for (int i = 0; i < ProblemBoard::kDrawFields; ++i) {
        QLineEdit *field = new QLineEdit(QString(QChar::fromLatin1(kDefaultDraw[i])), drawBox);
        field->setObjectName(QStringLiteral("Tirage%1").arg(i + 1));
        field->setAlignment(Qt::AlignCenter);
        field->setFixedWidth(32);
        // Each user edit is cut down at once to one draw character.
        connect(field, &QLineEdit::textEdited, this, [this, field] { FieldEdited(field); });
        drawRow->addWidget(field);
        Tirage[std::size_t(i)] = field;
    }
    drawRow->addStretch();

    Solutions = new QTableWidget(0, int(kColumns.size()), this);
    Solutions->setObjectName(QStringLiteral("Solutions_proposees"));
    Solutions->setHorizontalHeaderLabels(kColumns);
    Solutions->setSelectionBehavior(QAbstractItemView::SelectRows);
    Solutions->setSelectionMode(QAbstractItemView::SingleSelection);
    Solutions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Solutions->verticalHeader()->hide();
    Solutions->horizontalHeader()->setStretchLastSection(true);
    Solutions->setSortingEnabled(true);
    // The row given is the row as displayed, which sorting may have moved; ShowSolution finds the
    // move through the UserRole.
    connect(Solutions, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { ShowSolution(row); });
    auto *solutionsBox = new QGroupBox(QStringLiteral("Solutions proposées"), this);
    auto *solutionsLayout = new QVBoxLayout(solutionsBox);
    solutionsLayout->addWidget(Solutions);

    BT_effacer = new QPushButton(QStringLiteral("&Effacer"), this);
    BT_calcule = new QPushButton(QStringLiteral("&Calcule"), this);
    BT_copier = new QPushButton(QStringLiteral("C&opier"), this);
    BT_aide = new QPushButton(QStringLiteral("&Aide"), this);
    BT_fermer = new QPushButton(QStringLiteral("&Fermer"), this);
    BT_effacer->setToolTip(QStringLiteral("Vider le plateau"));
    BT_calcule->setToolTip(QStringLiteral("Chercher tous les coups possibles avec ce tirage"));
    BT_copier->setToolTip(QStringLiteral("Copier la liste des solutions dans le presse-papiers"));
    connect(BT_effacer, &QPushButton::clicked, this, &TFPBScrabble::Effacer);
    connect(BT_calcule, &QPushButton::clicked, this, &TFPBScrabble::Calcule);
    connect(BT_copier, &QPushButton::clicked, this, &TFPBScrabble::CopySolutions);
    connect(BT_aide, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpTopic()); });
    connect(BT_fermer, &QPushButton::clicked, this, &QDialog::accept);
    // Enter in the dialog runs the search.
    BT_calcule->setDefault(true);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {BT_effacer, BT_calcule, BT_copier})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(BT_aide);
    buttons->addWidget(BT_fermer);

    auto *left = new QVBoxLayout;
    left->addWidget(BoardView, 1);
    left->addWidget(drawBox);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addWidget(solutionsBox, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    resize(900, 560);

    blink_ = new QTimer(this);
    // Half the system's cursor flash time, or 500 ms when that is 0 or less: a flash time of 1000
    // ms toggles every 500 ms.
    const int period = QApplication::cursorFlashTime() > 0 ? QApplication::cursorFlashTime() / 2 : 500;
    connect(blink_, &QTimer::timeout, this, [this] {
        cursorShown_ = !cursorShown_;
        // The view shows the cursor only during the visible half of the cycle, and only when the
        // board has one.
        BoardView->SetCursorShown(cursorShown_ && board_.Cursor().has_value());
    });
    blink_->start(period);
    SetKeyboardCapsLock(true);
    // First drawing of the empty board.
    RefreshBoard();
}

TFPBScrabble::~TFPBScrabble() = default;

void TFPBScrabble::RefreshBoard()
{
    boardgame_ui::ShownBoard shown;
    for (int row = 1; row <= ProblemBoard::kSide; ++row)
        for (int col = 1; col <= ProblemBoard::kSide; ++col) {
            const problems::ProblemCell &cell = board_.At(col, row);
            boardgame_ui::SquareFacts &square = shown.At(col, row);
            // Letters are shown in capitals; a lower-case letter, a solution's joker, sets the
            // joker flag instead.
            square.letter = boardgame::Upper(cell.letter);
            // Any cell holding a letter, the user's or a solution's, is shown as state 1, an empty
            // one as -1; `plain` is set only for solution cells.
            square.state = cell.state == CellState::Empty ? -1 : 1;
            square.joker = boardgame::IsLowerLetter(cell.letter);
            square.plain = cell.state == CellState::Solution;
        }
    if (const auto &cursor = board_.Cursor()) {
        shown.cursorCol = cursor->col;
        shown.cursorRow = cursor->row;
    }
    // Same rule as the blink timer, so a redraw does not show the cursor during the hidden phase.
    shown.cursorShown = cursorShown_ && board_.Cursor().has_value();
    BoardView->SetBoard(shown);
}

void TFPBScrabble::BoardClicked(int col, int row)
{
    board_.Click(col, row);
    // The cursor is made visible at once instead of waiting for the next blink.
    cursorShown_ = true;
    // A click off the board leaves no cursor, so the focus moves to the list.
    if (!board_.Cursor())
        Solutions->setFocus();
    RefreshBoard();
}

void TFPBScrabble::BoardKey(int key, QChar letter)
{
    using Key = boardgame_ui::BoardView::Key;
    bool typed = false;
    // Letters and the three editing keys change the board; other keys become cursor moves when the
    // view maps them to one, and are ignored otherwise.
    switch (Key(key)) {
    case Key::Letter:
        typed = board_.Type(ProblemBoard::Edit::Letter, char(letter.toLatin1()));
        break;
    case Key::Space:
        typed = board_.Type(ProblemBoard::Edit::Space);
        break;
    case Key::Backspace:
        typed = board_.Type(ProblemBoard::Edit::Backspace);
        break;
    case Key::Delete:
        typed = board_.Type(ProblemBoard::Edit::Delete);
        break;
    default:
        if (const auto move = boardgame_ui::BoardView::CursorKeyOf(Key(key)))
            board_.MoveCursor(*move);
        break;
    }
    // A changed position makes the list out of date, so it is emptied; a cursor move or a refused
    // key keeps it.
    if (typed)
        ClearSolutions();
    cursorShown_ = true;
    RefreshBoard();
}

void TFPBScrabble::FieldEdited(QLineEdit *field)
{
    // The first character only, a letter in capitals, a blank as nothing,
    // anything else a joker (a character outside Latin-1 included).
    const QString text = field->text();
    QString kept;
    if (!text.isEmpty()) {
        const QChar first = text.at(0);
        // Characters from 128 up are passed as '?', which DrawFieldCharacter turns into a joker.
        const char c = ProblemBoard::DrawFieldCharacter(first.unicode() < 128 ? char(first.toLatin1()) : '?');
        if (c != ' ')
            kept = QString(QChar::fromLatin1(c));
    }
    // Only a changed text is written back; setText does not emit textEdited, so this does not run
    // again.
    if (kept != text)
        field->setText(kept);
}

void TFPBScrabble::ClearSolutions()
{
    candidates_.clear();
    Solutions->setRowCount(0);
}

void TFPBScrabble::Effacer()
{
    board_.Clear();
    RefreshBoard();
}

void TFPBScrabble::Calcule()
{
    // Wait cursor for the search, restored at the end of this method.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::array<std::string, ProblemBoard::kDrawFields> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Each field goes through FieldEdited first, so the draw is read from normalised text.
        FieldEdited(Tirage[i]);
        // Text is converted to code-page bytes before the draw is read from it.
        fields[i] = ToCodePage(Tirage[i]->text());
    }
    // Solve also clears the solution shown on the board.
    candidates_ = board_.Solve(*search_, ProblemBoard::Draw(fields));
    // The previous list goes with its selection: no row of the new list is
    // chosen, as the board shows no solution any more.
    Solutions->setSortingEnabled(false);
    Solutions->setCurrentItem(nullptr);
    Solutions->clearSelection();
    Solutions->setRowCount(0);
    Solutions->setRowCount(int(candidates_.size()));
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        const boardgame::Tcoup &move = candidates_[i];
        const int row = int(i);
        // Before any sorting, the row and the candidate index are the same; only the index travels
        // with the items.
        const int index = int(i);
        Solutions->setItem(row, 0, Item(FromCodePage(move.Notation()), index));
        Solutions->setItem(row, 1, Item(FromCodePage(move.Word), index));
        // Numbers stay numbers, so these columns sort by value.
        Solutions->setItem(row, 2, Item(move.Score, index));
        Solutions->setItem(row, 3, Item(move.TilesPlaced, index));
        Solutions->setItem(row, 4, Item(int(move.Word.size()), index));
    }
    // The rows come best first (higher score, then longer word). Turning the
    // sorting back on sorts by the header's indicator at once, so it is put
    // on "Note", descending: that sort is stable and keeps the longer word
    // first among equal scores, whatever column the user sorted by before.
    Solutions->horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);
    Solutions->setSortingEnabled(true);
    Solutions->resizeColumnsToContents();
    RefreshBoard();
    QApplication::restoreOverrideCursor();
}

void TFPBScrabble::ShowSolution(int row)
{
    // A negative row, as when the current item is cleared, shows nothing.
    const QTableWidgetItem *item = row >= 0 ? Solutions->item(row, 0) : nullptr;
    if (item == nullptr)
        return;
    const int index = item->data(Qt::UserRole).toInt();
    // Guards against an index outside the current candidates.
    if (index < 0 || index >= int(candidates_.size()))
        return;
    board_.Show(candidates_[std::size_t(index)]);
    RefreshBoard();
}

QString TFPBScrabble::SolutionsText() const
{
    // Tab-separated columns and CRLF line ends, with the rows in their displayed order.
    QString text = kColumns.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    for (int row = 0; row < Solutions->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < Solutions->columnCount(); ++column)
            cells << Solutions->item(row, column)->text();
        text += cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    return text;
}

void TFPBScrabble::CopySolutions()
{
    // Replaces the clipboard's text with the whole list.
    QApplication::clipboard()->setText(SolutionsText());
}
