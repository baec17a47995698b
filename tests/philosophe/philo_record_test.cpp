// SPDX-License-Identifier: GPL-3.0-or-later
// The saved form of a Philosophe game: a round under way comes back as it
// was, bad data is refused; and the text export of the rounds.
#include <sstream>

#include "philo_test_support.h"
#include "support/word_game_test_support.h"
#include "wordgames/philosophe/philo_texts.h"

using philosophe::Key;
using philosophe_test::PhiloRules;

namespace {
// Shorthands for the shared save and load helpers, used on the PhiloGame directly.
std::string Saved(const philosophe::PhiloGame &game)
{
    return word_game_test::SavedPayload(game);
}

bool Load(philosophe::PhiloGame &game, const std::string &bytes)
{
    return word_game_test::LoadPayload(game, bytes);
}

// The same payload with one integer value changed: the n-th integer after
// the game kind (0 = the word length).
std::string WithValue(const philosophe::PhiloGame &game,
                      const std::function<void(philosophe::PhiloGame &)> &change)
{
    // The change is made on a copy, so every bad payload starts from the same valid state and the
    // game under test is left as it is.
    philosophe::PhiloGame copy = game;
    change(copy);
    return Saved(copy);
}
} // namespace

TEST_F(PhiloRules, ARoundUnderWayComesBackAsItWas)
{
    Setup({false, true}, {"MARDI"});
    StartRound();
    Type("DAMES");
    game->Tick();
    Type("LUNDI");
    // One letter typed but not validated, so the saved state holds a proposal still being typed.
    game->KeyDown(Key::Letter, 'R');
    const std::string bytes = Saved(*game);

    // A seed other than the 7 of the game under test, so the values that match come from the saved
    // bytes and not from the same random draws.
    philosophe::PhiloGame loaded(settings, *dictionary, *hidden, 99);
    ASSERT_TRUE(Load(loaded, bytes));
    EXPECT_EQ(loaded.LongueurMot, 5);
    EXPECT_EQ(loaded.MotSecret, "MARDI");
    EXPECT_EQ(loaded.Proposition, game->Proposition);
    EXPECT_EQ(loaded.Etat, game->Etat);
    EXPECT_EQ(loaded.Etape, game->Etape);
    EXPECT_EQ(loaded.PosCurseur, game->PosCurseur);
    EXPECT_EQ(loaded.PointsManche, game->PointsManche);
    for (int n = 1; n <= philosophe::kEntries; ++n) {
        EXPECT_EQ(loaded.Coups[n].Mot, game->Coups[n].Mot) << n;
        EXPECT_EQ(loaded.Coups[n].Note, game->Coups[n].Note) << n;
        EXPECT_EQ(loaded.Coups[n].Joue, game->Coups[n].Joue) << n;
    }
    // The candidates agree with the marks again.
    EXPECT_EQ(loaded.Candidats.Size(), game->Candidats.Size());
    EXPECT_EQ(loaded.Candidats.PossibleCount(), game->Candidats.PossibleCount());
    // Saving what was loaded gives back the same bytes, so a second save and load changes nothing.
    EXPECT_EQ(Saved(loaded), bytes);

    // Finishing the round from the loaded game works as from the first.
    Type("MARDI");
    game->Tick();
    std::swap(*game, loaded);
    // Type starts with Home, so MARDI overwrites the R typed before saving, in both games alike.
    Type("MARDI");
    game->Tick();
    EXPECT_EQ(game->Etat, 9);
    // Both games end with DAMES, LUNDI and MARDI as their proposals, so 13 − 3 = 10 points.
    EXPECT_EQ(game->PointsManche, loaded.PointsManche);
}

