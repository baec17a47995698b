// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of a saved classic game, byte for byte: a game in a known state
// is written and compared with golden/classic_four_players.Ldr. Players and
// values are chosen so that the numbers of the base values, the settings
// part and the payload differ from one another, so that two fields swapped
// in both the writer and the reader change the bytes. The golden file also
// opens, with that state. The disabled test writes it again:
//   test_scrabble_window --gtest_also_run_disabled_tests --gtest_filter='*WriteGoldenFile*'
//
// What the comparison leaves out: the header (its date follows the system's
// date format and its owner the user's name); everything after it, from the
// base values on, is compared. The tiles' positions in the bag come from the
// game's seeded random source.
#include "board_game_window_fixture.h"
#include "support/main_form_fixture.h"

#include "framework/core/code_page_text.h"
#include "framework/savefile/typed_stream.h"
#include "framework/widgets/game_file.h"

#include <QFile>
#include <QListWidget>
#include <set>
#include <sstream>

namespace {

QString GoldenFile()
{
    return QStringLiteral(LUDORINE_FIXTURE_DIR "/../golden/classic_four_players.Ldr");
}

const QDateTime kSaved(QDate(2026, 3, 14), QTime(15, 9, 26));

// Players 1 to 4: names with the code page's signs of 0x80-0x9F.
const QString kNames[4] = {QStringLiteral("Cœur"), QStringLiteral("Œdipe"), QStringLiteral("L’€uro"),
                           QStringLiteral("Zoé")};
constexpr int kLevels[4] = {0, 5, 1, 0};
constexpr std::int32_t kTimes[4] = {61234, 45678, 23456, 34567};

QByteArray Contents(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

qsizetype PayloadStart(const QByteArray &file)
{
    std::istringstream in(file.toStdString());
    savefile::TypedReader reader(in);
    EXPECT_EQ(ReadSavedGameKind(reader), GameKindCode::Scrabble);
    return qsizetype(reader.Position());
}

// The header's owner text is the user's name: a fixed one while writing.
class FixedUser {
public:
    FixedUser() : previous_(qgetenv("USER")) { qputenv("USER", "ludorine"); }
    ~FixedUser() { qputenv("USER", previous_); }

private:
    QByteArray previous_;
};

} // namespace

class ScrabbleGoldenFileTest : public ScrabbleWindowTest {
protected:
    // Four players; five words played, the last by player 1; player 2, a
    // computer, is to play and about to search (phase 11, step 0). The bag
    // is in the set's order, the racks set letter by letter.
    void BuildKnownGame()
    {
        Start({0, 5, 1, 0}, 4242);
        TFconfig &config = window->Config();
        boardgame::BoardGame &game = window->Game();
        for (int n = 1; n <= 4; ++n) {
            config.Players[n].Name = kNames[n - 1];
            game.Players[std::size_t(n - 1)].Name = ToCodePage(kNames[n - 1]);
        }
        config.Options.ddlb_tirage = 1;
        game.random.Reseed(99);
        game.BuildBag();
        game.CurrentPlayer = config.CurrentPlayer = 1;
        Rack(1, "CAFEIST");
        Rack(2, "CRAIETO");
        Rack(3, "LE*XUIA");
        Rack(4, "TUBONAR");
        Play({"H", "8", "CAFE", ""});   // player 1 across the centre
        Play({"8", "H", "CRAIE", ""});  // player 2 down from its C
        Play({"11", "E", "LUXEs", ""}); // player 3 down through the E, a joker as S
        Play({"J", "8", "ABOUT", ""});  // player 4 across from the A
        Rack(1, "LEDRNSP");
        Play({"10", "H", "FIOLE", ""}); // player 1 down from the F
        for (int n = 1; n <= 4; ++n) {
            config.Players[n].Score = game.Player(n).Score;
            config.Players[n].TimeMs = kTimes[n - 1];
        }
        ASSERT_EQ(config.CurrentPlayer, 2);
        window->Driver().Phase = 11;
        window->Driver().Step = 0;
        for (const auto &tile : game.Tiles())
            tile->Bounds = tile->Target;
    }

    // Fills the player's empty slots, in slot order, with these letters.
    void Rack(int player, const std::string &letters)
    {
        boardgame::BoardGame &game = window->Game();
        std::size_t next = 0;
        for (int slot = 1; slot <= 7 && next < letters.size(); ++slot) {
            if (game.RackTile(player, slot) == nullptr) {
                ASSERT_TRUE(game.TakeFromBag(letters[next++], player, slot)) << letters;
            }
        }
    }

    void Play(const boardgame::InputFields &fields)
    {
        boardgame::BoardGame &game = window->Game();
        const boardgame::InputResult result = game.ValidateInput(fields, nullptr, {});
        ASSERT_EQ(result.outcome, boardgame::InputResult::Played) << fields.word << ": " << result.Message();
        game.NextPlayer();
        window->Config().NextPlayer();
    }

