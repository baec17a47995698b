// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window column of the table of game kinds (framework/core/game_kind.h):
// the application links every game window, so it fills that column. A kind
// whose window is not built keeps an empty factory: its menu entry is shown
// disabled and a saved game of that kind does not open.
#include "framework/core/game_kind.h"

// Fills the window column of every kind whose window is built. Runs once;
// GameWindowFactoryOf calls it.
void InstallGameWindowFactories();

// The factory of a kind's row; null when its window is not built (or for None).
GameWindowFactory GameWindowFactoryOf(GameKindCode code);
