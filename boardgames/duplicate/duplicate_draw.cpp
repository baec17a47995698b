// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/duplicate/duplicate_draw.h"

#include <algorithm>

#include "boardgames/duplicate/duplicate_game.h"
#include "boardgames/family/engine/text.h"

namespace duplicate {
using boardgame::CodePage;
using boardgame::IsConsonant;
using boardgame::IsVowel;
using boardgame::kJoker;
using boardgame::Trimmed;
using boardgame::UpperCase;

namespace {

// A manual answer that keeps being refused gives way to the default answer
// after this many prompts, so that a broken prompt cannot hang the game.
constexpr int kMaxPrompts = 100;
// An automatic draw is dealt again at most this many times to meet the vowel/consonant balance;
// the last attempt is kept whatever its balance.
constexpr int kMaxDrawAttempts = 50;

int Count(const std::string &text, char c)
{
    return int(std::count(text.begin(), text.end(), c));
}

// Puts a letter into the first free position ('_') of the draw, else at its end.
void PutInDraw(std::string &draw, char letter)
{
    // Gaps are filled in order, so the letters kept from the previous draw stay in their places.
    const auto at = draw.find('_');
    if (at == std::string::npos)
        draw += letter;
    else
        draw[at] = letter;
}

// Removes the first occurrence of each letter of `letters` from `pool`;
// false when one is missing.
bool TakeAll(std::string &pool, const std::string &letters)
{
    // One copy is removed per occurrence, so "EE" needs two E in the pool. On failure the pool is
    // left partly emptied, which is why callers check on a copy.
    for (const char c : letters) {
        const auto at = pool.find(c);
        if (at == std::string::npos)
            return false;
        pool.erase(at, 1);
    }
    return true;
}

} // namespace

int DuplicateDraw::BagJokers() const
{
    return Count(game_.bag_, kJoker);
}

// With at least two tiles, each round swaps two random positions (possibly the same one) and
// reverses the whole bag. The counts are then taken after the shuffle, so they always match the
// bag as stored.
void DuplicateDraw::RefreshBagFacts()
{
    const int n = int(game_.bag_.size());
    if (n >= 2) {
        const int steps = 10 + game_.random.Below(100);
        for (int i = 0; i < steps; ++i) {
            std::swap(game_.bag_[std::size_t(game_.random.Below(n))],
                      game_.bag_[std::size_t(game_.random.Below(n))]);
            std::reverse(game_.bag_.begin(), game_.bag_.end());
        }
    }
    game_.vowelCount_ = int(std::count_if(game_.bag_.begin(), game_.bag_.end(), IsVowel));
    game_.consonantCount_ = int(std::count_if(game_.bag_.begin(), game_.bag_.end(), IsConsonant));
}

// Each pass starts again from copies of `start` and `bag`, so a refused answer changes nothing. In
// the joker game, jokers kept in the draw become gaps and go back to the pool, and one place is
// kept for a joker. For example, with a 7-letter draw, "AB_____" gives count 5, or 4 when the pool
// holds a joker.
std::string DuplicateDraw::ManualDraw(const std::string &start, std::string &bag) const
{
    const bool jokerGame = game_.variant_ == DuplicateVariant::Joker;
    const int n = game_.DrawSize();
    for (int prompts = 0;; ++prompts) {
        std::string draw = start;
        std::string pool = bag;
        if (jokerGame)
            for (char &c : draw)
                if (c == kJoker) {
                    c = '_';
                    pool += kJoker;
                }
        const int poolJokers = jokerGame ? Count(pool, kJoker) : 0;
        std::string choosable = pool;
        if (jokerGame)
            choosable.erase(std::remove(choosable.begin(), choosable.end(), kJoker), choosable.end());
        const int kept = int(draw.size()) - Count(draw, '_');
        const int count = n - kept - (poolJokers > 0 ? 1 : 0);
        std::string chosen;
        // The player is asked only when there is a real choice, that is, more choosable letters
        // than places. With as many letters or fewer, all of them are taken; with count ≤ 0, none
        // are.
        if (count > 0 && int(choosable.size()) > count) {
            const std::string defaultAnswer = choosable.substr(0, std::size_t(count));
            std::optional<std::string> answer;
            // Without a prompt, or after kMaxPrompts refusals, the default is used: the first
            // `count` choosable letters.
            if (game_.drawPrompt && prompts < kMaxPrompts)
                answer = game_.drawPrompt(
                    "Tirage ", "Choisissez " + std::to_string(count) + " lettres parmi " + choosable + ":",
                    defaultAnswer);
            chosen = UpperCase(Trimmed(answer ? *answer : defaultAnswer));
            std::string check = choosable;
            // A wrong length, or a letter the pool lacks, sends the loop back to ask again; the
            // check runs on a copy so the pool stays whole.
            if (int(chosen.size()) != count || !TakeAll(check, chosen))
                continue;
        } else if (count > 0) {
            chosen = choosable;
        }
        TakeAll(pool, chosen);
        for (const char c : chosen)
            PutInDraw(draw, c);
        // The reserved joker fills the first gap still left, or goes in front when the draw is
        // already full.
        if (poolJokers > 0) {
            pool.erase(pool.find(kJoker), 1);
            const auto at = draw.find('_');
            if (at == std::string::npos)
                draw.insert(draw.begin(), kJoker);
            else
                draw[at] = kJoker;
        }
        bag = pool;
        return draw;
    }
}

// When the bag cannot fill every gap, all its tiles go into the draw and the bag empties, with no
// balance check.
std::string DuplicateDraw::AutomaticDraw(const std::string &start, std::string &bag)
{
    const int missing = Count(start, '_');
    if (int(bag.size()) < missing) {
        std::string draw = start;
        for (const char c : bag)
            PutInDraw(draw, c);
        bag.clear();
        return draw;
    }
    std::string draw;
    std::string pool;
    for (int attempt = 1; attempt <= kMaxDrawAttempts; ++attempt) {
        draw = start;
        pool = bag;
        for (char &c : draw)
            if (c == '_') {
                // Each gap gets a random tile that is taken out of the pool, so no tile can be
                // dealt twice.
                const int at = game_.random.Below(int(pool.size()));
                c = pool[std::size_t(at)];
                pool.erase(std::size_t(at), 1);
            }
        int vowels = 0;
        int consonants = 0;
        for (const char c : draw) {
            // A joker counts both as a vowel and as a consonant.
            vowels += c == kJoker || IsVowel(c);
            consonants += c == kJoker || IsConsonant(c);
        }
        // A draw is accepted with at least 3 vowels and 3 consonants; from attempt 21 on, 2 of
        // each is enough. For example, "AEIRSTU" (4 vowels, 3 consonants) passes at once.
        if ((vowels >= 3 && consonants >= 3) || (attempt > 20 && vowels >= 2 && consonants >= 2))
            break;
    }
    // The bag takes the pool of the attempt that was kept, so the tiles in the draw and in the bag
    // always add up.
    bag = pool;
    return draw;
}

// Acts only in the joker game, with tiles left in the bag, and with exactly 7 letters in the draw.
// With no joker in the draw, the bag's first joker swaps with the first newly dealt letter, so a
// kept letter never goes back. With two or more jokers, the last one swaps with the bag's last
// tile.
void DuplicateDraw::ApplyJokerRule(std::string &draw, std::string &bag, const std::string &before) const
{
    const int letters = int(draw.size()) - Count(draw, '_');
    if (!game_.JokerRule() || bag.empty() || letters != 7)
        return;
    const int jokers = Count(draw, kJoker);
    if (jokers == 0) {
        // The bag's first joker trades places with the first new letter.
        const auto inBag = bag.find(kJoker);
        // When the bag holds no joker, the loop does not run and the draw stays without one.
        for (std::size_t i = 0; inBag != std::string::npos && i < draw.size(); ++i)
            if (i < before.size() && before[i] == '_' && draw[i] != '_') {
                std::swap(draw[i], bag[inBag]);
                break;
            }
    } else if (jokers >= 2) {
        // One joker back to the bag for the bag's last tile.
        std::swap(draw[draw.rfind(kJoker)], bag.back());
    }
    // The first joker moves to the front and the letters before it shift right, so "ABCDE*F"
    // becomes "*ABCDEF".
    const auto at = draw.find(kJoker);
    if (at != std::string::npos && at > 0) {
        draw.erase(at, 1);
        draw.insert(draw.begin(), kJoker);
    }
}

// Candidates are cleared and the search countdown is held at -1 while dealing. `start` pads the
// letters kept from the last draw with gaps, so "RST" with a draw size of 7 becomes "RST____". The
// deal works on a copy of the bag that only FinishDeal stores.
void DuplicateDraw::DealDraw()
{
    game_.candidates_.clear();
    game_.searchCountdown_ = -1;
    if (game_.seedSource)
        game_.random.Reseed(game_.seedSource());
    const std::size_t n = std::size_t(game_.DrawSize());
    std::string start = game_.draw_;
    if (start.size() < n)
        start.append(n - start.size(), '_');
    std::string bag = game_.bag_;
    std::string draw =
        game_.drawMode == DrawMode::Manual ? ManualDraw(start, bag) : AutomaticDraw(start, bag);
    ApplyJokerRule(draw, bag, start);
    FinishDeal(draw, std::move(bag));
}

// Gaps are dropped from the draw, then the bag is stored, shuffled and counted, and the draw
// number goes up. Each player's proposal state and top flag are reset, the proposal squares
// cleared, the shown draw updated, and the countdown restarted at 0 with a new start time.
void DuplicateDraw::FinishDeal(const std::string &draw, std::string bag)
{
    game_.draw_.clear();
    for (const char c : draw)
        if (c != '_')
            game_.draw_ += c;
    game_.bag_ = std::move(bag);
    RefreshBagFacts();
    ++game_.drawNumber_;
    // A deal from an empty bag ends the game: it is no draw to list.
    if (!game_.draw_.empty())
        game_.drawLines_.push_back({game_.drawNumber_, game_.draw_});
    for (DuplicatePlayer &p : game_.players_) {
        p.Current.ProposalState = NotPlayed;
        p.Current.IsTop = false;
    }
    game_.proposal_.ClearProposalSquares();
    game_.drawShown_ = game_.draw_;
    game_.searchCountdown_ = 0;
    game_.drawStart_ = game_.Now();
}

void DuplicateDraw::RedealDraw()
{
    // Nothing is redealt once the game is over.
    if (game_.GameOver)
        return;
    for (const char c : game_.draw_)
        if (c != '_')
            game_.bag_ += c;
    // An all-gap draw makes DealDraw deal a whole new draw instead of completing the old one.
    game_.draw_.assign(std::size_t(game_.DrawSize()), '_');
    // The proposals made for the old letters are gone with them.
    for (DuplicatePlayer &p : game_.players_) {
        const int number = p.Current.Player;
        p.Current = PlayerRow{};
        p.Current.Player = number;
    }
    DealDraw();
    // FinishDeal counted a new draw, so the number is taken back, and the line it added is
    // renumbered to match.
    --game_.drawNumber_;
    game_.drawLines_.back().number = game_.drawNumber_;
}

// There is one line per move in the history, with its number and rack. The current draw is added
// when it has letters and the last move does not already carry its number.
void DuplicateDraw::RebuildDrawLines()
{
    game_.drawLines_.clear();
    for (const auto &move : game_.history_)
        game_.drawLines_.push_back({move->MoveNumber, move->RackText});
    if (!game_.draw_.empty() &&
        (game_.history_.empty() || game_.history_.back()->MoveNumber != game_.drawNumber_))
        game_.drawLines_.push_back({game_.drawNumber_, game_.draw_});
}

} // namespace duplicate
