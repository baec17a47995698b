// SPDX-License-Identifier: GPL-3.0-or-later
// TMagic: the magic item, which only stands and sparkles, turning through
// its seven pictures.
#include "wordgames/avaleur/sprites.h"

namespace avaleur {

TMagic::TMagic(AvaleurGame &jeu, TPlateau *plateau) : TSprite(jeu, plateau)
{
    Vitesse = 0;
}

void TMagic::Avance()
{
    Image = (Image + 1) % 7;
    TSprite::Avance();
    SortDesMurs();
}

} // namespace avaleur
