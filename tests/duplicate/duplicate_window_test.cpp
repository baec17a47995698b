// SPDX-License-Identifier: GPL-3.0-or-later
// The Duplicate window played through its panels, menu and ticks: whole
// games of computers in every variant, humans proposing in the fields and by
// typing on the board, the pass question, "Changer les lettres...", the
// messages of "Ok", and a game saved and reopened.
#include "duplicate_window_fixture.h"
#include "window_test_support.h"

#include "boardgames/duplicate/duplicate_bag_panel.h"
#include "boardgames/duplicate/duplicate_draw_panel.h"
#include "boardgames/duplicate/duplicate_input_panel.h"
#include "boardgames/duplicate/duplicate_player_table.h"
#include "boardgames/duplicate/duplicate_players_panel.h"
#include "boardgames/family/window/board_view.h"
#include "dictionary/dictionary.h"
#include "framework/core/code_page_text.h"
#include "framework/core/dialog_service.h"
#include "framework/savefile/typed_stream.h"
#include "framework/widgets/game_file.h"
#include "framework/widgets/painter_page_canvas.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <sstream>

using window_tests::SaveScreenshot;

namespace {

// The best word candidate of the draw without a joker, as the fields take it.
struct Typed {
    // The two coordinates are the tokens of the move's notation, and the word is as typed; move is
    // null when no candidate fits.
    QString coord1, coord2, word;
    const boardgame::Tcoup *move = nullptr;
};

// Takes the first placement, in the game's order, whose word has no letter in 'a'..'z' and whose
// notation splits into exactly two parts.
Typed BestPlainCandidate(const duplicate::DuplicateGame &game)
{
    for (const boardgame::Tcoup &move : game.Candidates()) {
        if (!move.IsPlacement())
            continue;
        if (std::any_of(move.Word.begin(), move.Word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            continue;
        // A notation such as "H 8" splits into {"H", "8"}, the two coordinate fields.
        const QStringList notation = FromCodePage(move.Notation()).split(QLatin1Char(' '));
        if (notation.size() != 2)
            continue;
        return {notation[0], notation[1], FromCodePage(move.Word), &move};
    }
    // A null move tells the caller that no candidate fits.
    return {};
}

// Adds every row's score; the tests compare this with the player's total.
int Sum(const std::vector<duplicate::PlayerRow> &rows)
{
    int sum = 0;
    for (const duplicate::PlayerRow &row : rows)
        sum += row.Score;
    return sum;
}

} // namespace

TEST_F(DuplicateWindowTest, FourComputersPlayToTheEndInEveryVariant)
{
    // Each variant gets a fresh window from Start, seeded 40 to 43.
    for (int variant = 0; variant <= 3; ++variant) {
        SCOPED_TRACE(variant);
        // Clears the dialogs recorded for the previous variant, so the message count below covers
        // this game alone.
        dialogs->asked.clear();
        TFDuplic &w = Start({5, 4, 3, 1}, variant, 40 + std::uint64_t(variant));
        // Variant 1 deals eight letters, the others seven.
        ASSERT_EQ(w.Game().DrawSize(), variant == 1 ? 8 : 7);
        // Up to 5000 ticks for four computers to finish the game.
        ASSERT_TRUE(RunUntil([&] { return w.GameOver; }, 5000));
        const duplicate::DuplicateGame &game = w.Game();
        ASSERT_GT(game.History().size(), 5u);
        // One history line per kept move; the bag panel has a line per draw.
        EXPECT_EQ(w.HistoryPanel()->List->count(), int(game.History().size()));
        EXPECT_EQ(w.BagPanel()->Draws->count(), int(game.DrawLines().size()));
        int top = 0;
        for (const auto &move : game.History())
            top += move->Score;
        EXPECT_EQ(game.TopTotal(), top);
        // Each player's total is his rows' sum, and is the settings' score.
        for (int p = 1; p <= 4; ++p) {
            EXPECT_EQ(game.Player(p).Info.Score, Sum(game.Player(p).Past)) << p;
            // The configuration's stored score follows the game's total.
            EXPECT_EQ(w.Config().Players[p].Score, game.Player(p).Info.Score) << p;
        }
        // The end is announced once, with the winner.
        EXPECT_EQ(dialogs->Texts(QStringLiteral("message")), QStringList{w.VictoryText()});
        EXPECT_TRUE(w.VictoryText().startsWith(QStringLiteral("Partie terminée. Victoire de « ")));
        // Further ticks after the end must not announce it again.
        Tick(3);
        EXPECT_EQ(dialogs->Texts(QStringLiteral("message")).size(), 1);
        // Ok stays disabled once the game is over.
        EXPECT_FALSE(w.Players()->Input->BT_ok->isEnabled());
        if (variant == 0)
            SaveScreenshot(w, QStringLiteral("duplicate_end"));
    }
}

TEST_F(DuplicateWindowTest, TwoHumansProposeInTheFieldsAndOnTheBoardAndTheBestIsKept)
{
    // Two humans, variant 0 and seed 1 by default.
    TFDuplic &w = Start({0, 0});
    ASSERT_TRUE(UntilSearched());
    const Typed best = BestPlainCandidate(w.Game());
    ASSERT_NE(best.move, nullptr);

    // Player 1 types the best move in the fields and presses Ok.
    duplicate_ui::DuplicateInputPanel *input = w.Players()->Input;
    // Focus goes to the first field, then each field gets its keys, as a user would type them.
    input->Coord1->setFocus();
    QTest::keyClicks(input->Coord1, best.coord1);
    QTest::keyClicks(input->Coord2, best.coord2);
    QTest::keyClicks(input->Mot, best.word);
    EXPECT_TRUE(w.Game().Player(1).Current.IsValid()) << "validated quietly while typing";
    QTest::mouseClick(input->BT_ok, Qt::LeftButton);
    // After Ok the row carries the candidate's own score and is marked as the top, since it is the
    // best candidate.
    EXPECT_EQ(w.Game().Player(1).Current.Score, best.move->Score);
    EXPECT_TRUE(w.Game().Player(1).Current.IsTop);

    // Player 2 types the same word straight on the board, across the centre:
    // one letter alone runs across, the cursor moving on after each.
    input->Numero->clear();
    QTest::keyClicks(input->Numero, QStringLiteral("2"));
    ASSERT_EQ(w.Game().ActivePlayer(), 2);
    EXPECT_TRUE(input->Coord1->text().isEmpty()) << "player 2 has not proposed yet";
    const boardgame_ui::BoardGeometry g = w.Board()->Geometry();
    // A click on the centre gives a cursor, and each letter then goes one square further across.
    QTest::mouseClick(w.Board(), Qt::LeftButton, Qt::NoModifier, g.SquareRect(8, 8).center());
    ASSERT_TRUE(w.Game().Cursor().has_value());
    for (const QChar letter : best.word)
        QTest::keyClicks(w.Board(), QString(letter));
    const duplicate::PlayerRow &second = w.Game().Player(2).Current;
    EXPECT_EQ(FromCodePage(second.Word), best.word);
    // The fields now show player 2's proposal, read back from the board.
    EXPECT_EQ(input->Coord1->text(), QStringLiteral("H"));
    EXPECT_EQ(input->Coord2->text(), QStringLiteral("8"));
    EXPECT_EQ(input->Mot->text(), best.word);
    EXPECT_TRUE(second.IsValid());
    EXPECT_EQ(w.Board()->Board().At(8, 8).state, 0) << "the proposal shows on the board";

    // Valider: the best proposal goes on the board (on a tie, the one
    // validated last) and each scores his own.
    const int draw = w.Game().DrawNumber();
    const int top = w.Game().TopPlayer();
    ASSERT_TRUE(top == 1 || top == 2);
    // Indexed by player number, with slot 0 unused.
    const int scores[] = {0, w.Game().Player(1).Current.Score, w.Game().Player(2).Current.Score};
    // Equal scores go to player 2, who validated last.
    EXPECT_EQ(top, scores[2] >= scores[1] ? 2 : 1);
    QTest::mouseClick(input->BT_valider, Qt::LeftButton);
    // Valider moves on to the next draw and keeps exactly one move.
    ASSERT_EQ(w.Game().DrawNumber(), draw + 1);
    ASSERT_EQ(w.Game().History().size(), 1u);
    const boardgame::Tcoup &kept = *w.Game().History()[0];
    EXPECT_EQ(kept.Player, top);
    EXPECT_EQ(kept.Score, scores[top]);
    EXPECT_EQ(w.Game().Player(1).Info.Score, scores[1]);
    EXPECT_EQ(w.Game().Player(2).Info.Score, scores[2]);
    EXPECT_TRUE(w.Game().SquareAt(kept.Col, kept.Row).IsPlayed());
    // State 1 marks a played letter, unlike the 0 of a proposal.
    EXPECT_EQ(w.Board()->Board().At(kept.Col, kept.Row).state, 1);
    EXPECT_EQ(w.HistoryPanel()->List->count(), 1);
    EXPECT_TRUE(input->Mot->text().isEmpty()) << "the fields are cleared for the next draw";
    EXPECT_TRUE(w.Modified);
    SaveScreenshot(w, QStringLiteral("duplicate_humans"));
}

TEST_F(DuplicateWindowTest, AHumanWhoDidNotPlayIsAskedWhetherHePasses)
{
    // A human against a level-3 computer.
    TFDuplic &w = Start({0, 3});
    ASSERT_TRUE(UntilSearched());
    // The result is not asserted: the pass question is asked whether or not the computer has
    // proposed.
    RunUntil([&] { return w.Game().Player(2).Current.IsPlayed(); }, 20);
    const int draw = w.Game().DrawNumber();
    // No to the pass question.
    dialogs->answers = {Answer::No};
    w.Players()->Input->BT_valider->click();
    EXPECT_EQ(
        dialogs->Texts(QStringLiteral("question")),
        QStringList{
            QStringLiteral("Le joueur 1 (%1) passe son tour ?").arg(FromCodePage(w.Game().PlayerName(1)))});
    EXPECT_EQ(w.Game().DrawNumber(), draw) << "No leaves the turn open";
    dialogs->answers = {Answer::Yes};
    w.Players()->Input->BT_valider->click();
    EXPECT_EQ(w.Game().DrawNumber(), draw + 1);
    // A pass leaves a row of score 0 in the human's past rows.
    EXPECT_EQ(w.Game().Player(1).Past.front().Score, 0);
}

TEST_F(DuplicateWindowTest, ChangingTheLettersKeepsTheDrawNumberAndOkReportsErrors)
{
    TFDuplic &w = Start({0});
    ASSERT_TRUE(UntilSearched());
    const int draw = w.Game().DrawNumber();
    const int bag = w.Game().BagTotal();
    // New letters for the same turn: the draw number and the bag's total stay, and the draw panel
    // shows the letters now dealt.
    w.Mchanger()->trigger();
    EXPECT_EQ(w.Game().DrawNumber(), draw);
    EXPECT_EQ(w.Game().BagTotal(), bag);
    EXPECT_EQ(w.DrawPanel()->Tiles->Draw(), FromCodePage(w.Game().DrawShown()));
    ASSERT_TRUE(UntilSearched()) << "the new draw is searched again";

    // Coordinates off the board, then a word away from the centre.
    duplicate_ui::DuplicateInputPanel *input = w.Players()->Input;
    // Column Z and row 99 lie off the board.
    input->SetFields({QStringLiteral("Z"), QStringLiteral("99"), QStringLiteral("MOT")});
    input->BT_ok->click();
    // A1 is on the board, but the first move must cover the centre, so two letters of the draw
    // placed there are refused.
    input->SetFields({QStringLiteral("A"), QStringLiteral("1"), FromCodePage(w.Game().Draw().substr(0, 2))});
    input->BT_ok->click();
    const QStringList messages = dialogs->Texts(QStringLiteral("message"));
    // One message per refused Ok, in the order they were pressed.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], QStringLiteral("Les coordonnées indiquées pour ce coup ne sont pas valides."));
    EXPECT_EQ(messages[1],
              QStringLiteral("Une des lettres du premier mot placé doit recouvrir la case centrale."));
    EXPECT_FALSE(w.Game().Player(1).Current.IsValid());
}

TEST_F(DuplicateWindowTest, SavedMidGameReopensWithItsBoardRowsAndHistory)
{
    // A human, a level-5 and a level-2 computer in variant 2, seeded from 9.
    TFDuplic &w = Start({0, 5, 2}, 2, 9);
    // Three draws: the human passes, the computers play.
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(UntilSearched());
        RunUntil([&] { return w.Game().Player(3).Current.IsPlayed(); }, 20);
        // Yes lets the human pass at each of the three turns.
        dialogs->answers = {Answer::Yes};
        w.Validate();
    }
    // Three validations lead from the first draw to the fourth.
    ASSERT_EQ(w.Game().DrawNumber(), 4);
    const QByteArray bytes = SavedGameBytes(w, QDateTime::currentDateTime());

    auto again = std::make_unique<TFDuplic>(nullptr, QStringLiteral(LUDORINE_TEST_DICTIONARY));
    again->StopTicks();
    std::istringstream in(bytes.toStdString());
    savefile::TypedReader reader(in);
    ASSERT_TRUE(ReadSavedGameKind(reader).has_value());
    // The path only names the file; the game is read from the stream.
    ASSERT_TRUE(again->LoadGame(reader, QStringLiteral("/tmp/duplicate.Ldr")));
    again->StopTicks();
    const duplicate::DuplicateGame &a = w.Game();
    const duplicate::DuplicateGame &b = again->Game();
    EXPECT_FALSE(again->PendingConfiguration()) << "a loaded game asks no configuration";
    EXPECT_EQ(b.DrawNumber(), a.DrawNumber());
    EXPECT_EQ(b.Bag(), a.Bag());
    EXPECT_EQ(b.Draw(), a.Draw());
    EXPECT_EQ(b.JokersLeft(), a.JokersLeft());
    EXPECT_EQ(b.TopTotal(), a.TopTotal());
    EXPECT_EQ(b.Variant(), a.Variant());
    ASSERT_EQ(b.History().size(), a.History().size());
    for (std::size_t i = 0; i < a.History().size(); ++i)
        EXPECT_EQ(b.History()[i]->Text(), a.History()[i]->Text());
    // Every square from 1 to 15 in both directions.
    for (int col = 1; col <= 15; ++col)
        for (int row = 1; row <= 15; ++row) {
            EXPECT_EQ(b.SquareAt(col, row).Letter, a.SquareAt(col, row).Letter);
            EXPECT_EQ(b.SquareAt(col, row).IsJoker, a.SquareAt(col, row).IsJoker);
        }
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(b.Player(p).Info.Score, a.Player(p).Info.Score);
        EXPECT_EQ(b.Player(p).Info.Level, a.Player(p).Info.Level);
        EXPECT_EQ(b.Player(p).Past.size(), a.Player(p).Past.size());
    }
    EXPECT_EQ(again->HistoryPanel()->List->count(), int(a.History().size()));
    EXPECT_EQ(again->BagPanel()->Draws->count(), int(a.DrawLines().size()));
    // The reopened game goes on: the search and the computers run again.
    for (int i = 0; i < 30 && !b.Player(3).Current.IsPlayed(); ++i)
        again->Ticks()->fire();
    EXPECT_TRUE(b.Player(2).Current.IsPlayed() && b.Player(3).Current.IsPlayed());
}

