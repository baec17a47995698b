// SPDX-License-Identifier: GPL-3.0-or-later
// What a Duplicate turn keeps, and what it must drop, across the computers'
// ticks, a save and reopen, a redeal and a new game: the proposals already
// made, the letters a human is typing, the table's scroll position.
#include "duplicate_window_fixture.h"

#include "boardgames/duplicate/duplicate_input_panel.h"
#include "boardgames/duplicate/duplicate_player_table.h"
#include "boardgames/duplicate/duplicate_players_panel.h"
#include "boardgames/family/window/board_view.h"
#include "framework/core/code_page_text.h"
#include "framework/savefile/typed_stream.h"
#include "framework/widgets/game_file.h"

#include <QPushButton>
#include <QScrollBar>
#include <sstream>

namespace {

// The best word of the draw laid across the centre, as the fields take it.
QString BestWordAcrossTheCentre(const duplicate::DuplicateGame &game)
{
    // Candidates are read in the game's own order, and the first placement whose word has no
    // letter in 'a'..'z' is taken, converted from the code page for the input fields.
    for (const boardgame::Tcoup &move : game.Candidates())
        if (move.IsPlacement() &&
            std::none_of(move.Word.begin(), move.Word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            return FromCodePage(move.Word);
    // Empty when no candidate qualifies; the callers assert on this before typing anything.
    return {};
}

} // namespace

TEST_F(DuplicateWindowTest, ProposalsMadeBeforeASaveCountAfterReopening)
{
    // Two humans in variant 0, seeded from 51, so each run deals the same draw.
    TFDuplic &w = Start({0, 0}, 0, 51);
    ASSERT_TRUE(UntilSearched());
    const QString word = BestWordAcrossTheCentre(w.Game());
    ASSERT_FALSE(word.isEmpty());
    duplicate_ui::DuplicateInputPanel *input = w.Players()->Input;
    input->SetFields({QStringLiteral("H"), QStringLiteral("8"), word});
    input->BT_ok->click();
    // Player 2 proposes only the first two letters at the same square, so the two rows can differ
    // in score; only player 1's score is asserted above zero.
    w.SelectPlayer(2);
    input->SetFields({QStringLiteral("H"), QStringLiteral("8"), word.left(2)});
    input->BT_ok->click();
    const int first = w.Game().Player(1).Current.Score;
    const int second = w.Game().Player(2).Current.Score;
    ASSERT_GT(first, 0);

    // Replacing the fixture's window destroys the old one, so Tick and UntilSearched would now act
    // on the reopened window.
    const QByteArray bytes = SavedGameBytes(w, QDateTime::currentDateTime());
    window = std::make_unique<TFDuplic>(nullptr, QStringLiteral(LUDORINE_TEST_DICTIONARY));
    window->StopTicks();
    std::istringstream in(bytes.toStdString());
    savefile::TypedReader reader(in);
    // The header's kind must be read first; this leaves the reader where LoadGame expects the game
    // body.
    ASSERT_TRUE(ReadSavedGameKind(reader).has_value());
    ASSERT_TRUE(window->LoadGame(reader, QStringLiteral("/tmp/propositions.Ldr")));
    // Called again after loading so the test still drives every tick, whatever LoadGame started.
    window->StopTicks();
    const duplicate::DuplicateGame &game = window->Game();
    EXPECT_EQ(game.Player(1).Current.Score, first);
    EXPECT_EQ(game.Player(2).Current.Score, second);
    // The higher proposal is the top; on a tie player 2, who validated last, is expected.
    EXPECT_EQ(game.TopPlayer(), first > second ? 1 : 2);

    // Validate keeps only the top move, yet each player is credited his own proposal: with 20 and
    // 6, the history gets 20 and the totals are 20 and 6.
    window->Validate();
    EXPECT_EQ(game.Player(1).Info.Score, first);
    EXPECT_EQ(game.Player(2).Info.Score, second);
    ASSERT_EQ(game.History().size(), 1u);
    EXPECT_EQ(game.History()[0]->Score, std::max(first, second));
}

TEST_F(DuplicateWindowTest, AComputersProposalLeavesTheHumansTypingAlone)
{
    // A human against a level-5 computer.
    TFDuplic &w = Start({0, 5}, 0, 52);
    ASSERT_TRUE(UntilSearched());
    const QString word = BestWordAcrossTheCentre(w.Game());
    ASSERT_GE(word.size(), 2);
    const boardgame_ui::BoardGeometry g = w.Board()->Geometry();
    // A click on square (8, 8) places the cursor, and the two typed letters go down from there.
    QTest::mouseClick(w.Board(), Qt::LeftButton, Qt::NoModifier, g.SquareRect(8, 8).center());
    QTest::keyClicks(w.Board(), word.left(2));
    // Kept so the draw panel's letters can be compared once the computer has proposed.
    const std::string shownDraw = w.Game().DrawShown();
    // Up to 20 ticks for the computer's proposal.
    ASSERT_TRUE(RunUntil([&] { return w.Game().Player(2).Current.IsPlayed(); }, 20));

    // The game and the screen still show what the human typed.
    for (int col : {8, 9}) {
        // Column 8 holds word[0] and column 9 word[1]; state 0 marks a proposed, unplayed letter.
        EXPECT_EQ(w.Game().SquareAt(col, 8).SquareState, 0) << col;
        EXPECT_EQ(w.Board()->Board().At(col, 8).letter, word[col - 8].toLatin1()) << col;
    }
    EXPECT_EQ(w.Game().DrawShown(), shownDraw);
    // And the next letter goes on with his word.
    if (word.size() > 2) {
        QTest::keyClicks(w.Board(), word.mid(2, 1));
        // The third typed letter extends player 1's word to three letters.
        EXPECT_EQ(FromCodePage(w.Game().Player(1).Current.Word), word.left(3));
    }
}

TEST_F(DuplicateWindowTest, TheTableStaysWhereItWasScrolledWhileTheComputersPropose)
{
    // Forty level-2 computers, enough rows for the table to scroll.
    std::vector<int> levels(40, 2);
    TFDuplic &w = Start(levels, 0, 53);
    QScrollBar *bar = w.Players()->Table->verticalScrollBar();
    // Three draws add enough past rows for a scroll range; then the current draw's search must
    // finish.
    ASSERT_TRUE(RunUntil([&] { return w.Game().DrawNumber() >= 3; }, 200));
    ASSERT_TRUE(UntilSearched());
    // Lets the table lay out, so the scroll bar gets its range before it is read.
    QApplication::processEvents();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    // Four ticks of proposals refill rows; the bar must stay at the bottom.
    Tick(4);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(DuplicateWindowTest, ARedealAndANewGameDropTheOldProposals)
{
    TFDuplic &w = Start({0}, 0, 54);
    ASSERT_TRUE(UntilSearched());
    const QString word = BestWordAcrossTheCentre(w.Game());
    w.Players()->Input->SetFields({QStringLiteral("H"), QStringLiteral("8"), word});
    w.Players()->Input->BT_ok->click();
    ASSERT_TRUE(w.Game().Player(1).Current.IsValid());

    // Changing the letters resets player 1's current row, so a proposal made on the old letters
    // can't be validated against the new ones.
    w.Mchanger()->trigger();
    const duplicate::PlayerRow &row = w.Game().Player(1).Current;
    EXPECT_FALSE(row.IsPlayed());
    EXPECT_TRUE(row.Word.empty());
    EXPECT_EQ(row.Score, 0);
    // An empty row shows "?" as its move.
    EXPECT_EQ(FromCodePage(row.MoveText()), QStringLiteral("?"));

    ASSERT_TRUE(UntilSearched());
    w.ShowProposals();
    ASSERT_TRUE(w.Proposals()->isVisible());
    // No to the save question, so the new game starts without a save dialog.
    dialogs->answers = {Answer::No}; // not saved
    w.MnouvellePartie()->trigger();
    EXPECT_EQ(dialogs->Texts(QStringLiteral("question")).size(), 1);
    EXPECT_FALSE(w.Proposals()->isVisible());
    EXPECT_EQ(w.Proposals()->List->count(), 0);
    // One tick runs the configuration and then deals the new game's first draw.
    Tick(); // the configuration, then the first deal of the new game
    EXPECT_EQ(w.Game().DrawNumber(), 1);
    EXPECT_FALSE(w.Proposals()->isVisible());
}
