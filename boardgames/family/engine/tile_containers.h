// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The containers of a board game's tiles and moves: the bag, the players'
// racks, the board's squares and the history.
#include "boardgames/family/engine/move_history.h"
#include "boardgames/family/engine/racks.h"
#include "boardgames/family/engine/tile_bag.h"
#include "boardgames/family/engine/tile_board.h"
