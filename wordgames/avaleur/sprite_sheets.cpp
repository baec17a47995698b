// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordgames/avaleur/sprite_sheets.h"

#include "framework/resourcelib/picture_registry.h"
#include "wordgames/avaleur/avaleur_pictures.h"

namespace avaleur {

// Registration runs before any lookup. The braces follow the field order alphabet, ghost, magic,
// eater, so the "PACMAN" picture becomes the eater sheet.
SpriteSheets SpriteSheets::Load()
{
    RegisterAvaleurPictures();
    return {GetBitmap(QStringLiteral("ALPHABET")), GetBitmap(QStringLiteral("GHOST")),
            GetBitmap(QStringLiteral("MAGIC")), GetBitmap(QStringLiteral("PACMAN"))};
}

} // namespace avaleur
