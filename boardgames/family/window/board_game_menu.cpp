// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/board_game_menu.h"

#include <QAction>
#include <QMenu>

#include "boardgames/family/window/list_panel.h"

namespace boardgame_ui {

// The action is also added to owner, so its shortcut fires while owner's window is active even if
// the menu is never shown. Using owner as the connection context ties the connection to owner's
// lifetime, and the lambda owns run.
QAction *AddMenuCommand(QWidget *owner, QMenu *menu, const char *name, const QString &text,
                        const QKeySequence &keys, const QString &hint, std::function<void()> run)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    action->setStatusTip(hint);
    QObject::connect(action, &QAction::triggered, owner, [run = std::move(run)] { run(); });
    owner->addAction(action);
    return action;
}

// The menu is parented to owner, so Qt deletes it with owner.
BoardGameMenu BuildBoardGameMenu(QWidget *owner, ListPanel *history, const QString &title,
                                 std::function<void()> newGame, std::function<void()> toggleHistory)
{
    BoardGameMenu result;
    result.menu = new QMenu(title, owner);
    result.newGame = AddMenuCommand(owner, result.menu, "MnouvellePartie", QStringLiteral("&Nouvelle partie"),
                                    QKeySequence(Qt::CTRL | Qt::Key_N),
                                    QStringLiteral("Commencer une nouvelle partie"), std::move(newGame));
    result.history = AddMenuCommand(owner, result.menu, "Mhisto", QStringLiteral("Afficher l'&historique"),
                                    QKeySequence(Qt::CTRL | Qt::Key_H),
                                    QStringLiteral("Afficher ou cacher la liste des coups joués"),
                                    std::move(toggleHistory));
    // Making the history entry checkable lets it mirror whether the panel shows; triggering it
    // runs toggleHistory.
    result.history->setCheckable(true);
    QAction *check = result.history;
    // setChecked does not emit triggered, so unchecking here after the panel closes itself does
    // not call toggleHistory again.
    QObject::connect(history, &ListPanel::closedByUser, check, [check] { check->setChecked(false); });
    // The separator divides the two common commands from those the window appends.
    result.menu->addSeparator();
    return result;
}

} // namespace boardgame_ui