TEST_F(DuplicateWindowTest, FortyComputersFillTheTableThatScrolls)
{
    // Levels cycle from 1 to 5 across the 40 players.
    std::vector<int> levels(40);
    for (int i = 0; i < 40; ++i)
        levels[std::size_t(i)] = 1 + i % 5;
    TFDuplic &w = Start(levels, 0, 3);
    ASSERT_EQ(w.Game().PlayerCount(), 40);
    // Stops at the fourth draw, or sooner if the game ends.
    ASSERT_TRUE(RunUntil([&] { return w.Game().DrawNumber() >= 4 || w.GameOver; }, 400));
    duplicate_ui::DuplicatePlayerTable *table = w.Players()->Table;
    // At least four rows for each of the 40 players.
    EXPECT_GE(table->Model().rowCount(), 40 * 4);
    QApplication::processEvents();
    SaveScreenshot(w, QStringLiteral("duplicate_40_players"));
}

TEST_F(DuplicateWindowTest, ExportsAndThePrintedPageShowTheGame)
{
    // Two computers, which play on their own until two moves are kept.
    TFDuplic &w = Start({5, 3}, 0, 12);
    ASSERT_TRUE(RunUntil([&] { return w.Game().History().size() >= 2; }, 200));
    const boardgame::Tcoup &first = *w.Game().History()[0];

    // The text: the board, the history and each player's total and rows.
    const QString text = QString::fromUtf8(TextExportBytes(w, QDateTime::currentDateTime()));
    // The export ends its lines with CRLF.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // A line of five spaces and 30 underscores.
    EXPECT_TRUE(lines.contains(QStringLiteral("     ") + QString(30, QLatin1Char('_'))));
    for (int p = 1; p <= 2; ++p)
        EXPECT_TRUE(lines.contains(QStringLiteral("%1 : %2 pts.")
                                       .arg(FromCodePage(w.Game().PlayerName(p)))
                                       .arg(w.Game().Player(p).Info.Score)))
            << p;
    EXPECT_TRUE(text.contains(FromCodePage(first.Text())));
    // The kept moves are marked " (top).".
    EXPECT_TRUE(text.contains(QStringLiteral(" (top).")));
    // The last line but one is the program title.
    EXPECT_EQ(lines[lines.size() - 2], ProgramTitle());

    // The pictures: the board as drawn, labels included (the BMP exactly,
    // the JPEG near enough).
    const QImage board = w.Board()->Picture().convertToFormat(QImage::Format_RGB32);
    // Kind 1 is written as JPEG and kind 2 as BMP.
    for (int kind : {1, 2}) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        w.ExportPicture(buffer, kind);
        const QImage picture =
            QImage::fromData(buffer.data(), kind == 1 ? "JPG" : "BMP").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(picture.size(), board.size()) << kind;
        const QRect square = w.Board()->Geometry().SquareRect(first.Col, first.Row);
        // A point a fifth of the way into the square of the first kept move; the colour check
        // allows 24 of difference for the lossy JPEG.
        const QPoint inside(square.left() + square.width() / 5, square.top() + square.height() / 5);
        if (kind == 2) {
            EXPECT_EQ(picture, board);
        }
        EXPECT_NEAR(picture.pixelColor(inside).red(), board.pixelColor(inside).red(), 24);
        EXPECT_NEAR(picture.pixelColor(inside).green(), board.pixelColor(inside).green(), 24);
    }

    // The printed page, to a PDF file.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("duplicate.pdf"));
    const QByteArray content = window_tests::PrintToPdf(w, file);
    // Printing must not leave the game paused.
    EXPECT_FALSE(w.Paused);
    // A PDF file that holds at least one image.
    EXPECT_TRUE(content.startsWith("%PDF"));
    EXPECT_TRUE(content.contains("/Subtype /Image"));
}

