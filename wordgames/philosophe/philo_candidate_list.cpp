// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordgames/philosophe/philo_candidate_list.h"

#include <algorithm>

namespace philosophe {

namespace {
int RandomIndex(std::mt19937 &random, int size)
{
    // The index is drawn evenly from 0 to size-1. Size must be at least 1, and both callers return
    // early on an empty list before drawing.
    return std::uniform_int_distribution<int>(0, size - 1)(random);
}

bool CoinFlip(std::mt19937 &random)
{
    // This is an even chance, and it picks which end a fallback scan starts from.
    return std::uniform_int_distribution<int>(0, 1)(random) == 0;
}
} // namespace

void CandidateList::Reset(std::vector<std::string> words)
{
    words_.clear();
    words_.reserve(words.size());
    // The words are moved in. Every candidate starts as possible and not yet listed.
    for (std::string &word : words)
        words_.push_back({std::move(word), true, false});
}

void CandidateList::Filter(const std::string &proposal, const Mark &mark, int length, bool withMisplaced)
{
    for (TCandidat &candidate : words_) {
        // Once a candidate is ruled out it is never looked at again, so Possible only goes from
        // true to false until the next Reset.
        if (!candidate.Possible)
            continue;
        // A candidate stays possible only if marking the proposal against it, as if it were the
        // hidden word, gives exactly the mark received. Each survivor has Liste cleared, so it can
        // be offered again among the possible moves.
        if (NoteMot(candidate.Mot, proposal, length, withMisplaced) == mark)
            candidate.Liste = false;
        else
            candidate.Possible = false;
    }
}

std::string CandidateList::ComputerChoice(std::mt19937 &random) const
{
    if (words_.empty())
        return {};
    // Random picks may land on ruled-out candidates. After 100 such misses, the first possible
    // candidate is taken from the front or the back, chosen by a coin flip.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const TCandidat &candidate = words_[std::size_t(RandomIndex(random, Size()))];
        if (candidate.Possible)
            return candidate.Mot;
    }
    auto possible = [](const TCandidat &candidate) { return candidate.Possible; };
    if (CoinFlip(random)) {
        const auto it = std::find_if(words_.begin(), words_.end(), possible);
        return it == words_.end() ? std::string() : it->Mot;
    }
    const auto it = std::find_if(words_.rbegin(), words_.rend(), possible);
    return it == words_.rend() ? std::string() : it->Mot;
}

std::vector<std::string> CandidateList::PossibleMoves(std::mt19937 &random)
{
    constexpr std::size_t kMost = 100;
    std::vector<std::string> listed;
    auto take = [&listed](TCandidat &candidate) {
        // take returns true only for a candidate that is possible and not yet listed, and it marks
        // that candidate as listed. Ruled-out or already-listed picks count as misses.
        if (!candidate.Possible || candidate.Liste)
            return false;
        candidate.Liste = true;
        listed.push_back(candidate.Mot);
        return true;
    };
    if (words_.empty())
        return listed;
    // The misses counter is never reset, so random picking stops after 500 misses in total or once
    // 100 words are listed.
    for (int misses = 0; listed.size() < kMost && misses < 500;)
        if (!take(words_[std::size_t(RandomIndex(random, Size()))]))
            ++misses;
    // If fewer than 100 words were found at random, a scan from one end, chosen at random, fills
    // the rest with the remaining unlisted possible words.
    if (listed.size() < kMost) {
        if (CoinFlip(random)) {
            for (auto it = words_.begin(); it != words_.end() && listed.size() < kMost; ++it)
                take(*it);
        } else {
            for (auto it = words_.rbegin(); it != words_.rend() && listed.size() < kMost; ++it)
                take(*it);
        }
    }
    return listed;
}

int CandidateList::PossibleCount() const
{
    return int(std::count_if(words_.begin(), words_.end(), [](const TCandidat &c) { return c.Possible; }));
}

} // namespace philosophe
