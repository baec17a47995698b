// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/window/game_hooks.h"

#include <QDateTime>
#include <QRandomGenerator>

#include "framework/widgets/config_dialog.h"

namespace boardgame_ui {

GameHooks::GameHooks()
{
    // The timer starts here, so the default clock counts milliseconds from the hooks'
    // construction.
    elapsed_.start();
    clock = [this] { return elapsed_.elapsed(); };
    seedSource = [] {
        // The generator's 64 bits are mixed by XOR with the current milliseconds since the epoch.
        return QRandomGenerator::global()->generate64() ^ quint64(QDateTime::currentMSecsSinceEpoch());
    };
    // The default just returns the dialog's modal result.
    runConfiguration = [](TFconfig &config) { return config.ExecModal(); };
}

} // namespace boardgame_ui
