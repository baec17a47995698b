// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AvaleurRecord: writes and reads the game's part of a saved game, after the
// base fields and the settings: the counters, every board of the world, the
// table of sprites and the word history.
namespace savefile {
class TypedReader;
class TypedWriter;
} // namespace savefile

namespace avaleur {

class AvaleurGame;

class AvaleurRecord {
public:
    static void Write(const AvaleurGame &game, savefile::TypedWriter &writer);
    // Throws savefile::ReadError or returns false on data the game cannot
    // hold.
    static bool Read(AvaleurGame &game, savefile::TypedReader &reader);
};

} // namespace avaleur
