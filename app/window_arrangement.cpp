// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_arrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>

// Non-minimised windows share the viewport equally, in full-width bands for Qt::Vertical or
// full-height columns otherwise; showNormal lets a maximised window accept its geometry. Integer
// division wastes the remainder: a height of 700 with 3 windows gives bands of 233 and leaves 1
// pixel unused.
void TileWindows(QMdiArea &area, Qt::Orientation stacking)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *window : area.subWindowList())
        if (!window->isMinimized())
            windows << window;
    if (windows.isEmpty())
        return;
    const QRect room = area.viewport()->rect();
    const int count = int(windows.size());
    for (int i = 0; i < count; ++i) {
        windows[i]->showNormal();
        if (stacking == Qt::Vertical)
            windows[i]->setGeometry(0, i * (room.height() / count), room.width(), room.height() / count);
        else
            windows[i]->setGeometry(i * (room.width() / count), 0, room.width() / count, room.height());
    }
}

// Minimised windows are laid left to right from the bottom edge, and a new row starts above when
// the next one would overflow a non-empty row.
void LineUpMinimisedWindows(QMdiArea &area)
{
    const QRect room = area.viewport()->rect();
    int x = 0, y = room.bottom();
    for (QMdiSubWindow *window : area.subWindowList()) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        if (x > 0 && x + size.width() > room.width()) {
            x = 0;
            y -= size.height();
        }
        window->move(x, y - size.height() + 1);
        x += size.width();
    }
}