TEST_F(DuplicateWindowTest, OkAsksToConfirmWordsMissingFromTheDictionary)
{
    TFDuplic &w = Start({0}, 0, 31);
    ASSERT_TRUE(UntilSearched());
    // Two letters of the draw that make no word, across the centre.
    const auto dico = TDictionnaire::Create(LUDORINE_TEST_DICTIONARY, 'R');
    const std::string draw = w.Game().Draw();
    std::string word;
    // The first ordered pair of two different positions, neither a joker, that the dictionary
    // lacks: a draw beginning "AB" tries "AB" first, then "A" with each later letter.
    for (std::size_t i = 0; i < draw.size() && word.empty(); ++i)
        for (std::size_t j = 0; j < draw.size() && word.empty(); ++j)
            if (i != j && draw[i] != '*' && draw[j] != '*' && !dico->Contains({draw[i], draw[j]}))
                word = {draw[i], draw[j]};
    ASSERT_FALSE(word.empty()) << draw;
    duplicate_ui::DuplicateInputPanel *input = w.Players()->Input;
    input->SetFields({QStringLiteral("H"), QStringLiteral("8"), FromCodePage(word)});

    // No to the question leaves the row invalid and reports nothing.
    dialogs->answers = {Answer::No};
    input->BT_ok->click();
    const QStringList asked = dialogs->Texts(QStringLiteral("question"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0],
              QStringLiteral("Le(s) mot(s) %1. ne figure(nt) pas dans le dictionnaire. Confirmez-vous "
                             "ce(s) mot(s) ?")
                  .arg(FromCodePage(word)));
    EXPECT_FALSE(w.Game().Player(1).Current.IsValid());
    EXPECT_TRUE(dialogs->Texts(QStringLiteral("message")).isEmpty())
        << "a missing word is asked, not reported";

    // Yes accepts the word, and the row is scored.
    dialogs->answers = {Answer::Yes};
    input->BT_ok->click();
    EXPECT_TRUE(w.Game().Player(1).Current.IsValid());
    EXPECT_GT(w.Game().Player(1).Current.Score, 0);
}
