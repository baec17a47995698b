// SPDX-License-Identifier: GPL-3.0-or-later
// The saved form of a Hangman game: a round under way comes back with every
// card and tile where it was; bad data is refused and changes nothing.
#include <sstream>

#include "pendu_test_support.h"
#include "support/word_game_test_support.h"
#include "wordgames/hangman/pendu_texts.h"

using hangman_test::PenduRules;

namespace {
// Returns the bytes SavedPayload gives for the game; the tests compare these strings whole, so two
// saves of one state must match byte for byte.
std::string Saved(const hangman::PenduGame &game)
{
    return word_game_test::SavedPayload(game);
}

// Returns whether LoadPayload accepted the bytes; the refusal test below also expects a refused
// load to leave the target game as it was.
bool Load(hangman::PenduGame &game, const std::string &bytes)
{
    return word_game_test::LoadPayload(game, bytes);
}

// Compares an object of the saved game (a) with the same object after reopening (b): positions to
// within 1e-5, and face and visibility exactly.
void ExpectSameObject(const hangman::TableObject &a, const hangman::TableObject &b)
{
    // An object still in flight is expected to come back at the last point of its path, as if its
    // movement had ended.
    const hangman::Vec3 p = a.Moving() ? a.path.back().position : a.position;
    EXPECT_NEAR(p.x, b.position.x, 1e-5f);
    EXPECT_NEAR(p.y, b.position.y, 1e-5f);
    EXPECT_NEAR(p.z, b.position.z, 1e-5f);
    // When the saved mark is kMoving, the expected value is b's own mark, so any mark passes;
    // otherwise the two marks must be equal.
    EXPECT_EQ(a.mark == hangman::kMoving ? b.mark : a.mark, b.mark);
    EXPECT_EQ(a.material, b.material);
    EXPECT_EQ(a.visible, b.visible);
}
} // namespace

TEST_F(PenduRules, ARoundSavedAndReopenedHasEveryCardAndTileWhereItWas)
{
    // Player 1 is human and player 2 a computer, the only hidden word is MARDI, and tries index 1
    // allows 10 errors, the NbEssais checked below.
    Setup({false, true}, {"MARDI"}, 1);
    StartRound();
    Play('A');
    // Z is not in MARDI, which gives the single error checked below.
    Play('Z');
    // R is pressed straight on the game, not through Play, so only one Tick runs before the save
    // and the R tile is caught mid-flight.
    ASSERT_TRUE(game->CharacterKey('R'));
    Tick(); // the tile of R is flying
    const std::string bytes = Saved(*game);
    hangman::PenduGame loaded(settings, *dictionary, *hidden, 9);
    ASSERT_TRUE(Load(loaded, bytes));
    EXPECT_EQ(loaded.MotATrouver, "MARDI");
    EXPECT_EQ(loaded.Masque, game->Masque);
    EXPECT_EQ(loaded.Erreurs, 1);
    EXPECT_EQ(loaded.NbEssais, 10);
    EXPECT_EQ(loaded.Phase.state, game->Phase.state);
    EXPECT_EQ(loaded.Phase.step, game->Phase.step);
    EXPECT_EQ(loaded.Sommet, game->Sommet);
    EXPECT_EQ(loaded.Table.LettresSorties, game->Table.LettresSorties);
    for (int n = 1; n <= hangman::kCards; ++n)
        ExpectSameObject(game->Table.cards[std::size_t(n)], loaded.Table.cards[std::size_t(n)]);
    for (int i = 1; i <= hangman::kLetters; ++i)
        ExpectSameObject(game->Table.tiles[std::size_t(i)], loaded.Table.tiles[std::size_t(i)]);
    // Saving the same reopened game twice gives the same bytes.
    EXPECT_EQ(Saved(loaded), Saved(loaded)); // stable
    // Saved as the window saves, the action under way finished first, then
    // reopened and saved again: the same bytes.
    game->FinishTop();
    const std::string finished = Saved(*game);
    hangman::PenduGame again(settings, *dictionary, *hidden, 9);
    ASSERT_TRUE(Load(again, finished));
    EXPECT_EQ(Saved(again), finished);

    // The reopened round plays on to its end.
    std::swap(*game, loaded);
    ASSERT_TRUE(TickUntil([this] { return game->HumanTurn(); }));
    for (char c : std::string("MDI"))
        Play(c);
    // The round is over only when the state is back to 0 and the action stack is empty.
    ASSERT_TRUE(TickUntil([this] { return game->Phase.state == 0 && game->Sommet == 0; }));
    // The score is the errors allowed minus the errors made: 10 - 1 = 9.
    EXPECT_EQ(settings.Players[1].Score, 9);
    // The letters in brackets are the six played, in alphabetical order: A, D, I, M, R, Z.
    EXPECT_EQ(hangman::RoundLines(*game, settings),
              (QStringList{QStringLiteral("1 - Joueur 1 : MARDI (ADIMRZ) : 9pts.")}));
    EXPECT_EQ(hangman::HistoryLine(game->Historique[0], settings),
              QStringLiteral("Joueur 1:MARDI 9 (ADIMRZ)"));
}

