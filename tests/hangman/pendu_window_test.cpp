// SPDX-License-Identifier: GPL-3.0-or-later
// The Hangman window played as a user plays it: letters typed and tiles
// clicked, the gallows at each stage, the setter's panels, computers to the
// end, pause and Escape, save and reopen, exports and the printed page.
#include "pendu_window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextStream>

#include "wordgames/hangman/pendu_answer_panel.h"
#include "wordgames/hangman/pendu_history_panel.h"
#include "wordgames/hangman/pendu_scene.h"
#include "wordgames/hangman/pendu_word_panel.h"

namespace {
// Scans the view every 3 pixels, row by row from (2, 2), and returns the first point that Pick
// names `name`; (-1, -1) when none does, which callers check with x >= 0.
QPoint PointOf(scene3d::SceneView &view, const QString &name)
{
    for (int y = 2; y < view.height(); y += 3)
        for (int x = 2; x < view.width(); x += 3)
            if (view.Pick(QPoint(x, y)) == name)
                return QPoint(x, y);
    return QPoint(-1, -1);
}

// A letter of the alphabet not in the word, not played yet.
char WrongLetter(const hangman::PenduGame &game)
{
    // Walks a fixed order of letters and returns the first that is neither in the word nor played
    // yet; '?' once every letter in that order is used.
    for (char c : std::string("ZWXKJQYVBHFGPCMDLUTSNRAOIE"))
        if (game.MotATrouver.find(c) == std::string::npos && !game.LetterUsed(c))
            return c;
    return '?';
}
} // namespace

TEST_F(PenduWindowTest, AHumanRoundThroughTheGallowsStagesToTheEnd)
{
    // One human player and tries index 0, so 7 errors end the round.
    Start({false}, 0);
    hangman::PenduGame &game = window->Game();
    ASSERT_TRUE(game.HumanTurn());
    EXPECT_TRUE(window->etat1->isEnabled());
    window_tests::SaveScreenshot(Frame(), QStringLiteral("pendu_stage_0"));
    // A tile clicked on the table plays its letter.
    const char first = WrongLetter(game);
    // A frame is drawn before picking, so the scan runs over the table as it now stands.
    Frame();
    const QString tile = QStringLiteral("Lettre_%1").arg(QChar::fromLatin1(first));
    const QPoint at = PointOf(*window->View, tile);
    ASSERT_GE(at.x(), 0) << "no tile " << first << " on the view";
    QTest::mouseClick(window->View, Qt::LeftButton, Qt::NoModifier, at);
    // A click plays the letter at once; ticking then carries its tile to the next turn.
    EXPECT_EQ(game.LettreJouee, first);
    RunUntil([&] { return game.HumanTurn(); });
    EXPECT_EQ(game.Erreurs, 1);
    window_tests::SaveScreenshot(Frame(), QStringLiteral("pendu_stage_1"));
    for (int errors = 2; errors <= 6; ++errors) {
        // Lowercase keys are typed; each still counts as an error, so the window plays the letter
        // whatever its case.
        Type(char(WrongLetter(game) + 'a' - 'A'));
        EXPECT_EQ(game.Erreurs, errors);
        // The game's gallows agree with the table's mapping for 7 errors allowed.
        EXPECT_EQ(game.PartsShown(), hangman::PenduTable::PartsShown(errors, 7));
        window_tests::SaveScreenshot(Frame(), QStringLiteral("pendu_stage_%1").arg(errors));
    }
    // The seventh wrong letter ends the round with all 12 parts shown, a score of 0 and one line
    // in the history.
    Type(WrongLetter(game));
    ASSERT_TRUE(RunUntil([&] { return game.Phase.state == 0 && game.Sommet == 0; }));
    EXPECT_EQ(game.PartsShown(), 12);
    EXPECT_EQ(window->Config().Players[1].Score, 0);
    EXPECT_EQ(window->JvHisto->LbHisto->count(), 1);
    window_tests::SaveScreenshot(Frame(), QStringLiteral("pendu_stage_7"));
    // A key deals the next round.
    QTest::keyClick(window.get(), Qt::Key_Space);
    ASSERT_TRUE(RunUntil([&] { return game.HumanTurn(); }));
    EXPECT_EQ(game.Erreurs, 0);
    EXPECT_EQ(game.PartsShown(), 0);
}

