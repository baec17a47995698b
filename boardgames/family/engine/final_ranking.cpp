// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/final_ranking.h"

#include "boardgames/family/engine/board_game.h"

#include <algorithm>
#include <numeric>

namespace boardgame {

std::vector<int> FinalRanking(const std::vector<PlayerInfo> &players)
{
    std::vector<int> order(players.size());
    std::iota(order.begin(), order.end(), 1);
    // Sorting is stable, so players with equal scores stay in playing order; numbers are 1-based,
    // hence the a - 1 index. For example, scores 10, 30, 30 give 2, 3, 1.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return players[std::size_t(a - 1)].Score > players[std::size_t(b - 1)].Score;
    });
    return order;
}

} // namespace boardgame
