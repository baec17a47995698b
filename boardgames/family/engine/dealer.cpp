// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/family/engine/dealer.h"

#include <algorithm>

#include "boardgames/family/engine/text.h"

namespace boardgame {

namespace {
// Vowels and consonants among letters; a joker counts as both.
void CountBalance(char letter, bool joker, int &vowels, int &consonants)
{
    // A joker can stand for either kind, so it counts once toward each balance.
    if (joker) {
        ++vowels;
        ++consonants;
        return;
    }
    vowels += IsVowel(letter);
    consonants += IsConsonant(letter);
}
} // namespace

void Dealer::NewGame()
{
    // The scores and last move texts are reset and player 1 is set to play; BuildBag then clears
    // the state again and makes a fresh tile set.
    state_.Clear();
    for (PlayerInfo &p : state_.players) {
        p.Score = 0;
        p.LastMoveText.clear();
    }
    state_.currentPlayer = 1;
    BuildBag();
    ShuffleBag(true);
}

void Dealer::BuildBag()
{
    state_.Clear();
    // The tiles are made in the tile set's letter order with the jokers appended last, so the bag
    // is ordered until ShuffleBag runs. Bounds is set to Target, so each tile starts at its place
    // instead of gliding there.
    std::string letters = state_.tileSet->letters;
    letters.append(std::size_t(state_.tileSet->jokers), kJoker);
    for (const char letter : letters) {
        state_.tiles.push_back(state_.rules->newTile(letter));
        TJeton *tile = state_.tiles.back().get();
        tile->Value = state_.rules->TileValue(letter, letter == kJoker);
        state_.Aim(tile);
        tile->Bounds = tile->Target;
        state_.bag.Add(tile);
    }
}

void Dealer::ShuffleBag(bool thorough)
{
    const int n = state_.bag.Size();
    if (n < 2)
        return;
    Random &random = state_.random;
    // A thorough shuffle makes 100 to 1099 swaps of any two positions. A light one makes 10 to 109
    // swaps, each taking one side from the first rackSize positions. With fewer than two tiles
    // there is nothing to swap.
    const int iterations = thorough ? 100 + random.Below(1000) : 10 + random.Below(100);
    for (int i = 0; i < iterations; ++i) {
        const int a = thorough ? random.Below(n) : random.Below(std::min(n, state_.rackSize));
        const int b = random.Below(n);
        if (a != b)
            state_.bag.Swap(std::size_t(a), std::size_t(b));
    }
}

void Dealer::DrawTiles(const DrawPrompt &prompt)
{
    for (int player = 1; player <= state_.PlayerCount(); ++player)
        DrawTilesFor(player, prompt);
}

void Dealer::DrawTilesFor(int player, const DrawPrompt &prompt)
{
    const int rackSize = state_.rackSize;
    TileBag &bag = state_.bag;
    int empty = 0;
    for (int slot = 1; slot <= rackSize; ++slot)
        empty += state_.RackTile(player, slot) == nullptr;
    // Nothing is drawn for a full rack or an empty bag.
    if (empty == 0 || bag.Empty())
        return;

    // The player chooses while the bag holds more tiles than the empty slots. For the last tiles,
    // the player chooses only when the rules say so; otherwise those are drawn automatically.
    if (state_.drawMode == DrawMode::Manual &&
        (empty < bag.Size() || state_.rules->manualDrawOfTheLastTiles)) {
        DrawChosen(player, empty, prompt);
        return;
    }

    // Automatic draw: reshuffle the end of the bag lightly until the rack
    // would hold enough vowels and consonants, or the attempts run out.
    const int moves = state_.history.Count();
    // After 31 moves the balance is retried at most 20 times, not 100, before the draw is taken as
    // it is.
    const int limit = moves > 31 ? 20 : 100;
    int attempts = 0;
    for (;;) {
        int vowels = 0;
        int consonants = 0;
        for (int slot = 1; slot <= rackSize; ++slot)
            if (const TJeton *tile = state_.RackTile(player, slot))
                CountBalance(tile->Letter, tile->IsJoker, vowels, consonants);
        const int n = bag.Size();
        // The check is skipped when the bag holds at most five tiles more than the empty slots (7
        // empty, 12 in the bag) or the attempts are used up. Otherwise the last `empty` bag tiles,
        // the ones TakeLast will hand out, are counted with the kept rack. For the first 15 moves
        // that total needs 2 vowels and 2 consonants, and after that 1 of each.
        bool accept = empty >= n - 5 || attempts > limit;
        if (!accept) {
            ++attempts;
            for (int i = n - empty; i < n; ++i)
                CountBalance(bag[std::size_t(i)]->Letter, bag[std::size_t(i)]->IsJoker, vowels, consonants);
            accept = moves > 15 ? vowels >= 1 && consonants >= 1 : vowels >= 2 && consonants >= 2;
        }
        if (accept)
            break;
        ShuffleBag(false);
    }
    // Tiles come off the end of the bag into the empty slots in slot order.
    for (int slot = 1; slot <= rackSize && !bag.Empty(); ++slot)
        if (state_.RackTile(player, slot) == nullptr)
            state_.ToRack(bag.TakeLast(), player, slot);
}

void Dealer::DrawChosen(int player, int empty, const DrawPrompt &prompt)
{
    TileBag &bag = state_.bag;
    std::string bagLetters;
    for (const TJeton *tile : bag.Tiles())
        bagLetters += tile->Letter;
    // The last tiles: as many as the bag holds, the whole bag by default.
    empty = std::min(empty, bag.Size());
    // With no prompt, or no answer, the default is the first `empty` letters of the bag. Answers
    // are retried until they name exactly `empty` letters that each match a distinct bag tile.
    const std::string defaultAnswer = bagLetters.substr(0, std::size_t(empty));
    const std::string title = "Tirage " + state_.PlayerName(player);
    const std::string label = "Choisissez " + std::to_string(empty) + " lettres parmi " + bagLetters + ":";
    std::vector<std::size_t> chosen;
    for (;;) {
        std::optional<std::string> answer = prompt ? prompt(title, label, defaultAnswer) : std::nullopt;
        const std::string text = UpperCase(Trimmed(answer ? *answer : defaultAnswer));
        chosen.clear();
        if (int(text.size()) != empty)
            continue;
        // The taken flags stop one tile from matching a repeated letter twice, so "EE" needs two E
        // tiles in the bag.
        std::vector<bool> taken(std::size_t(bag.Size()), false);
        for (const char c : text)
            for (std::size_t i = 0; i < std::size_t(bag.Size()); ++i)
                if (!taken[i] && bag[i]->Letter == c) {
                    taken[i] = true;
                    chosen.push_back(i);
                    break;
                }
        if (int(chosen.size()) == empty)
            break;
    }
    // Each chosen tile goes to the highest-numbered empty slot.
    for (const std::size_t i : chosen)
        for (int slot = state_.rackSize; slot >= 1; --slot)
            if (state_.RackTile(player, slot) == nullptr) {
                state_.ToRack(bag[i], player, slot);
                break;
            }
    // Close the holes from the end, so the entry moved in is never a hole.
    std::sort(chosen.rbegin(), chosen.rend());
    for (const std::size_t i : chosen)
        bag.TakeAt(i);
}

void Dealer::ShuffleRack(int player)
{
    const int rackSize = state_.rackSize;
    // After 10 to 109 random slot swaps, each tile's Slot is renumbered. Only tiles not on the
    // board are re-aimed, so a tile laid this turn stays where it lies on the board.
    const int iterations = 10 + state_.random.Below(100);
    for (int i = 0; i < iterations; ++i) {
        const int a = 1 + state_.random.Below(rackSize);
        const int b = 1 + state_.random.Below(rackSize);
        if (a != b)
            state_.racks.Swap(player, a, b);
    }
    for (int slot = 1; slot <= rackSize; ++slot)
        if (TJeton *tile = state_.RackTile(player, slot)) {
            tile->Slot = slot;
            if (!tile->OnBoard())
                state_.Aim(tile);
        }
}

ExchangeCheck Dealer::CheckExchange(const std::string &request) const
{
    // The check's code works like this. 0 means the exchange can go ahead. 1 means no requested
    // letter is on the rack. 2 means the bag holds too few tiles. 3 means some letters are not on
    // the rack, with `detail` listing them. 4 means tiles are laid this turn, and `tiles` then
    // holds those laid tiles.
    ExchangeCheck check;
    std::string s = UpperCase(Trimmed(request));
    for (int slot = 1; slot <= state_.rackSize; ++slot) {
        TJeton *tile = state_.RackTile(state_.currentPlayer, slot);
        if (tile == nullptr)
            continue;
        const auto at = s.find(tile->IsJoker ? kJoker : tile->Letter);
        if (at == std::string::npos)
            continue;
        // Blanking the matched character lets a later rack tile with the same letter match only a
        // further occurrence. For example, "EE" against a rack with one E leaves one E, which
        // gives code 3 with detail "E ".
        s[at] = '\0'; // matched
        check.tiles.push_back(tile);
    }
    if (check.tiles.empty()) {
        check.code = 1;
        return check;
    }
    if (state_.bag.Size() < kExchangeBagMinimum) {
        check.code = 2;
        return check;
    }
    for (const char c : s)
        if (c != '\0' && c != ' ')
            check.detail += std::string(1, c) + " ";
    if (!check.detail.empty()) {
        check.code = 3;
        return check;
    }
    std::vector<TJeton *> pending;
    for (TJeton *tile : state_.board.Tops())
        if (tile->IsPending())
            pending.push_back(tile);
    if (!pending.empty()) {
        check.code = 4;
        check.tiles = pending;
    }
    return check;
}

Tcoup Dealer::Exchange(const ExchangeCheck &check)
{
    const int player = state_.currentPlayer;
    std::string letters;
    for (const TJeton *tile : check.tiles)
        letters += tile->IsJoker ? kJoker : tile->Letter;
    // The move, and with movesKeepRack the rack text, are taken before the tiles go back, so they
    // show the rack as it stood before the exchange.
    Tcoup move = Tcoup::MakeExchange(player, letters);
    if (state_.rules->movesKeepRack)
        move.RackText = state_.RackText(player);
    for (TJeton *tile : check.tiles)
        state_.ToBag(tile);
    return move;
}

bool Dealer::TakeFromBag(char letter, int player, int slot)
{
    // The slot is checked before the bag is touched, so a refusal leaves the bag unchanged.
    if (!state_.racks.Inside(player, slot) || state_.RackTile(player, slot) != nullptr)
        return false;
    TJeton *tile = state_.bag.Take(letter);
    if (tile == nullptr)
        return false;
    state_.ToRack(tile, player, slot);
    return true;
}

bool Dealer::PlayFromBag(char letter, int col, int row)
{
    if (!state_.layout->Inside(col, row))
        return false;
    // A played letter of another letter may be covered while its stack has room.
    if (const TJeton *top = state_.At(col, row);
        top != nullptr && (!top->IsPlayed() || state_.StackHeight(col, row) >= state_.rules->maxStackHeight ||
                           Upper(top->Letter) == Upper(letter)))
        return false;
    TJeton *tile = state_.bag.Take(letter);
    if (tile == nullptr)
        return false;
    // Owner and Slot 0 leave the tile belonging to no player and no rack slot. A joker takes the
    // requested letter before it is fixed on the square.
    tile->Owner = tile->Slot = 0;
    if (tile->IsJoker)
        tile->SetJokerLetter(letter);
    laid_.Fix(tile, col, row, nullptr);
    return true;
}

void Dealer::EmptyRack(int player)
{
    for (int slot = 1; slot <= state_.rackSize; ++slot)
        if (TJeton *tile = state_.RackTile(player, slot)) {
            // A tile laid this turn is taken off the board before it goes back to the bag.
            if (tile->OnBoard())
                state_.RemoveFromBoard(tile);
            state_.ToBag(tile);
        }
}

} // namespace boardgame
