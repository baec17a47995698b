// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordgames/hangman/pendu_table.h"

#include <algorithm>
#include <cmath>

namespace hangman {

namespace {
// The pile's spot on the table top. Every dealt card starts its flight here, and every gathered
// card ends here at height kPileRest.
constexpr float kPileX = 1.0f, kPileZ = -1.8f, kPileRest = 0.25f;
// Every path built below keeps this pitch for cards. Only the turn (y) changes, so a card flips by
// turning about its own axis.
constexpr float kCardPitch = 90.0f;
// The two final turns of a laid card are 180 degrees apart: 230 shows its blank side, 50 its
// letter.
constexpr float kHiddenTurn = 230.0f, kShownTurn = 50.0f;
// A tile out of the game lies flat on the table top, which is this low in
// the frame of the rack's back.
constexpr float kOutHeight = -0.25f;

// Straight-line length between two points. PathOf divides it by a leg's speed to time that leg.
float Distance(const Vec3 &a, const Vec3 &b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Waypoints at the given speeds (units per second) between each point and
// the next; a leg that does not move still takes a little time to turn.
struct Leg {
    // The point reached at the end of the leg.
    Vec3 position;
    Vec3 angles;
    // The speed of the leg arriving at this point. The first leg's speed is never read, because
    // that leg has no segment before it.
    float speed;
};

// Builds waypoints at cumulative times from 0. Each segment takes distance divided by speed, but
// at least 0.15 s. Example: from the pile (height 0.25) up to 0.5 at speed 2 gives 0.125 s, which
// becomes 0.15.
std::vector<scene3d::Waypoint> PathOf(const std::vector<Leg> &legs)
{
    std::vector<scene3d::Waypoint> path;
    double time = 0;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        if (i > 0)
            time += std::max(0.15, double(Distance(legs[i - 1].position, legs[i].position)) / legs[i].speed);
        path.push_back({time, legs[i].position, legs[i].angles});
    }
    return path;
}

// Shifts the card row by word length: length 12 gives 0, length 6 gives 1, length 0 gives 2.
float CardF(int length)
{
    return float(12 - length) / 6.0f;
}
} // namespace

std::string CardName(int card)
{
    return "cartef" + std::to_string(card);
}

std::string CardBackName(int card)
{
    return "carted" + std::to_string(card);
}

std::string TileName(char letter)
{
    return std::string("Lettre_") + letter;
}

// Any character outside A..Z, including '*' and ' ', gets the blank parchment.
std::string LetterTexture(char c)
{
    return c >= 'A' && c <= 'Z' ? TileName(c) : std::string("Lettre_vide");
}

// Starts with every card hidden at the pile and every tile in its slot.
PenduTable::PenduTable()
{
    Range();
}

Vec3 PenduTable::PilePlace()
{
    return {kPileX, kPileRest, kPileZ};
}

// Cards lie along a diagonal: each next card moves 1/2.8 along x and back 1/2.8 along z. Example:
// length 6 (f = 1), card 1 sits at x = -0.343, z = 1.543.
Vec3 PenduTable::CardPlace(int card, int length)
{
    const float f = CardF(length), n = float(card);
    return {f - 1.7f + n / 2.8f, 0.15f, 2.9f - f - n / 2.8f};
}

// Tiles 1..22 (A..V) make the upper rack row, 0.18 apart and symmetric about 0: tile 1 is at
// -1.89, tile 22 at 1.89. Tiles 23..26 (W..Z) make a lower row from -0.5, 0.22 apart.
Vec3 PenduTable::SlotPlace(int tile)
{
    if (tile <= 22)
        return {0.18f * float(tile) - 2.07f, 0.06f, 0.08f};
    return {0.22f * float(tile - 23) - 0.5f, -0.27f, 0.35f};
}

// The lower row leans back 70 degrees; the upper row stands straight.
Vec3 PenduTable::SlotAngles(int tile)
{
    return tile <= 22 ? Vec3{0, 0, 0} : Vec3{-70, 0, 0};
}

// Resets at once, with no paths. TableObject{} clears mark to 0 and empties path, so nothing
// counts as moving. Index 0 of both arrays is never touched.
void PenduTable::Range()
{
    for (int n = 1; n <= kCards; ++n) {
        TableObject &card = cards[std::size_t(n)];
        card = TableObject{};
        card.position = PilePlace();
        card.angles = {kCardPitch, 49, 0};
        card.material = "Lettre_vide";
        card.visible = false;
    }
    for (int i = 1; i <= kLetters; ++i) {
        TableObject &tile = tiles[std::size_t(i)];
        tile = TableObject{};
        tile.position = SlotPlace(i);
        tile.angles = SlotAngles(i);
        tile.material = TileName(char('A' + i - 1));
    }
    // The next tile leaving the rack takes the first spot on the table again.
    LettresSorties = 0;
}

// Cards past the word length (at most 12) go back to the pile at once, hidden with mark 0. The
// others each fly a five-leg path from the pile to their place. Their mark is kMoving until
// EndPath gives them finalMark: 1 for a '*' in the mask, 2 for a shown letter.
void PenduTable::Distribue(const std::string &mask, const std::string &word, double now)
{
    const int length = int(std::min<std::size_t>(mask.size(), kCards));
    const float f = CardF(length);
    for (int n = 1; n <= kCards; ++n) {
        TableObject &card = cards[std::size_t(n)];
        if (n > length) {
            card.path.clear();
            card.position = PilePlace();
            card.angles = {kCardPitch, 49, 0};
            card.visible = false;
            card.mark = 0;
            continue;
        }
        const char shown = mask[std::size_t(n - 1)];
        const bool hidden = shown == '*';
        // When word is shorter than the mask, the mask's own character gives the face.
        const char letter = n <= int(word.size()) ? word[std::size_t(n - 1)] : shown;
        card.material = hidden ? "Lettre_vide" : LetterTexture(letter);
        card.visible = true;
        card.mark = kMoving;
        const float x = float(n);
        // All cards start at the same `now`. The legs scaled by the card number fan them out, so
        // higher cards climb lower and travel farther before settling.
        card.path = PathOf({
            {PilePlace(), {kCardPitch, 230, 0}, 2},
            {{kPileX, 0.5f, kPileZ}, {kCardPitch, 225, 0}, 2},
            {{kPileX + x / 10, 1 - x / 10, kPileZ}, {kCardPitch, 180, 0}, 2},
            {{f - 1.7f + x / 1.8f, 0.65f, 1.9f - f - x / 2.8f}, {kCardPitch, 90, 0}, 2},
            {CardPlace(n, length), {kCardPitch, hidden ? kHiddenTurn : kShownTurn, 0}, 2},
        });
        card.start = now;
        card.motion = Motion::Deal;
        card.finalMark = hidden ? 1 : 2;
        // The card is put at its first waypoint, so it does not jump before the first Advance
        // moves it.
        card.position = PilePlace();
        card.angles = {kCardPitch, 230, 0};
    }
}

// A ' ' leaves its card untouched. '*' puts the blank face at the hidden turn; a letter puts its
// face at the shown turn. The face texture changes at once, and the path starts from wherever the
// card is now, even mid-flight.
void PenduTable::Retourne(const std::string &text, int length, double now)
{
    for (int n = 1; n <= std::min<int>(int(text.size()), kCards); ++n) {
        const char c = text[std::size_t(n - 1)];
        if (c == ' ')
            continue;
        TableObject &card = cards[std::size_t(n)];
        const bool blank = c == '*';
        const float finalTurn = blank ? kHiddenTurn : kShownTurn;
        const Vec3 place = CardPlace(n, length);
        card.material = LetterTexture(c);
        card.visible = true;
        card.mark = kMoving;
        // The middle waypoint is halfway between the current and final turns. Example: a card at
        // 230 turning to 50 passes through 140 while raised to 0.65.
        card.path = PathOf({
            {card.position, card.angles, 1},
            {{place.x, 0.65f, place.z}, {kCardPitch, (card.angles.y + finalTurn) / 2, 0}, 1},
            {place, {kCardPitch, finalTurn, 0}, 1},
        });
        card.start = now;
        card.motion = Motion::Turn;
        card.finalMark = blank ? 1 : 2;
    }
}

// Only a tile with mark 0 (resting in its slot) may leave; a tile already out or moving returns
// false. The k-th tile out lands at x = k/5.5 - 3.2, so tiles line up about 0.18 apart in the
// order they left.
bool PenduTable::Sortie(char letter, double now)
{
    if (letter < 'A' || letter > 'Z')
        return false;
    TableObject &tile = tiles[std::size_t(TileOf(letter))];
    if (tile.mark != 0)
        return false;
    tile.mark = kMoving;
    const float k = float(++LettresSorties);
    const Vec3 p = tile.position;
    // The tile rises and backs away from the rack, then tilts to -60 over its spot, and finally
    // lies flat (-90). EndPath then sets its mark to 1.
    tile.path = PathOf({
        {p, tile.angles, 2},
        {{p.x, 2, p.z - 1}, tile.angles, 2},
        {{k / 5.5f - 3, 1, -2}, {-60, 0, 0}, 2},
        {{k / 5.5f - 3.2f, kOutHeight, -2.5f}, {-90, 0, 0}, 2},
    });
    tile.start = now;
    tile.motion = Motion::Leave;
    return true;
}

// Every visible card flies back to the pile, a moving one included, since its path is replaced.
// Every tile with a mark above 0 (out or moving) flies back to its slot; tiles still resting are
// skipped.
void PenduTable::Ramasse(double now)
{
    for (int n = 1; n <= kCards; ++n) {
        TableObject &card = cards[std::size_t(n)];
        if (!card.visible)
            continue;
        card.mark = kMoving;
        const float x = float(n);
        card.path = PathOf({
            {card.position, card.angles, 1},
            {{kPileX + x / 15, 1 - x / 15, kPileZ}, {kCardPitch, 180, 0}, 1},
            {{kPileX, 0.5f, kPileZ}, {kCardPitch, 225, 0}, 2},
            {PilePlace(), {kCardPitch, 225, 0}, 2},
        });
        card.start = now;
        card.motion = Motion::Gather;
    }
    for (int i = 1; i <= kLetters; ++i) {
        TableObject &tile = tiles[std::size_t(i)];
        if (tile.mark <= 0)
            continue;
        const Vec3 from = tile.position, slot = SlotPlace(i);
        tile.mark = kMoving;
        // The path starts flat (-90), the angle tiles lie at on the table. The tile takes its slot
        // angles while above the slot, before dropping in.
        tile.path = PathOf({
            {from, {-90, 0, 0}, 2},
            {{(from.x + slot.x) / 2, 1, (from.z + slot.z) / 2}, {-90, 0, 0}, 2},
            {{slot.x, 1, slot.z}, SlotAngles(i), 2},
            {slot, SlotAngles(i), 2},
        });
        tile.start = now;
        tile.motion = Motion::Gather;
    }
}

// Snaps the object to its last waypoint and empties its path, which ends Moving(). It then applies
// the final mark of its motion. A PathEnd carries the card number for a card, or the letter for a
// tile (tile 1 is 'A').
void PenduTable::EndPath(TableObject &object, std::vector<PathEnd> &ends, bool card, int number)
{
    // Read before the reset just below, so the PathEnd and the switch still see the motion that
    // ended.
    const Motion motion = object.motion;
    object.position = object.path.back().position;
    object.angles = object.path.back().rotation;
    object.path.clear();
    object.motion = Motion::None;
    PathEnd end{motion, card ? number : 0, card ? char(0) : char('A' + number - 1)};
    switch (motion) {
    case Motion::Deal:
    case Motion::Turn:
        object.mark = object.finalMark;
        break;
    case Motion::Leave:
        object.mark = 1;
        break;
    case Motion::Gather:
        object.mark = 0;
        if (card)
            object.visible = false;
        else
            object.angles = SlotAngles(number);
        break;
    case Motion::None:
        break;
    }
    ends.push_back(end);
}

// Times each path from its own start. Reaching the last waypoint's time ends the path; before
// that, the object is set where PointOnPath puts it at t. Cards are stepped before tiles, so ends
// list cards first.
std::vector<PathEnd> PenduTable::Advance(double now)
{
    std::vector<PathEnd> ends;
    auto step = [&](TableObject &object, bool card, int number) {
        if (!object.Moving())
            return;
        const double t = now - object.start;
        if (t >= object.path.back().time) {
            EndPath(object, ends, card, number);
            return;
        }
        const scene3d::Waypoint at = scene3d::PointOnPath(object.path, t);
        object.position = at.position;
        object.angles = at.rotation;
    };
    for (int n = 1; n <= kCards; ++n)
        step(cards[std::size_t(n)], true, n);
    for (int i = 1; i <= kLetters; ++i)
        step(tiles[std::size_t(i)], false, i);
    return ends;
}

// Deal and Gather end every moving object, whatever its motion. Turn and Leave keep their paths,
// so those objects still fly. Every waypoint gets the final rotation, and the final mark is set
// now. Advance reports such an object again when its flight ends.
std::vector<PathEnd> PenduTable::Acheve(Motion motion)
{
    std::vector<PathEnd> ends;
    if (motion == Motion::Deal || motion == Motion::Gather) {
        // Every movement stops and everything takes its final place.
        for (int n = 1; n <= kCards; ++n)
            if (cards[std::size_t(n)].Moving())
                EndPath(cards[std::size_t(n)], ends, true, n);
        for (int i = 1; i <= kLetters; ++i)
            if (tiles[std::size_t(i)].Moving())
                EndPath(tiles[std::size_t(i)], ends, false, i);
        return ends;
    }
    // The objects take their final angles, marks and faces and finish
    // their flight on their own.
    for (int n = 1; n <= kCards; ++n) {
        TableObject &card = cards[std::size_t(n)];
        if (card.Moving() && card.motion == motion) {
            card.angles = card.path.back().rotation;
            for (scene3d::Waypoint &point : card.path)
                point.rotation = card.angles;
            card.mark = card.finalMark;
            ends.push_back({motion, n, 0});
        }
    }
    for (int i = 1; i <= kLetters; ++i) {
        TableObject &tile = tiles[std::size_t(i)];
        if (tile.Moving() && tile.motion == motion) {
            // Its final angles: it lies flat where it lands.
            tile.angles = tile.path.back().rotation;
            for (scene3d::Waypoint &point : tile.path)
                point.rotation = tile.angles;
            tile.mark = 1;
            ends.push_back({motion, 0, char('A' + i - 1)});
        }
    }
    return ends;
}

// Scans the whole arrays, index 0 included.
bool PenduTable::Arrive(Motion motion) const
{
    for (const TableObject &card : cards)
        if (card.Moving() && card.motion == motion)
            return false;
    for (const TableObject &tile : tiles)
        if (tile.Moving() && tile.motion == motion)
            return false;
    return true;
}

// Only paths and motions are cleared. Positions stay wherever the objects were, and marks are left
// as they are.
void PenduTable::StopMovements()
{
    for (TableObject &card : cards) {
        card.path.clear();
        card.motion = Motion::None;
    }
    for (TableObject &tile : tiles) {
        tile.path.clear();
        tile.motion = Motion::None;
    }
}

// Negative errors count as 0. With 7 allowed, each threshold reached adds a part, and the added
// part may reach the next threshold. Example: 6 errors go 7, 8, 9, 10, so 10 parts show; 7 errors
// reach all five thresholds, giving 12. With 10 allowed, 10 errors give 12. Any other allowance
// shows one part per error, at most 12.
int PenduTable::PartsShown(int errors, int allowed)
{
    int shown = std::max(0, errors);
    std::vector<int> thresholds;
    if (allowed == 7)
        thresholds = {3, 5, 7, 9, 11};
    else if (allowed == 10)
        thresholds = {3, 11};
    // Each threshold reached in turn adds a part, which may reach the next.
    for (int threshold : thresholds)
        if (shown >= threshold)
            ++shown;
    return std::min(shown, 12);
}

// The base turns 3 degrees per unit of elapsed once any part shows, kept under 360. While playing,
// the candle sinks 0.01 per unit down to -0.5; otherwise it goes back to 0.75.
void PenduTable::StepDecor(double elapsed, int partsShown, bool playing, int randomFrame)
{
    if (partsShown > 0)
        baseTurn = std::fmod(baseTurn + 3 * elapsed, 360.0);
    if (playing) {
        if (candle > -0.5)
            candle = std::max(-0.5, candle - 0.01 * elapsed);
    } else {
        candle = 0.75;
    }
    // Brings any randomFrame, negative too, into 1..4. Example: -1 gives (-1 + 4) % 4 = 3, so
    // flame 4.
    flame = 1 + (randomFrame % 4 + 4) % 4;
}

} // namespace hangman
