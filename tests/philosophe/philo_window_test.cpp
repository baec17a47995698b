// SPDX-License-Identifier: GPL-3.0-or-later
// The Philosophe window played as a user plays it: typing on the board,
// clicking its button, the setter's panels, whole games of computers, save
// and reopen, the exports and the printed page; and the window on a display
// without OpenGL.
#include "philo_window_fixture.h"

#include <algorithm>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextStream>
#include <QTreeWidget>

#include "wordgames/philosophe/philo_history_panel.h"
#include "wordgames/philosophe/philo_mark_panel.h"
#include "wordgames/philosophe/philo_proposals_panel.h"
#include "wordgames/philosophe/philo_word_panel.h"

// True while the JvChoix_mot panel, with its word field and button, is visible; the tests use it
// to know the window waits for a word to be typed there, at the start of a round or when a hidden
// word must be revealed.
bool PhiloWindowTest::WordPanelShown() const
{
    return window->JvChoix_mot->isVisible();
}

namespace {
// The first point of the view where the pick finds `name`.
QPoint PointOf(scene3d::SceneView &view, const QString &name)
{
    // Scans the view on a 6-pixel grid from (4, 4), row by row, so the first hit is the top-most,
    // then left-most grid point; anything narrower than 6 pixels can fall between grid points.
    // Callers check x >= 0, since (-1, -1) means the name was never picked.
    for (int y = 4; y < view.height(); y += 6)
        for (int x = 4; x < view.width(); x += 6)
            if (view.Pick(QPoint(x, y)) == name)
                return QPoint(x, y);
    return QPoint(-1, -1);
}

// Keeps the text before the first space, so "MARDI xyz" gives "MARDI"; with no space, find returns
// npos and substr keeps the whole string.
std::string Letters(const std::string &word)
{
    return word.substr(0, word.find(' '));
}
} // namespace

