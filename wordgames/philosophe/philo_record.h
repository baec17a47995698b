// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PhiloRecord: writes and reads the game's part of a saved game, after the
// settings block: the round, the proposals and their marks and the
// history of the rounds.
namespace savefile {
class TypedReader;
class TypedWriter;
} // namespace savefile

namespace philosophe {

class PhiloGame;

class PhiloRecord {
public:
    static void Write(const PhiloGame &game, savefile::TypedWriter &writer);
    // Throws savefile::ReadError or returns false on data the game cannot
    // hold; the game changes only when the whole record was read.
    static bool Read(PhiloGame &game, savefile::TypedReader &reader);
};

} // namespace philosophe
