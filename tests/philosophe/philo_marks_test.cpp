// SPDX-License-Identifier: GPL-3.0-or-later
// Marks of proposals and the candidate list they narrow.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "wordgames/philosophe/philo_candidate_list.h"
#include "wordgames/philosophe/philo_marks.h"

using philosophe::Mark;
using philosophe::NoteMot;

// NoteMot takes the hidden word, the proposal, the length and whether misplaced letters count.
// MARDI against DAMES: A sits in the second slot of both, so 1 well placed; D and M are present
// elsewhere, 2 misplaced; E and S are absent.
TEST(PhiloMarks, WellPlacedFirstThenEachHiddenLetterTakesOneMisplaced)
{
    EXPECT_EQ(NoteMot("MARDI", "DAMES", 5, true), (Mark{1, 2}));
    EXPECT_EQ(NoteMot("MARDI", "DAMES", 5, false), (Mark{1, 0}));
    EXPECT_EQ(philosophe::NoteText(NoteMot("MARDI", "DAMES", 5, true), true), "1/2");
    EXPECT_EQ(philosophe::NoteText(NoteMot("MARDI", "DAMES", 5, false), false), "1");
    // A letter well placed is not counted again as misplaced.
    EXPECT_EQ(NoteMot("ALLER", "LLLLL", 5, true), (Mark{2, 0}));
    // Repeated letters: each is matched once.
    EXPECT_EQ(NoteMot("PAPA", "APPA", 4, true), (Mark{2, 2}));
    // The A in slots 2 and 4 are well placed, which uses up both A of PAPA, so the other two A get
    // no misplaced mark.
    EXPECT_EQ(NoteMot("PAPA", "AAAA", 4, true), (Mark{2, 0}));
    // Only the last E matches, and ROSE has a single E, already used.
    EXPECT_EQ(NoteMot("ROSE", "EEEE", 4, true), (Mark{1, 0}));
    EXPECT_EQ(NoteMot("AMIES", "SEMIA", 5, true), (Mark{0, 5}));
    // The recorded proposal keeps its trailing blanks; only the length counts.
    EXPECT_EQ(NoteMot("MARDI", "MARDI     ", 5, true), (Mark{5, 0}));
    // An empty proposal matches nothing and gives 0/0.
    EXPECT_EQ(NoteMot("MARDI", "", 5, true), (Mark{0, 0}));
}

TEST(PhiloMarks, FilteringKeepsTheWordsThatAgreeAndLetsThemBeListedAgain)
{
    philosophe::CandidateList list;
    list.Reset({"MARDI", "MARIE", "DAMES", "LUNDI", "RAMES"});
    // A fixed seed keeps the order of listings and choices the same on every run.
    std::mt19937 random(3);
    EXPECT_EQ(list.PossibleMoves(random).size(), 5u);
    // A word already listed is not listed again, so the second call gives nothing.
    EXPECT_TRUE(list.PossibleMoves(random).empty()); // every word listed already

    // Hidden MARDI: LUNDI scores 2 well placed, no misplaced; LUNDI itself
    // would have scored 5.
    list.Filter("LUNDI", NoteMot("MARDI", "LUNDI", 5, true), 5, true);
    std::set<std::string> possible;
    for (int i = 0; i < list.Size(); ++i)
        if (list.At(i).Possible)
            possible.insert(list.At(i).Mot);
    // Filter keeps only the words whose own mark against LUNDI equals the one given; of the five,
    // only MARDI scores 2/0.
    EXPECT_EQ(possible, (std::set<std::string>{"MARDI"}));
    // After filtering, the kept words are listed once more even though they were listed before.
    const auto again = list.PossibleMoves(random);
    EXPECT_EQ(std::set<std::string>(again.begin(), again.end()), possible);
    const std::string choice = list.ComputerChoice(random);
    EXPECT_TRUE(possible.count(choice)) << choice;

    // MARDI would score 5/0 against itself, so a 0/0 mark drops it, no candidate is left and
    // ComputerChoice falls back to an empty word.
    list.Filter("MARDI", Mark{0, 0}, 5, true);
    EXPECT_EQ(list.PossibleCount(), 0);
    EXPECT_EQ(list.ComputerChoice(random), "");
}

TEST(PhiloMarks, TheSecondListingGivesOnlyNewWordsUpToAHundred)
{
    philosophe::CandidateList list;
    std::vector<std::string> words;
    // 26 first letters times 10 second letters: 260 distinct four-letter words ending in "RE".
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'J'; ++b)
            words.push_back(std::string{a, b, 'R', 'E'});
    list.Reset(words);
    std::mt19937 random(11);
    const auto first = list.PossibleMoves(random);
    const auto second = list.PossibleMoves(random);
    ASSERT_EQ(first.size(), 100u);
    ASSERT_EQ(second.size(), 100u);
    std::set<std::string> all(first.begin(), first.end());
    all.insert(second.begin(), second.end());
    EXPECT_EQ(all.size(), 200u);
    // Each listing is capped at 100 new words; after 200 have been listed, 260 − 200 = 60 remain.
    EXPECT_EQ(list.PossibleMoves(random).size(), 60u);
}