TEST_F(PhiloWindowTest, AHumanFindsTheWordWithTheKeyboardAndTheBoardsButton)
{
    // One flag per player: a single player here, who types on the board.
    Start({false});
    philosophe::PhiloGame &game = window->Game();
    // Etat 2 is also what the window reaches again when the next round starts, at the end of this
    // test.
    ASSERT_EQ(game.Etat, 2);
    const std::string secret = game.MotSecret;
    ASSERT_EQ(secret.size(), 5u);
    EXPECT_TRUE(window->mprop->isEnabled());

    // A proposal of an empty slot is not taken.
    QTest::keyClicks(window.get(), "ab");
    // Two letters leave the other three slots empty: Return takes no proposal, and the cursor
    // stays after the second letter, at 3.
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_FALSE(game.Coups[1].Joue);
    EXPECT_EQ(game.PosCurseur, 3);

    // The first proposal must not be the secret, or the round would end at once: DAMES, or RAMES
    // when DAMES is the secret.
    const std::string first = secret == "DAMES" ? "RAMES" : "DAMES";
    QTest::keyClick(window.get(), Qt::Key_Home);
    // Home puts the cursor back on the first slot so the five letters overwrite "ab"; they are
    // typed in lower case and stored in upper case, as the comparison below shows.
    QTest::keyClicks(window.get(), QString::fromLatin1(first.c_str()).toLower());
    QTest::keyClick(window.get(), Qt::Key_Return);
    ASSERT_TRUE(game.Coups[1].Joue);
    EXPECT_EQ(Letters(game.Coups[1].Mot), first);
    // The expected mark comes from the game's own NoteMot on five letters, then is turned into
    // text the way the board shows it.
    const philosophe::Mark mark = philosophe::NoteMot(secret, first, 5, true);
    EXPECT_EQ(game.Coups[1].Note, philosophe::NoteText(mark, true));
    // Waiting for step 0 lets the window finish handling the proposal before the next input; the
    // result of the wait is not checked.
    RunUntil([&] { return game.Etape == 0; });
    window_tests::SaveScreenshot(Frame(), QStringLiteral("philosophe_first_proposal"));

    // "Proposer un coup" lists words that agree with the mark.
    window->mprop->trigger();
    ASSERT_TRUE(window->JvProp->isVisible());
    ASSERT_GT(window->JvProp->LB_prop->count(), 0);
    // Each listed word, taken as the secret, gives the first proposal the same mark the real
    // secret did, so nothing the player has seen rules it out.
    for (int i = 0; i < window->JvProp->LB_prop->count(); ++i) {
        const std::string word = window->JvProp->LB_prop->item(i)->text().toStdString();
        EXPECT_EQ(philosophe::NoteMot(word, first, 5, true), mark) << word;
    }

    // The hidden word typed, then validated by a click on the board's button.
    QTest::keyClick(window.get(), Qt::Key_Home);
    QTest::keyClicks(window.get(), QString::fromLatin1(secret.c_str()));
    // Renders a frame so the pick sees the scene with the new letters and the button where it now
    // stands.
    Frame();
    const QPoint button = PointOf(*window->View, QStringLiteral("bouton"));
    ASSERT_GE(button.x(), 0) << "the button is not on the view";
    // Clicking the button must take the proposal just as Return does: Coups[1] then holds the
    // secret.
    QTest::mouseClick(window->View, Qt::LeftButton, Qt::NoModifier, button);
    EXPECT_EQ(Letters(game.Coups[1].Mot), secret);
    // Etat 9 with step 1 is where a found word leads; the score of 11 and the history tree's
    // single item with two children are the exact results expected of this round.
    ASSERT_TRUE(RunUntil([&] { return game.Etat == 9 && game.Etape == 1; }));
    EXPECT_EQ(window->Config().Players[1].Score, 11);
    EXPECT_EQ(window->Jvhisto->Tree->topLevelItemCount(), 1);
    EXPECT_EQ(window->Jvhisto->Tree->topLevelItem(0)->childCount(), 2);
    window_tests::SaveScreenshot(Frame(), QStringLiteral("philosophe_found"));

    // A key starts the next round.
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_EQ(game.Etape, 9);
    ASSERT_TRUE(RunUntil([&] { return game.Etat == 2 && game.Etape == 0; }));
    EXPECT_FALSE(game.Coups[1].Joue);
}

TEST_F(PhiloWindowTest, TheWholeBoardIsInViewAtAnySizeAndWithEachSidePanelOpen)
{
    Start({false});
    // Picked along the view's border, only the wood around the board is
    // hit: the board, its slots and its rows lie inside the view.
    const auto boardOnBorder = [this] {
        // Renders first so the picks see the layout after the last resize or panel change.
        Frame();
        scene3d::SceneView &view = *window->View;
        const int w = view.width(), h = view.height();
        std::vector<QPoint> border;
        for (int x = 1; x < w - 1; x += 3) {
            border.push_back({x, 1});
            border.push_back({x, h - 2});
        }
        for (int y = 1; y < h - 1; y += 3) {
            border.push_back({1, y});
            border.push_back({w - 2, y});
        }
        for (const QPoint &p : border)
            if (const QString hit = view.Pick(p); !hit.isEmpty() && hit != QStringLiteral("Fond"))
                return QStringLiteral("%1 at %2, %3 of %4 x %5").arg(hit).arg(p.x()).arg(p.y()).arg(w).arg(h);
        return QString();
    };
    // The small size first, then each side panel opened in turn, then a large size with both
    // panels open.
    window->resize(480, 400);
    EXPECT_EQ(boardOnBorder(), QString()) << "480 x 400";
    window_tests::SaveScreenshot(*window, QStringLiteral("philosophe_480x400"));
    window->mprop->trigger();
    ASSERT_TRUE(window->JvProp->isVisible());
    EXPECT_EQ(boardOnBorder(), QString()) << "with the proposals";
    window_tests::SaveScreenshot(*window, QStringLiteral("philosophe_480x400_proposals"));
    window->Mhisto->trigger();
    ASSERT_TRUE(window->Jvhisto->isVisible());
    EXPECT_EQ(boardOnBorder(), QString()) << "with the proposals and the history";
    window_tests::SaveScreenshot(*window, QStringLiteral("philosophe_480x400_both_panels"));
    window->resize(1000, 700);
    EXPECT_EQ(boardOnBorder(), QString()) << "1000 x 700 with both panels";
    window_tests::SaveScreenshot(*window, QStringLiteral("philosophe_1000x700_both_panels"));
}