TEST_F(PhiloRules, ASavedGameTheRoundCannotHoldIsRefused)
{
    Setup({false}, {"MARDI"});
    StartRound();
    Type("DAMES");
    const std::string good = Saved(*game);
    philosophe::PhiloGame target(settings, *dictionary, *hidden, 1);
    // The unchanged save loads into this target first, so each refusal below comes from the one
    // changed value.
    EXPECT_TRUE(Load(target, good));
    using Change = std::function<void(philosophe::PhiloGame &)>;
    // Each case breaks a single rule of a round: a length the round refuses, an unknown state or
    // step, a word that is not of the round's length or not all letters, marks out of range, a
    // proposal too long, a typing position outside the word, a round of a player not set up, or
    // points above those a round can give.
    const std::vector<std::pair<const char *, Change>> bad = {
        {"length 11", [](philosophe::PhiloGame &g) { g.LongueurMot = 11; }},
        {"length 3", [](philosophe::PhiloGame &g) { g.LongueurMot = 3; }},
        {"state 5", [](philosophe::PhiloGame &g) { g.Etat = 5; }},
        {"step 4", [](philosophe::PhiloGame &g) { g.Etape = 4; }},
        {"word of another length", [](philosophe::PhiloGame &g) { g.MotSecret = "MARD"; }},
        {"word with a digit", [](philosophe::PhiloGame &g) { g.MotSecret = "MAR1I"; }},
        {"marks beyond the length", [](philosophe::PhiloGame &g) { g.Coups[1].BienPlacees = 6; }},
        {"negative mark", [](philosophe::PhiloGame &g) { g.Coups[2].MalPlacees = -1; }},
        {"proposal too long", [](philosophe::PhiloGame &g) { g.Coups[1].Mot = "DAMESDAMESD"; }},
        {"typing index", [](philosophe::PhiloGame &g) { g.IndexFrappe = 40; }},
        {"round of player 3",
         [](philosophe::PhiloGame &g) {
             // The settings hold a single player, so a round of player 3 is refused.
             g.Manches.push_back({3, "MARDI", 4, {}});
         }},
        {"round of 14 points",
         [](philosophe::PhiloGame &g) {
             // A round gives at most 13 points, so 14 is refused.
             g.Manches.push_back({1, "MARDI", 14, {}});
         }},
        {"points 20", [](philosophe::PhiloGame &g) { g.PointsManche = 20; }},
    };
    // Each case's name is printed with a failure to tell which change was not refused.
    for (const auto &[what, change] : bad)
        EXPECT_FALSE(Load(target, WithValue(*game, change))) << what;
    // Another game kind, a flag that is not T or F, a cut file.
    std::string kind = good;
    kind[1] = 2;
    EXPECT_FALSE(Load(target, kind));
    // Cut at the half, one byte before the end, and after three bytes.
    for (std::size_t cut : {good.size() / 2, good.size() - 1, std::size_t(3)})
        EXPECT_FALSE(Load(target, good.substr(0, cut))) << cut;
    std::string flag = good;
    const std::size_t t = flag.find("\x06\x01T");
    ASSERT_NE(t, std::string::npos);
    // The byte after the found marker is turned into X, neither T nor F.
    flag[t + 2] = 'X';
    EXPECT_FALSE(Load(target, flag));
    // A refused file leaves the game as it was.
    EXPECT_EQ(Saved(target), good);
}

TEST_F(PhiloRules, TheExportListsEachRoundWithItsProposalsButTheLast)
{
    Setup({false}, {"MARDI"});
    settings.Players[1].Name = QStringLiteral("Albane");
    StartRound();
    Type("DAMES");
    game->Tick();
    Type("MARDI");
    ASSERT_TRUE(TickUntil([this] { return game->Etat == 9 && game->Etape == 1; }));
    // Each round exports as a blank line, the name with the round's points, the word, then every
    // proposal but the one that found it, with its mark, and a blank line; two proposals cost 2
    // points, leaving 11.
    EXPECT_EQ(philosophe::ExportLines(*game, settings),
              (QStringList{"", "Albane : 11", "  MARDI", "    DAMES      : 1/2", ""}));
    EXPECT_EQ(philosophe::RoundNodeText(game->Manches[0], settings), QStringLiteral("Albane MARDI 11 pts."));
    // Essais lists the newest proposal first, so index 1 is DAMES; the second argument decides
    // whether the misplaced count is shown.
    EXPECT_EQ(philosophe::ProposalNodeText(game->Manches[0].Essais[1], true),
              QStringLiteral("DAMES      1  bien placée(s)+2  mal placée(s)"));
    EXPECT_EQ(philosophe::ProposalNodeText(game->Manches[0].Essais[1], false),
              QStringLiteral("DAMES      1  bien placée(s)"));
    EXPECT_EQ(philosophe::PrintedRoundLines(*game, settings),
              (QStringList{QStringLiteral("1 - Albane : MARDI (2 coups) : 11pts.")}));
}