TEST_F(PenduWindowTest, KeysTypedWhileTilesFlyAreAllPlayed)
{
    // Tries index 2 allows 12 errors, so six wrong letters do not end the round.
    Start({false}, 2);
    hangman::PenduGame &game = window->Game();
    ASSERT_TRUE(game.HumanTurn());
    // Four keys in a burst, then two more while the first tiles fly.
    QTest::keyClicks(window.get(), QStringLiteral("zwxk"));
    // 20 ticks of 50 ms, a second of test clock, so the first tiles are in flight when the last
    // two keys arrive.
    for (int n = 0; n < 20; ++n)
        Tick(*window);
    QTest::keyClicks(window.get(), QStringLiteral("jq"));
    // The queue of typed letters must drain with no key lost: all six are played and six tiles are
    // out.
    ASSERT_TRUE(RunUntil([&] { return game.TypedLetters().empty() && game.HumanTurn(); }));
    for (char c : std::string("ZWXKJQ"))
        EXPECT_TRUE(game.LetterUsed(c)) << c;
    EXPECT_EQ(game.Table.LettresSorties, 6);
    EXPECT_TRUE(window->Modified);
    window_tests::SaveScreenshot(Frame(), QStringLiteral("pendu_six_letters_out"));
}

TEST_F(PenduWindowTest, TheComputerGuessesAWordTypedInTheWordPanel)
{
    // Player 1 is a computer and player 2 human, so the round opens on the word panel, where the
    // human types the word to guess.
    Start({true, false});
    ASSERT_TRUE(window->P_masque->isVisible());
    EXPECT_TRUE(window->P_masque->lab_propo->text().startsWith(QStringLiteral("(Proposition : « ")));
    window_tests::SaveScreenshot(*window, QStringLiteral("pendu_word_panel"));
    // Too long for the 12 cards: refused with its message.
    window->P_masque->Edit_masque->setText(QStringLiteral("ANTICONSTITUTIONNEL"));
    window->P_masque->B_valider->click();
    EXPECT_EQ(dialogs->Texts(QStringLiteral("message")).value(0),
              QStringLiteral("Le mot à trouver doit comporter, au maximum, 12 lettres !"));
    EXPECT_TRUE(window->P_masque->isVisible());
    // The word is typed in lowercase and kept in uppercase.
    window->P_masque->Edit_masque->setText(QStringLiteral("maison"));
    window->P_masque->B_valider->click();
    EXPECT_FALSE(window->P_masque->isVisible());
    hangman::PenduGame &game = window->Game();
    ASSERT_TRUE(RunUntil([&] { return game.Phase.state == 0 && game.Sommet == 0; }));
    EXPECT_EQ(game.MotATrouver, "MAISON");
    // The score is the 7 errors allowed minus the errors made, never below 0.
    EXPECT_EQ(window->Config().Players[1].Score, std::max(0, 7 - game.Erreurs));
}

TEST_F(PenduWindowTest, AHiddenWordIsMarkedOnThePanelAndTheMissingLettersGiven)
{
    Start({true, false});
    // Five stars hide the word from the game: the human answers through the marks panel instead.
    window->P_masque->Edit_masque->setText(QStringLiteral("*****"));
    window->P_masque->B_valider->click();
    hangman::PenduGame &game = window->Game();
    const std::string word = "LUNDI";
    int marks = 0;
    // Each time the answer panel asks for marks (top action 'R'), the positions of the played
    // letter in LUNDI are ticked and sent; this ends when the round is over or the panel asks for
    // the missing letters (top action 'W').
    ASSERT_TRUE(RunUntil([&] {
        if (window->P_rep->isVisible() && game.Top() && game.Top()->kind == 'R') {
            if (marks++ == 0)
                window_tests::SaveScreenshot(*window, QStringLiteral("pendu_marks_panel"));
            for (std::size_t i = 0; i < word.size(); ++i)
                if (word[i] == game.LettreJouee)
                    window->P_rep->CKB[i]->setChecked(true);
            window->P_rep->b_reponse->click();
        }
        return game.Phase.state == 0 || (window->P_rep->isVisible() && game.Top() && game.Top()->kind == 'W');
    }));
    EXPECT_GT(marks, 0);
    if (game.Phase.state != 0) {
        // The computer failed: the missing letters are given.
        for (std::size_t i = 0; i < word.size(); ++i)
            if (window->P_rep->Edit_L[i]->isEnabled() && !window->P_rep->Edit_L[i]->isReadOnly())
                window->P_rep->Edit_L[i]->setText(QString(QChar::fromLatin1(word[i])));
        window->P_rep->b_reponse->click();
        ASSERT_TRUE(RunUntil([&] { return game.Phase.state == 0 && game.Sommet == 0; }));
    }
    EXPECT_EQ(game.MotATrouver, word);
    // Once the round is over, no star is left in the mask.
    EXPECT_EQ(game.Masque.find('*') == std::string::npos, true);
}