    QByteArray Written()
    {
        FixedUser user;
        return SavedGameBytes(*window, kSaved);
    }
};

TEST_F(ScrabbleGoldenFileTest, DISABLED_WriteGoldenFile)
{
    BuildKnownGame();
    QFile file(GoldenFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Written());
}

TEST_F(ScrabbleGoldenFileTest, ASavedGameHasTheLayoutOfTheGoldenFile)
{
    BuildKnownGame();
    const boardgame::BoardGame &game = window->Game();
    const TFconfig &config = window->Config();
    // The numbers that sit side by side in the file differ from one another.
    std::vector<int> numbers = {config.PlayerCount,     config.CurrentPlayer,  ToInt(window->GameKind),
                                window->Driver().Phase, window->Driver().Step, game.MoveCount(),
                                game.BagSize()};
    for (int n = 1; n <= 4; ++n) {
        numbers.push_back(config.Players[n].Score);
        numbers.push_back(config.Players[n].TimeMs);
    }
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size())
        << ::testing::PrintToString(numbers);

    const QByteArray golden = Contents(GoldenFile());
    ASSERT_FALSE(golden.isEmpty()) << GoldenFile().toStdString();
    const QByteArray written = Written();
    const QByteArray body = written.mid(PayloadStart(written));
    const QByteArray goldenBody = golden.mid(PayloadStart(golden));
    qsizetype differs = 0;
    while (differs < body.size() && differs < goldenBody.size() && body[differs] == goldenBody[differs])
        ++differs;
    EXPECT_EQ(body.size(), goldenBody.size());
    EXPECT_EQ(differs, goldenBody.size()) << "first difference at byte " << differs << " after the header";
}

class ScrabbleGoldenOpenTest : public MainFormTest {};

TEST_F(ScrabbleGoldenOpenTest, TheGoldenFileOpensWithItsKnownState)
{
    ASSERT_TRUE(form->OpenGameFile(GoldenFile()));
    auto *w = qobject_cast<TFScrabble *>(form->ActiveGameWindow());
    ASSERT_NE(w, nullptr);
    w->StopTicks();
    const TFconfig &config = w->Config();
    const boardgame::BoardGame &game = w->Game();
    EXPECT_EQ(config.PlayerCount, 4);
    EXPECT_EQ(config.CurrentPlayer, 2);
    EXPECT_FALSE(config.AllComputers);
    EXPECT_EQ(config.Options.ddlb_tirage, 1);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(config.Players[n].Name, kNames[n - 1]);
        EXPECT_EQ(config.Players[n].Level, kLevels[n - 1]);
        EXPECT_EQ(config.Players[n].TimeMs, kTimes[n - 1]);
        EXPECT_EQ(config.Players[n].IsComputer, kLevels[n - 1] != 0);
        int sum = 0;
        for (const auto &move : game.History())
            sum += move->Player == n ? move->Score : 0;
        EXPECT_EQ(config.Players[n].Score, sum);
    }
    EXPECT_EQ(w->Driver().Phase, 11);
    EXPECT_EQ(w->Driver().Step, 0);
    EXPECT_EQ(game.MoveCount(), 5);
    EXPECT_EQ(game.BagSize(), 102 - 28 - 4);
    EXPECT_EQ(game.RackText(3), "EIA");
    ASSERT_NE(game.At(11, 9), nullptr);
    EXPECT_EQ(game.At(11, 9)->Letter, 's');
    EXPECT_TRUE(game.At(11, 9)->IsJoker);
    EXPECT_EQ(game.At(11, 9)->Move, game.History()[2].get());
    // The names come back with their signs in the history and the export.
    EXPECT_EQ(w->HistoryPanel()->List->item(1)->text().toStdString(), "2 CRAIETO  8 H CRAIE 8 pts. (Œdipe)");
    const QByteArray text = TextExportBytes(*w, kSaved);
    EXPECT_TRUE(text.contains("3 L’€uro : ")) << text.toStdString();
    EXPECT_TRUE(text.contains("2 Œdipe")) << text.toStdString();
}

// Names with the signs of 0x80-0x9F, saved through the main window under a
// new name and opened again, are the names typed.
TEST_F(ScrabbleGoldenOpenTest, NamesWithFrenchSignsComeBackFromASavedGame)
{
    ASSERT_TRUE(form->OpenGameFile(GoldenFile()));
    auto *w = qobject_cast<TFScrabble *>(form->ActiveGameWindow());
    ASSERT_NE(w, nullptr);
    w->StopTicks();
    w->Config().Players[4].Name = QStringLiteral("Bœuf « l’Œil » 5 €");
    w->Config().Players[1].Name = QStringLiteral("Hélène à l’été");
    const QString path = settings.Path(QStringLiteral("noms.Ldr"));
    ASSERT_TRUE(form->SaveGameFile(w, path));
    CloseWindow(w);
    ASSERT_TRUE(form->OpenGameFile(path));
    auto *reopened = qobject_cast<TFScrabble *>(form->ActiveGameWindow());
    ASSERT_NE(reopened, nullptr);
    reopened->StopTicks();
    EXPECT_EQ(reopened->Config().Players[4].Name, QStringLiteral("Bœuf « l’Œil » 5 €"));
    EXPECT_EQ(reopened->Config().Players[1].Name, QStringLiteral("Hélène à l’été"));
    EXPECT_EQ(reopened->Config().Players[2].Name, QStringLiteral("Œdipe"));
    EXPECT_TRUE(reopened->HistoryPanel()->List->item(0)->text().endsWith(QStringLiteral("(Hélène à l’été)")));
}
