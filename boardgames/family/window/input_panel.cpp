// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/input_panel.h"

#include "framework/core/code_page_text.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace boardgame_ui {

namespace {
// Makes a line edit owned by parent, with an object name, a fixed width in pixels and a character
// limit.
QLineEdit *Field(const char *name, int width, int maxLength, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFixedWidth(width);
    edit->setMaxLength(maxLength);
    return edit;
}
} // namespace

InputPanel::InputPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Pnl_ctrl"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QFont small = font();
    small.setPixelSize(12);
    setFont(small);
    // Each coordinate takes two characters, the word up to fifteen and the score six.
    Coord1 = Field("Coord1", 26, 2, this);
    Coord2 = Field("Coord2", 26, 2, this);
    Mot = Field("Mot", 96, 15, this);
    ED_note = Field("ED_note", 30, 6, this);
    // The score field only shows a value: it is read-only and never takes the focus, so Tab passes
    // over it.
    ED_note->setReadOnly(true);
    ED_note->setFocusPolicy(Qt::NoFocus);
    BT_val = new QPushButton(QStringLiteral("Ok"), this);
    BT_val->setObjectName(QStringLiteral("BT_val"));
    BT_val->setFixedWidth(30);
    BT_val->setDefault(true);
    Mot->setToolTip(QStringLiteral("Le mot entier, ou les lettres à échanger"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    for (QWidget *w :
         {static_cast<QWidget *>(Coord1), static_cast<QWidget *>(Coord2), static_cast<QWidget *>(Mot),
          static_cast<QWidget *>(ED_note), static_cast<QWidget *>(BT_val)})
        layout->addWidget(w);
    // The panel sees the key presses of the three typing fields before they do; see eventFilter.
    Coord1->installEventFilter(this);
    Coord2->installEventFilter(this);
    Mot->installEventFilter(this);
    connect(BT_val, &QPushButton::clicked, this, &InputPanel::validate);
    for (QLineEdit *edit : {Coord1, Coord2, Mot}) {
        connect(edit, &QLineEdit::returnPressed, this, &InputPanel::validate);
        // textEdited is emitted for the user's edits and not for setText, so rewriting the text in
        // capitals here does not call this handler again.
        connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString &text) {
            if (!capitals_ || text == text.toUpper())
                return;
            // setText would put the cursor at the end, so its position is saved and restored.
            const int at = edit->cursorPosition();
            edit->setText(text.toUpper());
            edit->setCursorPosition(at);
        });
    }
}

boardgame::InputFields InputPanel::Fields() const
{
    boardgame::InputFields fields;
    // Each field is converted to code-page bytes for the engine.
    fields.coord1 = ToCodePage(Coord1->text());
    fields.coord2 = ToCodePage(Coord2->text());
    fields.word = ToCodePage(Mot->text());
    fields.score = ToCodePage(ED_note->text());
    return fields;
}

void InputPanel::SetFields(const boardgame::InputFields &fields)
{
    Coord1->setText(FromCodePage(fields.coord1));
    Coord2->setText(FromCodePage(fields.coord2));
    Mot->setText(FromCodePage(fields.word));
    ED_note->setText(FromCodePage(fields.score));
}

void InputPanel::Clear()
{
    // An empty InputFields empties all four fields, the score included.
    SetFields({});
}

void InputPanel::SetFieldsEnabled(bool enabled)
{
    // enabled_ is what FieldsEnabled reports and what Activate and mousePressEvent check. The
    // read-only score field is left as it is.
    enabled_ = enabled;
    for (QWidget *w : {static_cast<QWidget *>(Coord1), static_cast<QWidget *>(Coord2),
                       static_cast<QWidget *>(Mot), static_cast<QWidget *>(BT_val)})
        w->setEnabled(enabled);
}

void InputPanel::SetTypingFields(bool shown)
{
    for (QWidget *w : {static_cast<QWidget *>(Coord1), static_cast<QWidget *>(Coord2),
                       static_cast<QWidget *>(Mot), static_cast<QWidget *>(ED_note)})
        w->setVisible(shown);
    // Without the typing fields the frame is removed too, leaving the bare button.
    setFrameShape(shown ? QFrame::StyledPanel : QFrame::NoFrame);
}

void InputPanel::Activate()
{
    // This is read before SetFieldsEnabled overwrites it.
    const bool wasDisabled = !enabled_;
    SetFieldsEnabled(true);
    // The focus moves to Coord1 when the fields were disabled, or when the focus is elsewhere.
    if (wasDisabled || !Coord1->hasFocus())
        Coord1->setFocus();
}

bool InputPanel::AcceptedCoordinateKey(const QString &text)
{
    // Texts of no character or of several characters pass unchecked.
    if (text.size() != 1)
        return true; // keys without a character: moves, Enter, Tab
    const QChar c = text.at(0);
    // QChar(8) is Backspace. In code order, 'A' to 'o' covers the capitals, the six characters
    // between 'Z' and 'a', and the small letters 'a' to 'o'.
    return c == QChar(8) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('o'));
}

bool InputPanel::eventFilter(QObject *watched, QEvent *event)
{
    const bool coordinate = watched == Coord1 || watched == Coord2;
    // Only key presses are filtered. The word field is filtered only when wordKey is set, so while
    // it is null every character reaches Mot.
    if (event->type() == QEvent::KeyPress && (coordinate || (watched == Mot && wordKey != nullptr))) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Editing and navigation keys, keys without text and control characters always pass,
        // whatever the filter says.
        const bool control = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Return ||
                             key->key() == Qt::Key_Enter || key->key() == Qt::Key_Tab ||
                             key->key() == Qt::Key_Delete || key->text().isEmpty() ||
                             key->text().at(0).category() == QChar::Other_Control;
        // Returning true consumes the press, so the field never receives the character.
        if (!control && !(coordinate ? coordinateKey : wordKey)(key->text()))
            return true; // discarded
    }
    return QFrame::eventFilter(watched, event);
}

void InputPanel::mousePressEvent(QMouseEvent *event)
{
    // A click on the panel while a joker has disabled the fields enables them and focuses Coord1,
    // before the base class handles the press.
    if (!enabled_)
        Activate();
    QFrame::mousePressEvent(event);
}

} // namespace boardgame_ui