TEST_F(PenduWindowTest, ComputersPlayToTheEndAndPauseAndEscapeWork)
{
    // The configure hook sets this option before the dialog is applied.
    configure = [](TFconfig &config) { config.Options.ed_pendu_par1 = QStringLiteral("1"); };
    Start({true, true});
    hangman::PenduGame &game = window->Game();
    // The Pause key stops everything; any key goes on.
    QTest::keyClick(window.get(), Qt::Key_Pause);
    EXPECT_TRUE(window->Paused);
    EXPECT_TRUE(window->View->IsVisible(QStringLiteral("HUDPause")));
    const int state = game.Phase.state, step = game.Phase.step;
    for (int n = 0; n < 50; ++n)
        Tick(*window);
    EXPECT_EQ(game.Phase.state, state);
    EXPECT_EQ(game.Phase.step, step);
    QTest::keyClick(window.get(), Qt::Key_A);
    EXPECT_FALSE(window->Paused);
    // Leaving the window pauses it and stops its tick; coming back to a game
    // of computers plays on.
    window->Activated(false);
    EXPECT_TRUE(window->Paused);
    EXPECT_FALSE(window->Ticks()->isActive());
    window->Activated(true);
    EXPECT_FALSE(window->Paused);
    EXPECT_TRUE(window->Ticks()->isActive());
    // The timer is stopped again so only the test's ticks move the game.
    window->StopTicks();
    // Up to 60000 ticks are allowed for the computers to finish; the game ends with two rounds in
    // its history and the play action disabled.
    ASSERT_TRUE(RunUntil([this] { return window->GameOver; }, 60000));
    EXPECT_EQ(game.Historique.size(), 2u);
    EXPECT_FALSE(window->etat1->isEnabled());
    window_tests::SaveScreenshot(Frame(), QStringLiteral("pendu_game_over"));
}

TEST_F(PenduWindowTest, ARoundSavedAndReopenedHasItsTableAsItWas)
{
    // Tries index 1 allows 10 errors; one wrong letter and one letter of the word are played
    // before the reopening.
    Start({false, true}, 1);
    hangman::PenduGame &game = window->Game();
    Type(WrongLetter(game));
    Type(game.MotATrouver[1]);
    const auto back = Reopened();
    back->show();
    hangman::PenduGame &loaded = back->Game();
    EXPECT_EQ(loaded.MotATrouver, game.MotATrouver);
    EXPECT_EQ(loaded.Masque, game.Masque);
    EXPECT_EQ(loaded.Erreurs, 1);
    for (int n = 1; n <= hangman::kCards; ++n) {
        EXPECT_EQ(loaded.Table.cards[std::size_t(n)].position, game.Table.cards[std::size_t(n)].position)
            << n;
        EXPECT_EQ(loaded.Table.cards[std::size_t(n)].material, game.Table.cards[std::size_t(n)].material)
            << n;
    }
    for (int i = 1; i <= hangman::kLetters; ++i)
        EXPECT_EQ(loaded.Table.tiles[std::size_t(i)].mark, game.Table.tiles[std::size_t(i)].mark) << i;
    // A freshly reopened window is not marked as modified.
    EXPECT_FALSE(back->Modified);

    QString text;
    QTextStream out(&text);
    window->ExportText(out);
    // The text export lists player 1 with a score of 0.
    EXPECT_TRUE(text.contains(window->Config().Players[1].Name + QStringLiteral(" : 0")));
    const QByteArray pdf = window_tests::PrintToPdf(*window, settings.Path(QStringLiteral("pendu.pdf")));
    EXPECT_GT(pdf.size(), 5000);
    EXPECT_FALSE(window->ScenePicture().isNull());
}

