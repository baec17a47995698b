// SPDX-License-Identifier: GPL-3.0-or-later
// PenduRecord: the game's part of a saved game, after the settings block, with
// every tile and card of the table. Every value read is checked against what
// the game relies on; anything else refuses the file and leaves the game as
// it was.
#include <cmath>

#include "framework/core/game_settings.h"
#include "framework/savefile/typed_stream.h"
#include "wordgames/hangman/pendu_record.h"

#include "wordgames/hangman/pendu_game.h"

namespace hangman {

namespace {
// Caps the history count read from a file, which bounds the read loop and the vector it fills.
constexpr int kMostRounds = 100000;
constexpr double kFar = 100; // no object of the table is this far

// Non-finite values and magnitudes above kFar * 10 = 1000 throw instead of returning false, so a
// call to Read can end either way. Even values that are read only to be skipped go through this
// check.
float ReadCoordinate(savefile::TypedReader &reader)
{
    const long double value = reader.ReadFloat();
    if (!std::isfinite(double(value)) || std::fabs(double(value)) > kFar * 10)
        throw savefile::ReadError("coordinate");
    return float(value);
}

// Accepts uppercase ASCII letters and '*' for a hidden letter, up to longest characters. The empty
// string passes.
bool WordOk(const std::string &word, std::size_t longest)
{
    if (word.size() > longest)
        return false;
    for (char c : word)
        if (!((c >= 'A' && c <= 'Z') || c == '*'))
            return false;
    return true;
}

// Accepts only A..Z, with no '*', and at most kLetters of them. Repeated letters and the empty
// string pass.
bool LettersOk(const std::string &letters)
{
    for (char c : letters)
        if (c < 'A' || c > 'Z')
            return false;
    return letters.size() <= std::size_t(kLetters);
}

// Where an object rests: its last waypoint while it moves.
Vec3 RestingPosition(const TableObject &object)
{
    return object.Moving() ? object.path.back().position : object.position;
}

Vec3 RestingAngles(const TableObject &object)
{
    return object.Moving() ? object.path.back().rotation : object.angles;
}

// True for a space or one of the eleven capitals in the list. Any other kind refuses the file.
bool KindOk(char kind)
{
    return std::string(" BCFGJLPRTVW").find(kind) != std::string::npos;
}
} // namespace

// The order of values here is the file format. Read takes them back in exactly this order, so any
// change must be made in both.
void PenduRecord::Write(const PenduGame &game, savefile::TypedWriter &writer)
{
    writer.WriteInteger(game.WindowLeft);
    writer.WriteInteger(game.WindowTop);
    // Placeholder value: Read reads and discards it, as it does the zeros at the two spots below
    // and the -1.
    writer.WriteInteger(0);
    writer.WriteInteger(game.Table.LettresSorties);
    // The history count goes in the header, and Read uses it to know how many rounds follow the
    // cards.
    writer.WriteInteger(int(game.Historique.size()));
    writer.WriteInteger(game.Erreurs);
    writer.WriteString(game.MasqueAvant);
    savefile::WriteFlagText(writer, game.Paused);
    // Read refuses any file whose letter count differs from this build's kLetters.
    writer.WriteInteger(kLetters);
    writer.WriteString(std::string(1, game.LettreJouee));
    writer.WriteInteger(0);
    writer.WriteInteger(std::int32_t(game.DebutManche));
    writer.WriteInteger(0);
    writer.WriteInteger(std::int32_t(game.DureeManche));
    writer.WriteInteger(-1);
    writer.WriteInteger(game.PointsManche);
    writer.WriteString(game.MotATrouver);
    writer.WriteString(game.Masque);
    writer.WriteInteger(game.NbEssais);
    savefile::WriteFlagText(writer, game.PremDern);
    writer.WriteInteger(game.Phase.state);
    writer.WriteInteger(std::int32_t(game.Phase.start));
    writer.WriteInteger(game.Phase.step);
    writer.WriteInteger(game.ModeFin);
    writer.WriteInteger(game.ParamFin);
    // Actions and tiles are 1-based; element 0 of each array is never saved.
    for (int n = 1; n <= kStack; ++n) {
        const Taction &action = game.Actions[std::size_t(n)];
        writer.WriteString(std::string(1, action.kind));
        writer.WriteString(action.text);
        writer.WriteInteger(action.state);
        writer.WriteInteger(std::int32_t(action.start));
        writer.WriteInteger(action.duration);
    }
    writer.WriteInteger(game.Sommet);
    // A tile that is moving is saved at the end of its path, so a loaded game finds it at rest.
    // After the position come two triples that Read skips: a direction from the yaw a.y (90
    // degrees gives about (1, 0, 0)) and the fixed up vector (0, 1, 0). The angles are written in
    // x, z, y order.
    for (int i = 1; i <= kLetters; ++i) {
        const TableObject &tile = game.Table.tiles[std::size_t(i)];
        const Vec3 p = RestingPosition(tile), a = RestingAngles(tile);
        writer.WriteFloat(p.x);
        writer.WriteFloat(p.y);
        writer.WriteFloat(p.z);
        writer.WriteFloat(std::sin(a.y * M_PI / 180));
        writer.WriteFloat(0);
        writer.WriteFloat(std::cos(a.y * M_PI / 180));
        writer.WriteFloat(a.x);
        writer.WriteFloat(a.z);
        writer.WriteFloat(a.y);
        writer.WriteFloat(0);
        writer.WriteFloat(1);
        writer.WriteFloat(0);
        writer.WriteInteger(tile.mark);
    }
    // Cards have no direction triples; their angles also go in x, z, y order.
    for (int n = 1; n <= kCards; ++n) {
        const TableObject &card = game.Table.cards[std::size_t(n)];
        const Vec3 p = RestingPosition(card), a = RestingAngles(card);
        writer.WriteFloat(p.x);
        writer.WriteFloat(p.y);
        writer.WriteFloat(p.z);
        writer.WriteFloat(a.x);
        writer.WriteFloat(a.z);
        writer.WriteFloat(a.y);
        writer.WriteInteger(card.mark);
        writer.WriteString(card.material);
        savefile::WriteFlagText(writer, card.visible);
    }
    for (const thisto &round : game.Historique) {
        writer.WriteInteger(round.player);
        writer.WriteString(round.word);
        writer.WriteString(round.letters);
        writer.WriteInteger(round.points);
    }
}

// Every value is read into locals and checked. game is assigned only from the first
// game.WindowLeft line on, after the last check, so a refused file leaves it untouched.
bool PenduRecord::Read(PenduGame &game, savefile::TypedReader &reader)
{
    const int left = reader.ReadInteger();
    const int top = reader.ReadInteger();
    reader.ReadInteger();
    const int out = reader.ReadInteger();
    const int rounds = reader.ReadInteger();
    const int errors = reader.ReadInteger();
    const std::string before = reader.ReadString();
    const bool paused = savefile::ReadFlagText(reader);
    const int letters = reader.ReadInteger();
    const std::string played = reader.ReadString();
    reader.ReadInteger();
    const int start = reader.ReadInteger();
    reader.ReadInteger();
    const int duration = reader.ReadInteger();
    reader.ReadInteger();
    const int points = reader.ReadInteger();
    const std::string word = reader.ReadString();
    const std::string mask = reader.ReadString();
    const int tries = reader.ReadInteger();
    const bool firstAndLast = savefile::ReadFlagText(reader);
    Tphase phase;
    phase.state = reader.ReadInteger();
    phase.start = reader.ReadInteger();
    phase.step = reader.ReadInteger();
    const int modeFin = reader.ReadInteger();
    const int paramFin = reader.ReadInteger();
    // word may be empty with any mask. Otherwise their lengths must match: "BOAT" with "B**T"
    // passes, but "BOAT" with "B*T" fails. tries must be 7, 10 or 12, and modeFin must be 1 or 2.
    if (out < 0 || out > kLetters || rounds < 0 || rounds > kMostRounds || errors < 0 ||
        errors > kLongestWord || !WordOk(before, kLongestWord) || letters != kLetters || played.size() != 1 ||
        !(tries == 7 || tries == 10 || tries == 12) || points < 0 || points > kLongestWord ||
        !WordOk(word, kLongestWord) || !WordOk(mask, kLongestWord) ||
        (!word.empty() && word.size() != mask.size()) || (modeFin != 1 && modeFin != 2))
        return false;
    // Each accepted state is searched with commas on both sides so that one value cannot match
    // inside another. State 2 is looked up as ",2,", which ",-2," does not contain, and 1 does not
    // match inside 11 or 12.
    const std::string states = ",-2,0,1,2,11,12,99,";
    if (states.find("," + std::to_string(phase.state) + ",") == std::string::npos || phase.step < 0 ||
        phase.step > 11)
        return false;
    // Kept local until commit. Slot 0 stays default-constructed.
    std::array<Taction, kStack + 1> actions;
    for (int n = 1; n <= kStack; ++n) {
        Taction &action = actions[std::size_t(n)];
        const std::string kind = reader.ReadString();
        action.text = reader.ReadString();
        action.state = reader.ReadInteger();
        action.start = reader.ReadInteger();
        action.duration = reader.ReadInteger();
        // The kind must be a single character accepted by KindOk and the text at most kLetters
        // long. The state must be 0, 1 or kDone, and the duration between -1 and 60000.
        if (kind.size() != 1 || !KindOk(kind[0]) || action.text.size() > std::size_t(kLetters) ||
            !(action.state == 0 || action.state == 1 || action.state == kDone) || action.duration < -1 ||
            action.duration > 60000)
            return false;
        action.kind = kind[0];
    }
    const int sommet = reader.ReadInteger();
    if (sommet < 0 || sommet > kStack)
        return false;
    // Default-constructed, then assigned whole to game.Table. Any PenduTable member not read below
    // therefore takes its default value after loading.
    PenduTable table;
    for (int i = 1; i <= kLetters; ++i) {
        TableObject &tile = table.tiles[std::size_t(i)];
        tile.position.x = ReadCoordinate(reader);
        tile.position.y = ReadCoordinate(reader);
        tile.position.z = ReadCoordinate(reader);
        // Skips the direction triple written from the yaw. The values are still range-checked.
        for (int k = 0; k < 3; ++k)
            ReadCoordinate(reader);
        tile.angles.x = ReadCoordinate(reader);
        tile.angles.z = ReadCoordinate(reader);
        tile.angles.y = ReadCoordinate(reader);
        // Skips the fixed up vector.
        for (int k = 0; k < 3; ++k)
            ReadCoordinate(reader);
        tile.mark = reader.ReadInteger();
        if (!(tile.mark == 0 || tile.mark == 1 || tile.mark == kMoving))
            return false;
    }
    for (int n = 1; n <= kCards; ++n) {
        TableObject &card = table.cards[std::size_t(n)];
        card.position.x = ReadCoordinate(reader);
        card.position.y = ReadCoordinate(reader);
        card.position.z = ReadCoordinate(reader);
        card.angles.x = ReadCoordinate(reader);
        card.angles.z = ReadCoordinate(reader);
        card.angles.y = ReadCoordinate(reader);
        card.mark = reader.ReadInteger();
        card.material = reader.ReadString();
        card.visible = savefile::ReadFlagText(reader);
        // A face is "Lettre_" plus one capital, such as "Lettre_Q". Otherwise the material must be
        // the blank "Lettre_vide".
        const bool letterFace = card.material.size() == 8 && card.material.compare(0, 7, "Lettre_") == 0 &&
                                card.material[7] >= 'A' && card.material[7] <= 'Z';
        if (!(card.mark == 0 || card.mark == 1 || card.mark == 2 || card.mark == kMoving) ||
            !(letterFace || card.material == "Lettre_vide"))
            return false;
    }
    std::vector<thisto> history;
    // Each round's player must lie within game.Settings().PlayerCount. The settings block must
    // therefore already be applied to the game before this record is read.
    for (int r = 0; r < rounds; ++r) {
        thisto &round = history.emplace_back();
        round.player = reader.ReadInteger();
        round.word = reader.ReadString();
        round.letters = reader.ReadString();
        round.points = reader.ReadInteger();
        if (round.player < 1 || round.player > game.Settings().PlayerCount ||
            !WordOk(round.word, kLongestWord) || !LettersOk(round.letters) || round.points < 0 ||
            round.points > kLongestWord)
            return false;
    }
    // Anything still moving when saved rests at its place now.
    for (TableObject &object : table.cards)
        if (object.mark == kMoving)
            object.mark = object.visible ? 1 : 0;
    // Positions were saved at the end of each path, so clearing kMoving here leaves every object
    // still where its move would have ended. A moving tile always becomes 1, whatever its earlier
    // mark.
    for (TableObject &object : table.tiles)
        if (object.mark == kMoving)
            object.mark = 1;
    table.LettresSorties = out;

    // Commit point: no check follows, so from here the loaded values replace the game's.
    game.WindowLeft = left;
    game.WindowTop = top;
    game.Erreurs = errors;
    game.MasqueAvant = before;
    game.Paused = paused;
    // played holds exactly one character, as checked above.
    game.LettreJouee = played[0];
    game.DebutManche = start;
    game.DureeManche = duration;
    game.PointsManche = points;
    game.MotATrouver = word;
    game.Masque = mask;
    game.NbEssais = tries;
    game.PremDern = firstAndLast;
    game.Phase = phase;
    game.ModeFin = modeFin;
    game.ParamFin = paramFin;
    game.Actions = actions;
    game.Sommet = sommet;
    game.Table = table;
    game.Historique = std::move(history);
    // ListeOrdi is not part of the record. It is reset here rather than kept from the game as it
    // was before loading.
    game.ListeOrdi.reset();
    return true;
}

} // namespace hangman
