// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A titled list panel with a close button, beside a board game's surface
// ("Coups possibles", "Historique").
#include <QFrame>

class QAction;
class QLabel;
class QListWidget;
class QToolButton;

namespace boardgame_ui {

class ListPanel : public QFrame {
    Q_OBJECT
public:
    ListPanel(const QString &title, QWidget *parent = nullptr);

    QListWidget *List = nullptr;
    QLabel *Caption = nullptr;
    QToolButton *CloseButton = nullptr;

    // Shows the panel on top, or hides it; `check` follows.
    void Toggle(QAction *check);

signals:
    // The close button hid the panel.
    void closedByUser();
};

} // namespace boardgame_ui
