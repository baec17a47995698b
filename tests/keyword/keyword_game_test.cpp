// SPDX-License-Identifier: GPL-3.0-or-later
// KeyWord's game on the family's engine: a move laid by hand with its
// colour score and the key word, whole games between four computers on the
// real dictionary, and the saved payload with its key candidates.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "boardgames/family/engine/self_play.h"
#include "boardgames/family/engine/text.h"
#include "boardgames/keyword/keyword_game.h"
#include "boardgames/keyword/keyword_validation.h"
#include "dictionary/dictionary.h"
#include "framework/savefile/typed_stream.h"
#include "scrabble_test_support.h"

using boardgame::Tcoup;
using keyword::Game;

namespace {

// Tests KeyWord games run on the shared engine: a hand-laid first move with its colour score and
// key word, a four-computer game on the real dictionary followed by a save and read-back, refused
// damaged keys, confirmation questions, and games that end on passes. SetRack empties a player's
// rack, then draws each letter from the bag into rack slots 1, 2 and so on, so RackTile(player, k)
// later returns the k-th letter given. The tests build a Game, set Players and call NewGame or
// AssignColours before placing tiles or starting self-play. They round-trip games through
// TypedWriter and TypedReader.
void SetRack(Game &game, int player, const std::string &letters)
{
    game.EmptyRack(player);
    for (std::size_t i = 0; i < letters.size(); ++i)
        ASSERT_TRUE(game.TakeFromBag(letters[i], player, int(i) + 1)) << letters[i];
}

} // namespace

TEST(KeyWordGame, TheFirstWordOnTheCrossScoresByColourAndTheKey)
{
    Game game(4);
    // The last field gives each player a colour, here 1 for Rouge and 2 for Bleu.
    game.Players = {{"Rouge", 0, 0, {}, 1}, {"Bleu", 0, 0, {}, 2}};
    game.NewGame();
    EXPECT_EQ(game.BagSize(), 102);
    for (const auto &tile : game.Tiles())
        EXPECT_EQ(tile->Value, 5);
    // The key is set by hand: index 0 makes CLE the key word for this game.
    game.KeyCandidates = {"CLE", "AMI"};
    game.KeyIndex = 0;
    SetRack(game, 1, "CLEFSTAIRE");
    // Two tiles only: error 1.
    ASSERT_TRUE(game.PlaceTile(game.RackTile(1, 1), 10, 10));
    ASSERT_TRUE(game.PlaceTile(game.RackTile(1, 2), 11, 10));
    EXPECT_EQ(game.ValidateInput({}, nullptr, {}).code, 1);
    // The two pending tiles go back to the rack, so the next placement can take C, L and E from
    // slots 1 to 3 again.
    game.ReturnPendingTiles();
    // CLE across J9-J11: three cross squares (5 each) and the key word.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(game.PlaceTile(game.RackTile(1, i + 1), 9 + i, 10));
    // Reading the placed tiles fills MoveInfo with position, word and score before any validation
    // takes place.
    game.ReadPlacedTiles();
    EXPECT_EQ(game.MoveInfo, "J 9 CLE 65 pts.");
    const auto played = game.ValidateInput({}, nullptr, {});
    ASSERT_EQ(played.outcome, boardgame::InputResult::Played) << played.Message();
    // 65 = three cross squares at 5 points each (15), plus 50 for spelling the key word CLE.
    EXPECT_EQ(played.move->Score, 3 * 5 + 50);
    EXPECT_EQ(played.move->KeyFormed, "CLE");
    // rfind(text, 0) == 0 checks that the description begins with the given text, passed through
    // CodePage.
    EXPECT_EQ(game.SquareDescription(10, 10).rfind(boardgame::CodePage("J 10 (case centrale)"), 0), 0u);
    EXPECT_EQ(game.SquareDescription(18, 2).rfind(boardgame::CodePage("B 18 (clé rouge)"), 0), 0u);
}

TEST(KeyWordGame, FourComputersPlayToTheEndAndTheGameReadsBack)
{
    auto dico = TDictionnaire::Create(LUDORINE_TEST_DICTIONARY, 'R');
    ASSERT_TRUE(dico->IsOpen());
    Game game(3);
    game.SetDictionary(dico.get());
    // No colour is given here: AssignColours hands them out, and the test later checks that all
    // four differ.
    game.Players = {{"A", 5, 0, {}}, {"B", 4, 0, {}}, {"C", 2, 0, {}}, {"D", 1, 0, {}}};
    game.AssignColours();
    const boardgame::MoveSearch search(*dico, keyword::Rules());
    boardgame::SelfPlay play(game, search);
    bool first = true;
    int keys = 0;
    // The first placement must have at least four letters and start on an arm of the cross: down
    // from J10 at column 10, or across from column 9 on row 10. No move may be an exchange ('E').
    play.afterMove = [&](const Tcoup &move, const boardgame::Grid &) {
        if (first && move.IsPlacement()) {
            EXPECT_GE(move.Word.size(), 4u);
            EXPECT_TRUE((move.Kind == 'V' && move.Col == 10 && move.Row == 9) ||
                        (move.Kind == 'H' && move.Col == 9 && move.Row == 10))
                << move.Text();
            first = false;
        }
        keys += !move.KeyFormed.empty();
        EXPECT_NE(move.Kind, 'E');
    };
    ASSERT_TRUE(play.PlayToEnd());
    EXPECT_FALSE(game.KeyCandidates.empty());
    EXPECT_GT(play.MovesPlayed(), 8);
    std::map<int, int> sums;
    // Each player's score must equal the sum of the scores of that player's moves in the history.
    for (const auto &move : game.History())
        sums[move->Player] += move->Score;
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(game.Player(p).Score, sums[p]);
    // Every player's colour differs.
    std::map<int, int> colours;
    for (const auto &p : game.Players)
        ++colours[p.Colour];
    EXPECT_EQ(colours.size(), 4u);

    std::stringstream stream;
    {
        savefile::TypedWriter out(stream);
        game.Write(out);
    }
    Game back(1);
    back.Players = game.Players;
    // Colours are cleared, so matching colours after Read can only come from the saved payload.
    for (auto &p : back.Players)
        p.Colour = 0;
    {
        savefile::TypedReader in(stream);
        back.Read(in);
    }
    EXPECT_EQ(back.KeyCandidates, game.KeyCandidates);
    EXPECT_EQ(back.KeyIndex, game.KeyIndex);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(back.Players[std::size_t(p)].Colour, game.Players[std::size_t(p)].Colour);
    ASSERT_EQ(back.MoveCount(), game.MoveCount());
    for (int i = 0; i < game.MoveCount(); ++i)
        EXPECT_EQ(back.History()[std::size_t(i)]->KeyFormed, game.History()[std::size_t(i)]->KeyFormed);
    const std::vector<std::string> report = back.ReportLines();
    // The last move read back closes the report, before its empty line.
    ASSERT_GE(report.size(), 2u);
    // The next-to-last report line ends with the last move's text, and an empty line closes the
    // report.
    EXPECT_TRUE(report[report.size() - 2].ends_with(back.History().back()->Text()));
    EXPECT_EQ(report.back(), "");
}

