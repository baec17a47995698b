// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PenduRecord: writes and reads the game's part of a saved game, after the
// settings block: the round, the action stack, every tile and card of the
// table and the history.
namespace savefile {
class TypedReader;
class TypedWriter;
} // namespace savefile

namespace hangman {

class PenduGame;

class PenduRecord {
public:
    static void Write(const PenduGame &game, savefile::TypedWriter &writer);
    // Throws savefile::ReadError or returns false on data the game cannot
    // hold; the game changes only when the whole record was read.
    static bool Read(PenduGame &game, savefile::TypedReader &reader);
};

} // namespace hangman