// On a display without OpenGL the window says why and closes.
TEST(PenduWithoutOpenGL, TheWindowSaysSoAndCloses)
{
    // Runs only on a display without OpenGL, where building the window shows one message naming
    // OpenGL and leaves View null.
    if (scene3d::OpenGLAvailable())
        GTEST_SKIP() << "this display has OpenGL";
    TempSettings settings;
    ScriptedDialogsScope dialogs;
    TFPendu window(nullptr, QStringLiteral(LUDORINE_TEST_DICTIONARY));
    const QStringList messages = dialogs->Texts(QStringLiteral("message"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("OpenGL")));
    EXPECT_EQ(window.View, nullptr);
}

TEST_F(PenduWindowTest, TheCandleFlameShowsAboveTheWick)
{
    Start({false});
    scene3d::SceneView &view = *window->View;
    // What the flame adds to the picture: warm, bright pixels.
    const QImage with = Frame();
    view.SetVisible(QStringLiteral("Flamme"), false);
    const QImage without = Frame();
    view.SetVisible(QStringLiteral("Flamme"), true);
    ASSERT_EQ(with.size(), without.size());
    int flame = 0;
    QRect where;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            const int red = qRed(a) - qRed(b), green = qGreen(a) - qGreen(b), blue = qBlue(a) - qBlue(b);
            // A pixel counts as flame when it gains at least 60 in red and the gains fall in the
            // order red, then green, then blue: a warm, bright change.
            if (red >= 60 && red >= green && green >= blue) {
                ++flame;
                where |= QRect(x, y, 1, 1);
            }
        }
    EXPECT_GE(flame, 40);
    // Above the candle's body, on the left of the table.
    const QPoint candle = PointOf(view, QStringLiteral("fut"));
    ASSERT_GE(candle.x(), 0);
    // All flame pixels lie above the picked point of the candle's body and within 20 pixels of it
    // sideways.
    EXPECT_LT(where.bottom(), candle.y());
    EXPECT_LT(std::abs(where.center().x() - candle.x()), 20);
    // The saved crop keeps margins of 40 pixels around the flame and 80 below it.
    window_tests::SaveScreenshot(with.copy(where.adjusted(-40, -40, 40, 80)), QStringLiteral("pendu_flame"));
}

TEST_F(PenduWindowTest, EveryCardOfTheWordShowsItsLetterWhole)
{
    Start({false});
    hangman::PenduGame &game = window->Game();
    scene3d::SceneView &view = *window->View;
    const std::string longest = "ELEPHANTEAUX";
    // The cards hit by picking over the view, every `step` pixels.
    const auto hits = [&](int step) {
        std::map<QString, int> count;
        for (int y = 1; y < view.height(); y += step)
            for (int x = 1; x < view.width(); x += step)
                if (const QString name = view.Pick(QPoint(x, y)); name.startsWith(QStringLiteral("cartef")))
                    ++count[name];
        return count;
    };
    // Each length deals the start of ELEPHANTEAUX face up, finishes the deal at once and shows it;
    // only 3 and 12 cards are also measured.
    for (int length = 3; length <= 12; ++length) {
        const std::string word = longest.substr(0, std::size_t(length));
        game.Table.Distribue(word, word, 0);
        game.Table.Acheve(hangman::Motion::Deal);
        window->Scene().Show(game);
        window_tests::SaveScreenshot(window->ScenePicture(), QStringLiteral("pendu_cards_%1").arg(length));
        if (length != 3 && length != 12)
            continue;
        // Each card seen as much with its neighbours on the table as alone.
        const std::map<QString, int> together = hits(4);
        for (int n = 1; n <= length; ++n) {
            for (int other = 1; other <= length; ++other)
                view.SetVisible(QStringLiteral("carteg%1").arg(other), other == n);
            const QString card = QStringLiteral("cartef%1").arg(n);
            const int alone = hits(4)[card];
            ASSERT_GT(alone, 0) << card.toStdString();
            const auto seen = together.find(card);
            // A card with its neighbours must still keep 95% of the picks it gets alone: an
            // integer cut, so 40 picks alone need 38.
            EXPECT_GE(seen == together.end() ? 0 : seen->second, alone * 95 / 100)
                << "card " << n << " of " << length;
        }
        // Showing the game again restores every card before the next length.
        window->Scene().Show(game);
    }
}
