// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SpriteSheets: the picture sheets the sprites are drawn from.
#include <QImage>

namespace avaleur {

struct SpriteSheets {
    QImage alphabet, ghost, magic, eater;

    // The sheets of the named pictures library ("ALPHABET", "GHOST",
    // "MAGIC", "PACMAN"), registered first when they are not yet.
    static SpriteSheets Load();
};

} // namespace avaleur