TEST(KeyWordGame, NoKeyWithoutThreeLetterWordsAndDamagedKeysAreRefused)
{
    Game game(2);
    game.NewGame(); // no dictionary: no candidates
    EXPECT_TRUE(game.KeyCandidates.empty());
    EXPECT_EQ(game.Key(), "");
    game.KeyCandidates = {"AMI"};
    game.KeyIndex = 0;
    // Each case saves a game whose key data is damaged: the index points past the list, a word
    // holds a digit, or a word is empty. Reading it back must throw ReadError.
    for (const auto &[what, index, words] :
         std::vector<std::tuple<const char *, int, std::vector<std::string>>>{
             {"index past the list", 3, {"AMI"}},
             {"word with a digit", 0, {"A1I"}},
             {"empty word", 0, {""}}}) {
        Game saved(2);
        saved.NewGame();
        saved.KeyCandidates = words;
        saved.KeyIndex = index;
        std::stringstream stream;
        {
            savefile::TypedWriter out(stream);
            saved.Write(out);
        }
        Game back(1);
        back.Players = saved.Players;
        savefile::TypedReader in(stream);
        EXPECT_THROW(back.Read(in), savefile::ReadError) << what;
    }
}

TEST(KeyWordGame, OnlyAPlayablePlacementAsksAboutItsWords)
{
    scrabble_test::TempFolder folder;
    auto dico = scrabble_test::SmallDictionary(folder.File("mots.ox"), {"CLEF", "CLEFS"});
    Game game(4);
    game.Players = {{"Rouge", 0, 0, {}, 1}, {"Bleu", 0, 0, {}, 2}};
    game.NewGame();
    // Player 2 passes first; CLEF then goes across row 10 from column 9, ending on column 12.
    game.RecordMove(Tcoup::MakePass(2));
    scrabble_test::PlayWord(game, "CLEF", 'H', 9, 10);
    SetRack(game, 1, "SATINERUOP");
    int questions = 0;
    // The callback counts each question and always accepts, so an unknown word can still be
    // played.
    const boardgame::Confirm confirm = [&](const std::string &) {
        ++questions;
        return true;
    };
    // SATIN (unknown) apart from CLEF: refused unasked.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(game.PlaceTile(game.RackTile(1, i + 1), 2 + i, 2));
    EXPECT_EQ(game.ValidateInput({}, dico.get(), confirm).code, keyword::kNotConnected);
    EXPECT_EQ(questions, 0);
    game.ReturnPendingTiles();
    // CLEFT (unknown) joined to CLEF: asked, then played.
    ASSERT_TRUE(game.PlaceTile(game.RackTile(1, 3), 13, 10));
    EXPECT_EQ(game.ValidateInput({}, dico.get(), confirm).outcome, boardgame::InputResult::Played);
    EXPECT_EQ(questions, 1);
}

TEST(KeyWordGame, ComputersWhoCannotPlayPassAndEndTheGame)
{
    // No exchange in KeyWord: with tiles in the bag or not, two rounds of
    // passes end the game.
    scrabble_test::TempFolder folder;
    // With ZZZZZZZZ as the only word, the computers find nothing to play and must pass.
    auto dico = scrabble_test::SmallDictionary(folder.File("mots.ox"), {"ZZZZZZZZ"});
    const boardgame::MoveSearch search(*dico, keyword::Rules());
    // The games are run once with 30 tiles left in the bag and once with 2, which the check after
    // the game confirms.
    for (const int keep : {30, 2}) {
        Game game(6);
        ASSERT_TRUE(scrabble_test::PlayRiggedGame(game, search, {5, 1, 2}, [keep](boardgame::BoardGame &g) {
            g.DrawTiles();
            scrabble_test::PileBagOnBoard(g, keep);
        }));
        scrabble_test::ExpectScorelessEnd(game, boardgame::Pass);
        EXPECT_EQ(game.BagSize(), keep);
    }
}