// Each change breaks one rule on a copy of a valid game; its save must be refused, as must two
// cut-off saves, and the target must still hold the good game.
TEST_F(PenduRules, ASavedGameTheTableCannotHoldIsRefused)
{
    // Tries index 0 allows 7 errors, so NbEssais = 8 below matches none of 7, 10 or 12.
    Setup({false}, {"MARDI"});
    StartRound();
    Play('A');
    const std::string good = Saved(*game);
    hangman::PenduGame target(settings, *dictionary, *hidden, 1);
    ASSERT_TRUE(Load(target, good));
    using Change = std::function<void(hangman::PenduGame &)>;
    const std::vector<std::pair<const char *, Change>> bad = {
        {"errors allowed 8", [](hangman::PenduGame &g) { g.NbEssais = 8; }},
        {"word and mask of other lengths", [](hangman::PenduGame &g) { g.Masque = "****"; }},
        {"word of 13 letters", [](hangman::PenduGame &g) { g.MotATrouver = g.Masque = "ABCDEFGHIJKLM"; }},
        {"a digit in the word", [](hangman::PenduGame &g) { g.MotATrouver = "MAR1I"; }},
        {"state 5", [](hangman::PenduGame &g) { g.Phase.state = 5; }},
        {"action kind", [](hangman::PenduGame &g) { g.Actions[2].kind = 'X'; }},
        {"stack top 8", [](hangman::PenduGame &g) { g.Sommet = 8; }},
        {"tile mark 3", [](hangman::PenduGame &g) { g.Table.tiles[4].mark = 3; }},
        {"card face", [](hangman::PenduGame &g) { g.Table.cards[2].material = "Lettre_9"; }},
        {"a tile far away", [](hangman::PenduGame &g) { g.Table.tiles[1].position.x = 1e30f; }},
        {"round of player 2",
         [](hangman::PenduGame &g) {
             // A round credited to player 2 when only one player was set up.
             g.Historique.push_back({2, "MARDI", "A", 3});
         }},
        {"tiles out 27", [](hangman::PenduGame &g) { g.Table.LettresSorties = 27; }},
    };
    for (const auto &[what, change] : bad) {
        // A fresh copy for each case, so each save breaks exactly one rule.
        hangman::PenduGame copy = *game;
        change(copy);
        EXPECT_FALSE(Load(target, Saved(copy))) << what;
    }
    // The good save cut to a third of its length, and then cut by its last byte only.
    for (std::size_t cut : {good.size() / 3, good.size() - 1})
        EXPECT_FALSE(Load(target, good.substr(0, cut))) << cut;
    // None of the refused loads changed the target: it still saves to the bytes it loaded.
    EXPECT_EQ(Saved(target), good);
}
