// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CandidateList: the words of the round's length that still agree with
// every mark of the round, from which the computer proposes and the
// possible moves are listed.
#include <random>
#include <string>
#include <vector>

#include "wordgames/philosophe/philo_marks.h"

namespace philosophe {

struct TCandidat {
    std::string Mot;
    bool Possible = true; // agrees with every mark of the round
    bool Liste = false;   // already shown among the possible moves
};

class CandidateList {
public:
    void Reset(std::vector<std::string> words);
    // Clears Possible on every candidate the mark of `proposal` rules out;
    // the others may be listed again.
    void Filter(const std::string &proposal, const Mark &mark, int length, bool withMisplaced);
    // The computer's proposal: up to 100 random picks, then a scan from one
    // end or the other; "" when no candidate is left.
    std::string ComputerChoice(std::mt19937 &random) const;
    // Up to 100 candidates not listed yet (random picks until 500 misses,
    // then a scan), each marked as listed.
    std::vector<std::string> PossibleMoves(std::mt19937 &random);

    int Size() const { return int(words_.size()); }
    int PossibleCount() const;
    const TCandidat &At(int index) const { return words_[std::size_t(index)]; }

private:
    std::vector<TCandidat> words_;
};

} // namespace philosophe
