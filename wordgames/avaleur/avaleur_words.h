// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AvaleurWords: what happens around the eaten words of an Avaleur game:
// scoring a word and sending its letters off by the exit, the sprite table,
// spawning new letters, ghosts and magic items, and the levels. It works on
// the game's state; the game forwards to it.
#include <memory>
#include <string>

#include "wordgames/avaleur/sprites.h"

namespace avaleur {

class AvaleurGame;
class TPlateau;

class AvaleurWords {
public:
    static void MotTrouve(AvaleurGame &g, const std::string &word);
    static void AjouteLettres(AvaleurGame &g, int n, TPlateau *board);
    static void AjouteFantomes(AvaleurGame &g, int n, TPlateau *board);
    static void AjouteMagie(AvaleurGame &g, int n);
    static void UpdateLevel(AvaleurGame &g);
    static TSprite *Insere(AvaleurGame &g, std::unique_ptr<TSprite> sprite);
    static std::unique_ptr<TSprite> Retire(AvaleurGame &g, int place);
    static void RetireFinis(AvaleurGame &g);
    static int Count(const AvaleurGame &g, SpriteKind kind, const TPlateau *board);

private:
    static void LevelChanged(AvaleurGame &g, int level);
    static std::unique_ptr<TLettre> NewLetter(AvaleurGame &g, TPlateau &board);
    static std::unique_ptr<TPhantom> NewGhost(AvaleurGame &g, TPlateau &board);
    static std::unique_ptr<TMagic> NewMagic(AvaleurGame &g, TPlateau &board);
    static TPlateau *FewestOf(const AvaleurGame &g, SpriteKind kind, bool avoidEaterBoard);
    static void Add(AvaleurGame &g, SpriteKind kind, int n, TPlateau *board, bool avoidEaterBoard);
};

} // namespace avaleur
