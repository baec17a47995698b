// SPDX-License-Identifier: GPL-3.0-or-later
// The bag and the racks of the classic game: building and shuffling the bag,
// the draw with its vowel/consonant balance (or by hand), shuffling a rack
// and exchanging tiles.
#include <algorithm>

#include "boardgames/family/engine/board_game.h"
#include "boardgames/family/engine/text.h"

namespace boardgame {

namespace {
// Vowels and consonants among letters; a joker counts as both.
void CountBalance(char letter, bool joker, int &vowels, int &consonants)
{
    // A joker adds to both counts, so a rack that holds one can meet the balance rule on either
    // side.
    if (joker) {
        ++vowels;
        ++consonants;
        return;
    }
    // The two tests are added as 0 or 1, so a letter that is neither a vowel nor a consonant adds
    // nothing.
    vowels += IsVowel(letter);
    consonants += IsConsonant(letter);
}
} // namespace

// Scores and last-move texts are reset here because Clear empties only the containers, not
// Players. BuildBag clears the containers a second time before filling the bag, and the thorough
// shuffle then mixes the whole bag before any draw.
void BoardGame::NewGame()
{
    Clear();
    for (PlayerInfo &p : Players) {
        p.Score = 0;
        p.LastMoveText.clear();
    }
    CurrentPlayer = 1;
    BuildBag();
    ShuffleBag(true);
}

// Each tile is owned by tiles_ and the bag holds only its pointer. Bounds is set to Target so a
// new tile starts at its place instead of gliding there.
void BoardGame::BuildBag()
{
    Clear();
    std::string letters = tileSet_->letters;
    // The jokers are added as kJoker after the letters of the tile set, e.g. "AAB" with 2 jokers
    // gives five tiles, the last two of them jokers.
    letters.append(std::size_t(tileSet_->jokers), kJoker);
    for (const char letter : letters) {
        tiles_.push_back(rules_->newTile(letter));
        TJeton *tile = tiles_.back().get();
        tile->Value = rules_->TileValue(letter, letter == kJoker);
        Aim(tile);
        tile->Bounds = tile->Target;
        bag_.Add(tile);
    }
}

// The thorough shuffle swaps random pairs over the whole bag. The light one takes its first index
// only among the first min(n, rackSize_) entries and swaps that entry with any other, so the bag
// is stirred a little between draws.
void BoardGame::ShuffleBag(bool thorough)
{
    const int n = BagSize();
    if (n < 2)
        return;
    const int iterations = thorough ? 100 + random.Below(1000) : 10 + random.Below(100);
    for (int i = 0; i < iterations; ++i) {
        const int a = thorough ? random.Below(n) : random.Below(std::min(n, rackSize_));
        const int b = random.Below(n);
        // An index drawn twice is skipped but still uses up an iteration.
        if (a != b)
            bag_.Swap(std::size_t(a), std::size_t(b));
    }
}

// Players draw in number order, so player 1 takes from the end of the bag first.
void BoardGame::DrawTiles(const DrawPrompt &prompt)
{
    for (int player = 1; player <= PlayerCount(); ++player)
        DrawTilesFor(player, prompt);
}

void BoardGame::DrawTilesFor(int player, const DrawPrompt &prompt)
{
    // Empty slots are counted first; a full rack or an empty bag leaves the rack as it is.
    int empty = 0;
    for (int slot = 1; slot <= rackSize_; ++slot)
        empty += RackTile(player, slot) == nullptr;
    if (empty == 0 || bag_.Empty())
        return;

    // A hand draw is used while the bag holds more tiles than the rack lacks, or when the rules
    // also want the last tiles chosen by hand; otherwise the automatic path below gives the rest
    // of the bag.
    if (drawMode == DrawMode::Manual && (empty < BagSize() || rules_->manualDrawOfTheLastTiles)) {
        std::string bagLetters;
        for (const TJeton *tile : bag_.Tiles())
            bagLetters += tile->Letter;
        // The last tiles: as many as the bag holds, the whole bag by default.
        empty = std::min(empty, BagSize());
        // The default answer is the first letters of the bag in its current order, e.g. "EAST..."
        // with 3 empty slots gives "EAS".
        const std::string defaultAnswer = bagLetters.substr(0, std::size_t(empty));
        const std::string title = "Tirage " + PlayerName(player);
        const std::string label =
            "Choisissez " + std::to_string(empty) + " lettres parmi " + bagLetters + ":";
        std::vector<std::size_t> chosen;
        for (;;) {
            // With no prompt, or when the prompt returns no answer, the default answer is used.
            std::optional<std::string> answer = prompt ? prompt(title, label, defaultAnswer) : std::nullopt;
            const std::string text = UpperCase(Trimmed(answer ? *answer : defaultAnswer));
            chosen.clear();
            // An answer of the wrong length is asked again; the loop only ends on an answer whose
            // letters all match tiles of the bag.
            if (int(text.size()) != empty)
                continue;
            // Each typed letter claims the first bag entry of that letter not yet taken, so "EE"
            // needs two E tiles; a letter the bag lacks leaves chosen short and the prompt
            // repeats.
            std::vector<bool> taken(std::size_t(bag_.Size()), false);
            for (const char c : text)
                for (std::size_t i = 0; i < std::size_t(bag_.Size()); ++i)
                    if (!taken[i] && bag_[i]->Letter == c) {
                        taken[i] = true;
                        chosen.push_back(i);
                        break;
                    }
            if (int(chosen.size()) == empty)
                break;
        }
        // Each chosen tile goes to the highest-numbered empty slot.
        for (const std::size_t i : chosen)
            for (int slot = rackSize_; slot >= 1; --slot)
                if (RackTile(player, slot) == nullptr) {
                    ToRack(bag_[i], player, slot);
                    break;
                }
        // Close the holes from the end, so the entry moved in is never a hole.
        std::sort(chosen.rbegin(), chosen.rend());
        for (const std::size_t i : chosen)
            bag_.TakeAt(i);
        return;
    }

    // Automatic draw: reshuffle the end of the bag lightly until the rack
    // would hold enough vowels and consonants, or the attempts run out.
    const int limit = MoveCount() > 31 ? 20 : 100;
    // After move 31 the balance is retried at most 20 times, before that 100 times, then the rack
    // is accepted as it comes.
    int attempts = 0;
    for (;;) {
        int vowels = 0;
        int consonants = 0;
        for (int slot = 1; slot <= rackSize_; ++slot)
            if (const TJeton *tile = RackTile(player, slot))
                CountBalance(tile->Letter, tile->IsJoker, vowels, consonants);
        const int n = BagSize();
        // No check when the bag holds at most five tiles more than the empty slots, e.g. 7 empty
        // slots with 12 tiles, or when the attempts run out.
        bool accept = empty >= n - 5 || attempts > limit;
        if (!accept) {
            ++attempts;
            // The tiles that would be drawn are the last `empty` entries, since the draw below
            // takes from the end: with 40 tiles and 3 empty slots, entries 37 to 39.
            for (int i = n - empty; i < n; ++i)
                CountBalance(bag_[std::size_t(i)]->Letter, bag_[std::size_t(i)]->IsJoker, vowels, consonants);
            // Up to move 15 the rack needs two vowels and two consonants, after that one of each.
            accept = MoveCount() > 15 ? vowels >= 1 && consonants >= 1 : vowels >= 2 && consonants >= 2;
        }
        if (accept)
            break;
        ShuffleBag(false);
    }
    // Empty slots are filled from the lowest, each with the last tile of the bag, and the loop
    // stops if the bag runs out.
    for (int slot = 1; slot <= rackSize_ && !bag_.Empty(); ++slot)
        if (RackTile(player, slot) == nullptr)
            ToRack(bag_.TakeLast(), player, slot);
}

void BoardGame::ShuffleRack(int player)
{
    // Random slot pairs are swapped in the rack container, then each tile's Slot is rewritten to
    // match its new place; only tiles not on the board are re-aimed.
    const int iterations = 10 + random.Below(100);
    for (int i = 0; i < iterations; ++i) {
        const int a = 1 + random.Below(rackSize_);
        const int b = 1 + random.Below(rackSize_);
        if (a != b)
            racks_.Swap(player, a, b);
    }
    for (int slot = 1; slot <= rackSize_; ++slot)
        if (TJeton *tile = RackTile(player, slot)) {
            tile->Slot = slot;
            if (!tile->OnBoard())
                Aim(tile);
        }
}

// Each rack tile, a joker as kJoker, consumes one matching character of the request. Codes: 1 no
// tile matches, 2 the bag is below kExchangeBagMinimum, 3 characters left over (listed in detail),
// 4 tiles still laid on the board this turn (listed in tiles).
ExchangeCheck BoardGame::CheckExchange(const std::string &request) const
{
    ExchangeCheck check;
    std::string s = UpperCase(Trimmed(request));
    for (int slot = 1; slot <= rackSize_; ++slot) {
        TJeton *tile = RackTile(CurrentPlayer, slot);
        if (tile == nullptr)
            continue;
        const auto at = s.find(tile->IsJoker ? kJoker : tile->Letter);
        if (at == std::string::npos)
            continue;
        // Marking with '\0' keeps the positions, so two E tiles need two E in the request.
        s[at] = '\0'; // matched
        check.tiles.push_back(tile);
    }
    if (check.tiles.empty()) {
        check.code = 1;
        return check;
    }
    if (BagSize() < kExchangeBagMinimum) {
        check.code = 2;
        return check;
    }
    // E.g. the request "ABZ" with a rack holding A and B leaves detail "Z ".
    for (const char c : s)
        if (c != '\0' && c != ' ')
            check.detail += std::string(1, c) + " ";
    if (!check.detail.empty()) {
        check.code = 3;
        return check;
    }
    std::vector<TJeton *> pending;
    for (TJeton *tile : board_.Tops())
        if (tile->IsPending())
            pending.push_back(tile);
    if (!pending.empty()) {
        check.code = 4;
        check.tiles = pending;
    }
    return check;
}

const Tcoup &BoardGame::ExecuteExchange(const ExchangeCheck &check)
{
    const int player = CurrentPlayer;
    // The letters and the rack text are read before ToBag takes the tiles off the rack; ToBag also
    // frees each slot and clears a joker's letter. No replacement tiles are drawn here.
    std::string letters;
    for (const TJeton *tile : check.tiles)
        letters += tile->IsJoker ? kJoker : tile->Letter;
    Tcoup move = Tcoup::MakeExchange(player, letters);
    if (rules_->movesKeepRack)
        move.RackText = RackText(player);
    for (TJeton *tile : check.tiles)
        ToBag(tile);
    return RecordMove(std::move(move));
}

} // namespace boardgame