TEST_F(PhiloWindowTest, TheOtherPlayersScoresAreReadableOnScreenAndOnPaper)
{
    // Two players: player 1 plays, player 2 waits, and both names must show.
    Start({false, false});
    ASSERT_EQ(window->Config().CurrentPlayer, 1);
    // Bright letters on the dark wood, where the second player's line stands
    // (the names keep 220 pixels from the right edge, 40 pixels a line).
    const auto brightLetters = [](const QImage &picture, int line) {
        // The names' column starts 220 pixels from the right edge, kept between 5 and 400: 900
        // pixels wide gives 680, clamped to 400; 300 wide gives 80.
        const int left = std::clamp(picture.width() - 220, 5, 400);
        int bright = 0;
        for (int y = 10 + 40 * (line - 1); y < 34 + 40 * (line - 1) && y < picture.height(); ++y)
            for (int x = left; x < picture.width(); ++x)
                bright += qGray(picture.pixel(x, y)) > 150;
        return bright;
    };
    const QImage screen = Frame();
    EXPECT_GT(brightLetters(screen, 1), 40);
    EXPECT_GT(brightLetters(screen, 2), 40) << "the player who waits";
    // The printed picture is rendered apart from the screen, so the waiting player's line is
    // checked there as well.
    const QImage printed = window->ScenePicture();
    EXPECT_GT(brightLetters(printed, 2), 40) << "the player who waits, printed";
    window_tests::SaveScreenshot(printed, QStringLiteral("philosophe_two_players"));
}

TEST_F(PhiloWindowTest, TheComputerFindsTheWordTheHumanTyped)
{
    Start({true, false});
    ASSERT_TRUE(WordPanelShown());
    // Proposals stay disabled while the word panel waits for the setter's word.
    EXPECT_FALSE(window->mprop->isEnabled());
    QLineEdit *edit = window->JvChoix_mot->Edit_mot;
    edit->clear();
    QTest::keyClicks(edit, "mardi");
    // Letters typed in the field come out in upper case.
    EXPECT_EQ(edit->text(), QStringLiteral("MARDI"));
    window_tests::SaveScreenshot(*window, QStringLiteral("philosophe_setter_panel"));
    window->JvChoix_mot->Btn_mot->click();
    EXPECT_FALSE(WordPanelShown());
    philosophe::PhiloGame &game = window->Game();
    // The proposals then run on ticks alone until the round is won.
    ASSERT_TRUE(RunUntil([&] { return game.Etat == 9 && game.Etape == 1; }));
    EXPECT_EQ(Letters(game.Coups[1].Mot), "MARDI");
    EXPECT_GT(window->Config().Players[1].Score, 0);
    // No dialog showed up that the scripted dialogs did not expect.
    EXPECT_TRUE(dialogs->unexpected.isEmpty());
}

