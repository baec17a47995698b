// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tiles in the bag lie face down: the game surface shows that the bag
// holds tiles, but nothing of which. Checked by dealing the bag tiles'
// letters, values and joker marks round among them: the picture must not
// change. Hiding the bag tiles, on the other hand, must change it.
#include <gtest/gtest.h>
#include <QImage>
#include <tuple>
#include <utility>
#include <vector>

#include "boardgames/family/window/board_game_window.h"

namespace window_tests {

inline void ExpectBagFaceDown(boardgame_ui::BoardGameWindow &window)
{
    const std::vector<boardgame::TJeton *> &bag = window.Game().Bag();
    ASSERT_GE(bag.size(), 2u);
    const QImage before = window.SurfacePicture();

    struct Face {
        char letter;
        int value;
        bool joker;
    };
    std::vector<Face> faces;
    for (const boardgame::TJeton *tile : bag)
        faces.push_back({tile->Letter, tile->Value, tile->IsJoker});
    const auto deal = [&](std::size_t shift) {
        for (std::size_t i = 0; i < bag.size(); ++i) {
            const Face &face = faces[(i + shift) % faces.size()];
            bag[i]->Letter = face.letter;
            bag[i]->Value = face.value;
            bag[i]->IsJoker = face.joker;
        }
    };
    deal(1);
    EXPECT_TRUE(window.SurfacePicture() == before) << "a bag tile shows its face";
    deal(0);

    // The picture draws tiles where they rest: move both places away.
    std::vector<std::pair<boardgame::TileRect, boardgame::TileRect>> places;
    for (boardgame::TJeton *tile : bag) {
        places.emplace_back(tile->Bounds, tile->Target);
        tile->Bounds = tile->Target = {-100, -100, -70, -70};
    }
    EXPECT_FALSE(window.SurfacePicture() == before) << "the bag tiles are not drawn";
    for (std::size_t i = 0; i < bag.size(); ++i)
        std::tie(bag[i]->Bounds, bag[i]->Target) = places[i];
}

} // namespace window_tests
