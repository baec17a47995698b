// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The input panel of the board-game windows: where the human player types
// the move (coordinates, word, score) and validates it with "Ok".
#include <QFrame>

#include "boardgames/family/engine/board_game.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace boardgame_ui {

class InputPanel : public QFrame {
    Q_OBJECT
public:
    explicit InputPanel(QWidget *parent = nullptr);

    QLineEdit *Coord1 = nullptr;
    QLineEdit *Coord2 = nullptr;
    QLineEdit *Mot = nullptr;
    QLineEdit *ED_note = nullptr;
    QPushButton *BT_val = nullptr;

    // The fields as the engine reads them (bytes of the code page).
    boardgame::InputFields Fields() const;
    void SetFields(const boardgame::InputFields &fields);
    void Clear();

    // While a joker is selected the fields are disabled: the keys then go to
    // the joker. A click on the panel enables them again.
    void SetFieldsEnabled(bool enabled);
    // Without typing fields the panel is the "Ok" button alone.
    void SetTypingFields(bool shown);
    bool FieldsEnabled() const { return enabled_; }
    // Letters typed or pasted in the coordinate and word fields are
    // rewritten in capitals.
    void SetCapitals(bool capitals) { capitals_ = capitals; }
    // Enables the fields and focuses the first coordinate.
    void Activate();

    // The classic filter: the coordinate fields take Backspace, digits and
    // the characters 'A' to 'o' in code order; every other character is
    // discarded.
    static bool AcceptedCoordinateKey(const QString &text);
    // The characters the coordinate fields take (keys without a character
    // always pass).
    bool (*coordinateKey)(const QString &text) = &AcceptedCoordinateKey;
    // The characters the word field takes; every one when null.
    bool (*wordKey)(const QString &text) = nullptr;

signals:
    void validate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool enabled_ = true;
    bool capitals_ = false;
};

} // namespace boardgame_ui