TEST_F(PhiloWindowTest, WrongMarksOfAHiddenWordAreReportedWhenItIsRevealed)
{
    Start({true, false});
    // The setter may keep the word secret: the panel says how.
    EXPECT_TRUE(window->JvChoix_mot->Hint->isVisible());
    QLineEdit *edit = window->JvChoix_mot->Edit_mot;
    // Five stars, one per letter, keep the word hidden: the window then shows JvReponse for each
    // proposal to be marked by hand.
    edit->setText(QStringLiteral("*****"));
    window->JvChoix_mot->Btn_mot->click();
    philosophe::PhiloGame &game = window->Game();
    EXPECT_TRUE(game.HiddenWord());
    int marked = 0;
    // Polled until Etat 3 with the word panel back; each time the marks panel is open its lists
    // are checked, a screenshot is kept the first time, and the answer is sent.
    ASSERT_TRUE(RunUntil([&] {
        if (window->JvReponse->isVisible()) {
            // Six entries, the first of them 0, as the click's comment says.
            EXPECT_EQ(window->JvReponse->CB_bp->count(), 6);
            EXPECT_TRUE(window->JvReponse->CB_mp->isEnabled());
            if (marked++ == 0)
                window_tests::SaveScreenshot(*window, QStringLiteral("philosophe_marks_panel"));
            window->JvReponse->Btn_rep->click(); // 0 and 0, as the lists start
        }
        return game.Etat == 3 && WordPanelShown();
    }));
    EXPECT_GT(marked, 0);
    // Revealing the word, keeping it secret is no longer an answer.
    EXPECT_FALSE(window->JvChoix_mot->Hint->isVisible());
    edit->setText(QStringLiteral("MARDI"));
    // Every proposal got 0 and 0, so revealing MARDI shows wrong marks: exactly one message,
    // headed by a move number.
    window->JvChoix_mot->Btn_mot->click();
    const QStringList messages = dialogs->Texts(QStringLiteral("message"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Erreur coup n° "))) << messages[0].toStdString();
    ASSERT_TRUE(RunUntil([&] { return game.Etat == 9 && game.Etape == 1; }));
    EXPECT_EQ(window->Config().Players[1].Score, 13);
}

TEST_F(PhiloWindowTest, ComputersPlayToTheEndWithoutInput)
{
    // The option is set before Start, which builds the game from the configuration.
    configure = [](TFconfig &config) { config.Options.ed_philo_par1 = QStringLiteral("2"); };
    Start({true, true, true});
    // Up to 40000 ms of ticks for three computers to play the whole game.
    ASSERT_TRUE(RunUntil([this] { return window->GameOver; }, 40000));
    // Six rounds are played, and each is listed in the history tree.
    EXPECT_EQ(window->Game().Manches.size(), 6u);
    EXPECT_EQ(window->Jvhisto->Tree->topLevelItemCount(), 6);
    EXPECT_FALSE(window->mprop->isEnabled());
    window->Ticks()->fire();
    // The computers' words are drawn at random: the game may end in a tie.
    const int winner = window->Game().Winner();
    const auto &players = window->Config().Players;
    const int best = players[std::size_t(winner)].Score;
    // Counts players 1 to PlayerCount, index 0 left out, that share the winner's score; more than
    // one is a tie, whose text is checked only by its start.
    const auto leaders =
        std::count_if(players.begin() + 1, players.begin() + 1 + window->Config().PlayerCount,
                      [&](const auto &p) { return p.Score == best; });
    if (leaders > 1)
        EXPECT_TRUE(
            window->Game().StatusText(false, false).startsWith(QStringLiteral("Partie terminée. Égalité")))
            << window->Game().StatusText(false, false).toStdString();
    else
        EXPECT_EQ(window->Game().StatusText(false, false),
                  QStringLiteral("Partie terminée. Victoire de « %1 » avec %2 points.")
                      .arg(players[std::size_t(winner)].Name)
                      .arg(best));
    // "Nouvelle partie" goes through the settings again and plays.
    window->MnouvellePartie->trigger();
    EXPECT_FALSE(window->GameOver);
    ASSERT_TRUE(RunUntil([this] { return window->Game().Etat == 2; }));
    EXPECT_TRUE(window->Game().Manches.empty());
}

TEST_F(PhiloWindowTest, ARoundSavedAndReopenedGoesOnAsItWas)
{
    Start({false, true});
    philosophe::PhiloGame &game = window->Game();
    // The human proposes LUNDI, then starts typing "ma", so the half-typed proposal and its cursor
    // must come back after reopening.
    QTest::keyClicks(window.get(), "lundi");
    QTest::keyClick(window.get(), Qt::Key_Return);
    RunUntil([&] { return game.Etape == 0; });
    QTest::keyClicks(window.get(), "ma");
    // Another window, reopened from this game; every field compared below must match.
    const auto back = Reopened();
    philosophe::PhiloGame &loaded = back->Game();
    EXPECT_EQ(loaded.MotSecret, game.MotSecret);
    EXPECT_EQ(loaded.Proposition, game.Proposition);
    EXPECT_EQ(loaded.PosCurseur, game.PosCurseur);
    EXPECT_EQ(loaded.Etat, game.Etat);
    for (int n = 1; n <= philosophe::kEntries; ++n)
        EXPECT_EQ(loaded.Coups[n].Mot, game.Coups[n].Mot);
    EXPECT_EQ(loaded.Candidats.PossibleCount(), game.Candidats.PossibleCount());
    EXPECT_EQ(back->Config().PlayerCount, 2);
    // A game just opened counts as unmodified.
    EXPECT_FALSE(back->Modified);
    EXPECT_TRUE(back->mprop->isEnabled());

    // Text export: the settings lines, then the rounds.
    QString text;
    QTextStream out(&text);
    // The export writes the settings lines first; player 1's line must read with a score of 0.
    window->ExportText(out);
    EXPECT_TRUE(text.contains(QStringLiteral("1 %1 : 0").arg(window->Config().Players[1].Name)))
        << text.toStdString();

    // The printed page holds the rendered board.
    const QByteArray pdf = window_tests::PrintToPdf(*window, settings.Path(QStringLiteral("philosophe.pdf")));
    // A floor of 5000 bytes stands for the board being drawn into the page.
    EXPECT_GT(pdf.size(), 5000);
    const QImage picture = window->ScenePicture();
    ASSERT_FALSE(picture.isNull());
    // The picture is in device pixels: a 600 x 400 view at a ratio of 2 gives 1200 x 800.
    EXPECT_EQ(picture.size(), window->View->size() * window->View->devicePixelRatio());
}

TEST_F(PhiloWindowTest, TheSettersPanelComesBackWithAReopenedGame)
{
    Start({true, false});
    ASSERT_TRUE(WordPanelShown());
    const auto back = Reopened();
    // The reopened window must be shown for the panel's isVisible to be true.
    back->show();
    EXPECT_TRUE(back->JvChoix_mot->isVisible());
    back->JvChoix_mot->Edit_mot->setText(QStringLiteral("RAMES"));
    back->JvChoix_mot->Btn_mot->click();
    // Ticks are fired by hand on the reopened window, for up to 5000 ms, until the round is won.
    ASSERT_TRUE(window_tests::FireTicksUntil(
        *back, [&] { return back->Game().Etat == 9 && back->Game().Etape == 1; }, 5000));
    EXPECT_EQ(Letters(back->Game().Coups[1].Mot), "RAMES");
}

// On a display without OpenGL the window says why and closes.
TEST(PhiloWithoutOpenGL, TheWindowSaysSoAndCloses)
{
    // Only runs where OpenGL is missing.
    if (scene3d::OpenGLAvailable())
        GTEST_SKIP() << "this display has OpenGL";
    TempSettings settings;
    ScriptedDialogsScope dialogs;
    // Building the window is enough: it shows one message naming OpenGL and leaves View null.
    TFPhilo window(nullptr, QStringLiteral(LUDORINE_TEST_DICTIONARY));
    const QStringList messages = dialogs->Texts(QStringLiteral("message"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("OpenGL")));
    EXPECT_EQ(window.View, nullptr);
    // Ticks may be null here, hence the check before isActive.
    EXPECT_FALSE(window.Ticks() && window.Ticks()->isActive());
}