TEST_F(PhiloRules, ARefusedProposalIsExportedAsRefusedAlsoAfterReopening)
{
    Setup({false}, {"MARDI"});
    settings.Players[1].Name = QStringLiteral("Albane");
    StartRound();
    // A word outside the dictionary is refused but still takes a proposal, so finding MARDI next
    // leaves 11.
    Type("ZZZZZ");
    game->Tick();
    Type("MARDI");
    ASSERT_TRUE(TickUntil([this] { return game->Etat == 9 && game->Etape == 1; }));
    const QStringList lines{"", "Albane : 11", "  MARDI", "    ZZZZZ      : refusé", ""};
    EXPECT_EQ(philosophe::ExportLines(*game, settings), lines);
    EXPECT_EQ(philosophe::ProposalNodeText(game->Manches[0].Essais[1], true),
              QStringLiteral("ZZZZZ      refusé"));

    const std::string bytes = Saved(*game);
    // The reloaded game has its own copy of the settings, and still exports the same lines and
    // saves the same bytes.
    GameSettings otherSettings = settings;
    philosophe::PhiloGame back(otherSettings, *dictionary, *hidden, 1);
    ASSERT_TRUE(Load(back, bytes));
    EXPECT_EQ(philosophe::ExportLines(back, otherSettings), lines);
    EXPECT_EQ(Saved(back), bytes);
}

TEST_F(PhiloRules, EveryStateOfAComputersGameSavesAndLoads)
{
    Setup({true, true});
    settings.Options.ed_philo_par1 = QStringLiteral("2");
    int saves = 0;
    // Every tick of a two-computer game is saved and loaded, up to 5000 ticks, so each state and
    // step it passes through is covered; over 20 saves shows the game did move through many of
    // them.
    ASSERT_TRUE(TickUntil(
        [&] {
            const std::string bytes = Saved(*game);
            philosophe::PhiloGame loaded(settings, *dictionary, *hidden, 1);
            // State, step and typing position are printed so a failure tells where the save could
            // not be loaded.
            EXPECT_TRUE(Load(loaded, bytes)) << game->Etat << " " << game->Etape << " " << game->IndexFrappe;
            ++saves;
            return game->GameOver;
        },
        5000));
    EXPECT_GT(saves, 20);
}

TEST_F(PhiloRules, GamesTheSetterLeftInAnOddStateStillReopen)
{
    // Marks whose sum is more than the word's length (they are the
    // setter's, not checked when given), then a revealed word longer than
    // any round's.
    Setup({true, false});
    StartRound();
    game->SetterWord("*****");
    ASSERT_TRUE(TickUntil([this] { return markPanel; }));
    // 3 + 3 = 6 marks for a five-letter word are taken as given.
    game->HumanMarks(3, 3);
    philosophe::PhiloGame loaded(settings, *dictionary, *hidden, 2);
    EXPECT_TRUE(Load(loaded, Saved(*game)));
    // State 3 is where the setter is asked for the word; setting it here lets the round end on a
    // confirmed word longer than any round.
    game->Etat = 3;
    confirmAnswer = true;
    game->SetterWord("ANTICONSTITUTION");
    EXPECT_EQ(game->Etat, 9);
    EXPECT_TRUE(Load(loaded, Saved(*game)));

    // A word refused for its length leaves the round's word unknown.
    Setup({true, false});
    StartRound();
    EXPECT_FALSE(game->SetterWord("MARDIS").accepted);
    EXPECT_EQ(game->MotSecret, "*****");
    // The empty word is refused too, and the round still saves and loads with its word unknown.
    EXPECT_FALSE(game->SetterWord("").accepted);
    philosophe::PhiloGame again(settings, *dictionary, *hidden, 3);
    EXPECT_TRUE(Load(again, Saved(*game)));
}

TEST_F(PhiloRules, ANewGameWhileTheSetterIsAskedShowsNoPanel)
{
    Setup({true, false});
    StartRound();
    ASSERT_TRUE(wordPanel);
    // The flag is cleared so any panel shown by NewGame would set it again and fail the check.
    wordPanel = false;
    game->NewGame();
    EXPECT_FALSE(wordPanel);
    EXPECT_EQ(game->Etat, 0);
}
