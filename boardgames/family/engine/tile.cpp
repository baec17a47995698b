// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/tile.h"

#include <algorithm>

#include "boardgames/family/engine/letters.h"
#include "boardgames/family/engine/move.h"
#include "boardgames/family/engine/text.h"
#include "framework/savefile/typed_stream.h"

namespace boardgame {

// Accepts only the six TileState values; ReadPlace uses it to refuse a saved state such as 3 or
// 12.
bool TJeton::KnownState(int state)
{
    return state == InBag || state == OnRack || state == InExchange || state == Placed || state == Matched ||
           state == Fixed;
}

TJeton::TJeton(char letter)
    : Letter(letter == kJoker ? kJoker : letter), IsJoker(letter == kJoker), Value(LetterValue(letter))
{
}

// Ignored for a tile that is not a joker. A character whose upper case is a letter is stored in
// lower case ('E' or 'e' gives 'e'); anything else, '*' included, puts kJoker back.
void TJeton::SetJokerLetter(char letter)
{
    if (!IsJoker)
        return;
    Letter = IsUpperLetter(Upper(letter)) ? Lower(letter) : kJoker;
}

void TJeton::SetTarget(const TileRect &target)
{
    Target = target;
}

// Keeps the current width and height, falling back to kSize when Bounds is empty or inverted: from
// {0, 0, 0, 0}, MoveTo(40, 50) gives {40, 50, 70, 80}.
void TJeton::MoveTo(int x, int y)
{
    // The tile keeps its size (the squares of some boards follow the window).
    const int width = Bounds.Right > Bounds.Left ? Bounds.Right - Bounds.Left : kSize;
    const int height = Bounds.Bottom > Bounds.Top ? Bounds.Bottom - Bounds.Top : kSize;
    Bounds = {x, y, x + width, y + height};
}

// The comparisons are strict, so a point on the tile's edge does not hit it.
bool TJeton::HitTest(int x, int y) const
{
    return x > Bounds.Left && x < Bounds.Right && y > Bounds.Top && y < Bounds.Bottom;
}

// Only the top-left corner moves toward Target's, by at most 15 on each axis, and MoveTo keeps the
// size. From Left 100 toward Target.Left 130 the steps give 115, then 130; with Top already there,
// the next call returns false.
bool TJeton::Step()
{
    auto toward = [](int from, int to) { return from + std::clamp(to - from, -15, 15); };
    const int x = toward(Bounds.Left, Target.Left);
    const int y = toward(Bounds.Top, Target.Top);
    const bool moved = x != Bounds.Left || y != Bounds.Top;
    MoveTo(x, y);
    return moved;
}

std::string TJeton::Description(const std::function<std::string(int)> &playerName) const
{
    // A tile in the bag is described by that word alone, whatever its letter or move.
    if (State == InBag)
        return "Masse";
    std::string text;
    if (IsJoker)
        text = "Joker" + CodePage(" («") + Letter + CodePage("»)");
    else
        text = "Lettre " + CodePage("«") + Letter + CodePage("»");
    if (Move != nullptr)
        text += CodePage(" jouée par «") + playerName(Move->Player) + CodePage("» ") + Move->Text() +
                CodePage(" coup n° ") + std::to_string(Move->MoveNumber);
    // The owner's name is added only for a tile on a rack whose owner is 1 to 4, the range
    // playerName answers.
    if (State == OnRack && Owner >= 1 && Owner <= 4) {
        text += ' ';
        text += playerName(Owner);
    } else if (State == InExchange) {
        text += CodePage(" en cours échange");
    }
    return text;
}

// The order is Left, Right, Top, Bottom, not the field order; ReadRect reads the same order.
void TJeton::WriteRect(savefile::TypedWriter &out, const TileRect &r) const
{
    out.WriteInteger(r.Left);
    out.WriteInteger(r.Right);
    out.WriteInteger(r.Top);
    out.WriteInteger(r.Bottom);
}

TileRect TJeton::ReadRect(savefile::TypedReader &in)
{
    TileRect r;
    r.Left = in.ReadInteger();
    r.Right = in.ReadInteger();
    r.Top = in.ReadInteger();
    r.Bottom = in.ReadInteger();
    // Far enough off the surface for any drag, near enough that the
    // animation's arithmetic cannot overflow.
    for (const int coordinate : {r.Left, r.Top, r.Right, r.Bottom})
        if (coordinate < -kFarthest || coordinate > kFarthest)
            throw savefile::ReadError("tile position");
    return r;
}

void TJeton::WritePlace(savefile::TypedWriter &out) const
{
    out.WriteInteger(Row);
    out.WriteInteger(Col);
    out.WriteString(std::string(1, Letter));
    out.WriteInteger(State);
    out.WriteInteger(Owner);
    out.WriteInteger(Slot);
    out.WriteInteger(Value);
    out.WriteString(IsJoker ? "T" : "F");
    // The move is saved by its number, -1 without one; ReadPlace hands this number back instead of
    // setting Move.
    out.WriteInteger(Move != nullptr ? Move->MoveNumber : -1);
}

// Every field is read before any check, and tile is changed only after all checks pass, so a
// ReadError leaves its place fields as they were. Row, column, owner, slot and value are taken as
// stored; Move, StackLevel and StackHeight are not touched.
void TJeton::ReadPlace(savefile::TypedReader &in, TJeton &tile, int &moveNumber)
{
    const int row = in.ReadInteger();
    const int col = in.ReadInteger();
    const std::string letter = in.ReadString();
    const int state = in.ReadInteger();
    const int owner = in.ReadInteger();
    const int slot = in.ReadInteger();
    const int value = in.ReadInteger();
    const std::string joker = in.ReadString();
    moveNumber = in.ReadInteger();
    if (letter.size() != 1)
        throw savefile::ReadError("tile letter");
    if (joker != "T" && joker != "F")
        throw savefile::ReadError("tile joker flag");
    if (!KnownState(state))
        throw savefile::ReadError("tile state");
    // IsJoker comes from the flag, not from the letter, so a joker saved with its chosen letter
    // stays a joker.
    tile.IsJoker = joker == "T";
    tile.Letter = letter[0];
    tile.Value = value;
    tile.State = state;
    tile.Owner = owner;
    tile.Slot = slot;
    tile.Row = row;
    tile.Col = col;
}

void TJeton::Write(savefile::TypedWriter &out) const
{
    WriteRect(out, Bounds);
    WriteRect(out, Target);
    WritePlace(out);
}

std::unique_ptr<TJeton> TJeton::Read(savefile::TypedReader &in, int &moveNumber)
{
    // Built as a joker only to have an object; the saved fields, the value included, then
    // overwrite what the constructor set.
    auto tile = std::make_unique<TJeton>(kJoker);
    tile->Bounds = ReadRect(in);
    tile->Target = ReadRect(in);
    ReadPlace(in, *tile, moveNumber);
    return tile;
}

void TileWithPrevious::Write(savefile::TypedWriter &out) const
{
    WriteRect(out, Bounds);
    WriteRect(out, Target);
    WriteRect(out, Previous);
    WritePlace(out);
}

// Reads in the order Write writes: Previous sits between Target and the place fields.
std::unique_ptr<TJeton> TileWithPrevious::Read(savefile::TypedReader &in, int &moveNumber)
{
    auto tile = std::make_unique<TileWithPrevious>(kJoker);
    tile->Bounds = ReadRect(in);
    tile->Target = ReadRect(in);
    tile->Previous = ReadRect(in);
    ReadPlace(in, *tile, moveNumber);
    return tile;
}

} // namespace boardgame
