// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Duplicate's bag and draw: the letters left in the draw stay, new ones
// complete it, by hand or at random with the vowel/consonant balance; the
// joker game puts one joker, first, in every draw while jokers are left. The
// bag is shuffled lightly and counted after every change.
// It works on its game's state, as a friend of DuplicateGame.
#include <string>

namespace duplicate {

class DuplicateGame;

class DuplicateDraw {
public:
    explicit DuplicateDraw(DuplicateGame &game) : game_(game) {}

    int BagJokers() const;
    // The light shuffle of the bag and its vowel and consonant counts.
    void RefreshBagFacts();
    // Deals the next draw: the letters left in the draw stay, new ones
    // complete it (by hand through drawPrompt in manual mode, else at random
    // with the vowel/consonant balance); the joker rule of the joker game.
    void DealDraw();
    // "Changer les lettres...": the whole draw back to the bag and dealt
    // again; the draw keeps its number.
    void RedealDraw();
    std::string ManualDraw(const std::string &start, std::string &bag) const;
    std::string AutomaticDraw(const std::string &start, std::string &bag);
    void ApplyJokerRule(std::string &draw, std::string &bag, const std::string &before) const;
    void FinishDeal(const std::string &draw, std::string bag);
    void RebuildDrawLines();

private:
    DuplicateGame &game_;
};

} // namespace duplicate
