// SPDX-License-Identifier: GPL-3.0-or-later
// The Configuration dialog: the player table edited with the keyboard, the
// player count, the option pages and their rules, OK and Cancel.
#include "framework/widgets/config_dialog.h"
#include "framework/widgets/player_table.h"
#include "support/temp_settings.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {
// Pending events are processed first, so that an editor opened by a key press exists before the
// cell widget at the current index is read.
QWidget *Editor(PlayerTable *table)
{
    QApplication::processEvents();
    return table->indexWidget(table->currentIndex());
}

// A key on an editor, then the moves it asked for.
void Key(QWidget *editor, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Events are processed after the key, so any commit or move to another cell has happened
    // before the caller checks.
    QTest::keyClick(editor, key, modifiers);
    QApplication::processEvents();
}

void StartEdit(PlayerTable *table, int row, int column)
{
    table->setFocus();
    // F2 starts editing the current cell, so that cell must be set and the table focused first.
    table->setCurrentCell(row, column);
    QTest::keyClick(table->viewport(), Qt::Key_F2);
    QApplication::processEvents();
}

QString StoredCount(const TFconfig &config)
{
    // Reads the player count saved under this configuration's group. It comes back empty when
    // nothing was stored.
    auto store = GameSettings::OpenStore();
    return store->value(config.StoreGroup() + QStringLiteral("/nombro")).toString();
}

void Screenshot(QWidget &widget, const QString &name)
{
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    widget.grab().save(QStringLiteral(SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
}
} // namespace

TEST(ConfigDialog, PlayerTableIsEditedInPlaceWithEnterUpAndDown)
{
    TempSettings temp;
    TFconfig config;
    config.SetupForGame(GameKindCode::Scrabble, nullptr);
    config.show();
    // Index 2 of the count list means three players, since the table's row count follows it: 2 + 1
    // = 3.
    config.PlayerCountList->setCurrentIndex(2);
    ASSERT_EQ(config.Table->rowCount(), 3);

    StartEdit(config.Table, 0, 0);
    auto *name = qobject_cast<QLineEdit *>(Editor(config.Table));
    ASSERT_TRUE(name);
    // Rows start at 0 while players start at 1, so row 0 edits `Players[1]`.
    EXPECT_EQ(name->text(), QStringLiteral("Albane"));
    QTest::keyClicks(name, QStringLiteral("Zora"));
    // Return commits the name to player 1 and opens the editor on the next row's name.
    Key(name, Qt::Key_Return);
    EXPECT_EQ(config.Players[1].Name, QStringLiteral("Zora"));
    // Enter went on to the next row's name.
    name = qobject_cast<QLineEdit *>(Editor(config.Table));
    ASSERT_TRUE(name);
    EXPECT_EQ(config.Table->currentRow(), 1);
    QTest::keyClicks(name, QStringLiteral("Yann"));
    // Down commits "Yann" to player 2 (row 1) and moves to row 2.
    Key(name, Qt::Key_Down);
    EXPECT_EQ(config.Players[2].Name, QStringLiteral("Yann"));
    name = qobject_cast<QLineEdit *>(Editor(config.Table));
    ASSERT_TRUE(name);
    // Up with nothing typed moves back to row 1 and leaves player 3's name as it was.
    Key(name, Qt::Key_Up);
    EXPECT_EQ(config.Table->currentRow(), 1);
    EXPECT_EQ(config.Players[3].Name, QStringLiteral("Cyrielle")); // unchanged
    // Escape leaves the edit without taking the text.
    name = qobject_cast<QLineEdit *>(Editor(config.Table));
    ASSERT_TRUE(name);
    name->setText(QStringLiteral("Personne"));
    // After Escape, player 2 still has the name committed earlier, not "Personne".
    Key(name, Qt::Key_Escape);
    EXPECT_EQ(config.Players[2].Name, QStringLiteral("Yann"));

    // The kind column: a list of the kinds preselecting the level.
    StartEdit(config.Table, 1, 1);
    auto *kind = qobject_cast<QComboBox *>(Editor(config.Table));
    ASSERT_TRUE(kind);
    // Six kinds: the combo index is the level, so index 5 is level 5 for player 2.
    EXPECT_EQ(kind->count(), 6);
    EXPECT_EQ(kind->currentIndex(), 5); // Bertin, level 5
    kind->setCurrentIndex(2);
    // Up commits index 2 as level 2, rewrites the cell text and moves to row 0. The new editor
    // there shows player 1's current kind, index 0.
    Key(kind, Qt::Key_Up);
    EXPECT_EQ(config.Players[2].Level, 2);
    EXPECT_EQ(config.Table->item(1, 1)->text(), QStringLiteral("Ordinateur niveau 2"));
    EXPECT_EQ(config.Table->currentRow(), 0);
    kind = qobject_cast<QComboBox *>(Editor(config.Table));
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->currentIndex(), 0);
    kind->setCurrentIndex(1);
    // OK with the list still open takes its value.
    QTest::mouseClick(config.OkButton, Qt::LeftButton);
    EXPECT_EQ(config.Players[1].Level, 1);
    EXPECT_TRUE(config.AllComputers == false);
    EXPECT_EQ(config.PlayerCount, 3);
    // The stored count has two digits: 3 is saved as "03".
    EXPECT_EQ(StoredCount(config), QStringLiteral("03"));
}

TEST(ConfigDialog, CancelAppliesTheEditedPlayersButDoesNotStore)
{
    TempSettings temp;
    TFconfig config;
    config.SetupForGame(GameKindCode::Duplicate, nullptr);
    config.Players[1].Score = 40;
    config.show();
    // Showing the dialog resets the score set just before it from 40 to 0.
    EXPECT_EQ(config.Players[1].Score, 0); // showing clears the scores
    // Index 3 gives four players, and the fourth row shows its default name.
    config.PlayerCountList->setCurrentIndex(3);
    EXPECT_EQ(config.Table->rowCount(), 4);
    EXPECT_EQ(config.Table->item(3, 0)->text(), QStringLiteral("Dorian"));
    config.Players[4].Name = QStringLiteral("Denise");
    config.ddlb_vari_duplic->setCurrentIndex(1);
    config.CurrentPlayer = 3;
    // After Cancel the count, the edited option and the players stay applied, while the current
    // player goes back to 1.
    QTest::mouseClick(config.CancelButton, Qt::LeftButton);
    EXPECT_EQ(config.result(), QDialog::Rejected);
    EXPECT_EQ(config.PlayerCount, 4);
    EXPECT_EQ(config.CurrentPlayer, 1);
    EXPECT_EQ(config.Options.ddlb_vari_duplic, 1);
    // Nothing was written to the store, so a new dialog for the same game starts again from two
    // players.
    EXPECT_EQ(StoredCount(config), QString());

    TFconfig again;
    again.SetupForGame(GameKindCode::Duplicate, nullptr);
    EXPECT_EQ(again.PlayerCount, 2);
}

TEST(ConfigDialog, EndOfGameButtonsAndNumberFields)
{
    TempSettings temp;
    TFconfig config;
    config.SetupForGame(GameKindCode::Hangman, nullptr);
    config.show();
    EXPECT_TRUE(config.ed_pendu_par1->isEnabled());
    EXPECT_FALSE(config.ed_pendu_par2->isEnabled());
    // Each end-of-game button enables only its own number field.
    config.Rbtn_pendu_fin2->click();
    EXPECT_FALSE(config.ed_pendu_par1->isEnabled());
    EXPECT_TRUE(config.ed_pendu_par2->isEnabled());

    // Text that is not a number, zero and a negative number are each replaced by "10" once editing
    // finishes.
    for (const QString &text : {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("-4")}) {
        config.ed_pendu_par2->setText(text);
        emit config.ed_pendu_par2->editingFinished();
        EXPECT_EQ(config.ed_pendu_par2->text(), QStringLiteral("10")) << text.toStdString();
    }
    config.ed_pendu_par2->setText(QStringLiteral("75"));
    emit config.ed_pendu_par2->editingFinished();
    EXPECT_EQ(config.ed_pendu_par2->text(), QStringLiteral("75"));
    // Index 0 of the tries list shows "7" and gives 7 tries after OK.
    config.CB_pendu_essai->setCurrentIndex(0);
    QTest::mouseClick(config.OkButton, Qt::LeftButton);
    EXPECT_FALSE(config.Options.Rbtn_pendu_fin1);
    EXPECT_EQ(config.Options.ed_pendu_par2, QStringLiteral("75"));
    EXPECT_EQ(config.Options.PenduTries(), 7);

    // A new dialog reads the stored choice back: the second button, its field enabled with "75",
    // and "7" tries.
    TFconfig again;
    again.SetupForGame(GameKindCode::Hangman, nullptr);
    again.show();
    EXPECT_TRUE(again.Rbtn_pendu_fin2->isChecked());
    EXPECT_TRUE(again.ed_pendu_par2->isEnabled());
    EXPECT_EQ(again.ed_pendu_par2->text(), QStringLiteral("75"));
    EXPECT_EQ(again.CB_pendu_essai->currentText(), QStringLiteral("7"));
}

TEST(ConfigDialog, EachGameShowsThePlayersPageAndItsOwnPage)
{
    TempSettings temp;
    struct Expected {
        GameKindCode kind;
        const char *caption;
        const char *page;
    } const games[] = {
        {GameKindCode::Hangman, "Pendu", "PagePendu"},
        {GameKindCode::Avaleur, "Avaleur", "PageAvaleur"},
        {GameKindCode::Scrabble, "Scrabble libre", "PageScrabble"},
        {GameKindCode::Duplicate, "Scrabble duplicate", "PageDuplicate"},
        {GameKindCode::KeyWord, "KeyWord", "PageScrabble"},
        {GameKindCode::Wordy, "Wordy", "PageScrabble"},
        {GameKindCode::TopWord, "TopWord", "PageTopWord"},
        {GameKindCode::Philosophe, "Philosophe", "PagePhilo"},
    };
    for (const Expected &game : games) {
        const int kind = ToInt(game.kind);
        SCOPED_TRACE(game.caption);
        TFconfig config;
        config.SetupForGame(game.kind, nullptr);
        ASSERT_EQ(config.Pages->count(), 2);
        EXPECT_EQ(config.Pages->tabText(0), QStringLiteral("Joueurs"));
        EXPECT_EQ(config.Pages->tabText(1), QString::fromUtf8(game.caption));
        EXPECT_EQ(config.Pages->widget(1)->objectName(), QString::fromLatin1(game.page));
        // The count list has one entry per possible player count up to the game's maximum, and it
        // can't be changed for Avaleur.
        EXPECT_EQ(config.PlayerCountList->count(), config.MostPlayers);
        EXPECT_EQ(config.PlayerCountList->isEnabled(), game.kind != GameKindCode::Avaleur);
        config.show();
        Screenshot(config, QStringLiteral("config_%1_joueurs").arg(kind));
        config.Pages->setCurrentIndex(1);
        Screenshot(config, QStringLiteral("config_%1_options").arg(kind));
        // The dialog is closed before the next game's dialog is built.
        config.reject();
    }
}

TEST(ConfigDialog, SpeedBarCaptionFollowsItsValue)
{
    TempSettings temp;
    TFconfig config;
    config.SetupForGame(GameKindCode::Avaleur, nullptr);
    config.show();
    EXPECT_EQ(config.VitesseBox->title(), QStringLiteral("Vitesse : 50 %"));
    config.Vitesse_bar->setFocus();
    // PageUp raises the speed by 5 points, from 50 to 55, and the box title follows.
    QTest::keyClick(config.Vitesse_bar, Qt::Key_PageUp);
    EXPECT_EQ(config.VitesseBox->title(), QStringLiteral("Vitesse : 55 %"));
    config.reject();
    // The speed stays in the options even though the dialog was rejected.
    EXPECT_EQ(config.Options.Vitesse_bar, 55);
    EXPECT_EQ(config.PlayerCount, 1);
}

TEST(ConfigDialog, EveryOptionPageIsOwnedByTheDialogAndOnlyTheGamesPageShows)
{
    TempSettings settings;
    // `QPointer`s become null when their page is deleted, so the loop after the scope can tell
    // whether each page died with its dialog.
    QList<QPointer<QWidget>> pages;
    {
        TFconfig config;
        config.SetupForGame(GameKindCode::Scrabble, nullptr);
        pages = {config.PagePendu,     config.PageAvaleur, config.PageScrabble,
                 config.PageDuplicate, config.PageTopWord, config.PagePhilo};
        config.show();
        config.Pages->setCurrentIndex(1);
        QApplication::processEvents();
        for (const QPointer<QWidget> &page : pages) {
            ASSERT_FALSE(page.isNull());
            // All six pages are children of the dialog, but only the Scrabble page is visible on
            // the options tab.
            EXPECT_TRUE(config.isAncestorOf(page)) << page->objectName().toStdString();
            EXPECT_EQ(page->isVisible(), page == config.PageScrabble) << page->objectName().toStdString();
        }
        // Another game's page comes and goes without leaving the dialog.
        config.SetupForGame(GameKindCode::Hangman, nullptr);
        EXPECT_TRUE(config.isAncestorOf(config.PageScrabble));
        EXPECT_EQ(config.Pages->count(), 2);
    }
    for (const QPointer<QWidget> &page : pages)
        EXPECT_TRUE(page.isNull()) << "a page outlived its dialog";
}

TEST(ConfigDialog, TheCommonWordsBoxOfHangmanIsPhilosophesToo)
{
    TempSettings temp;
    TFconfig pendu;
    pendu.SetupForGame(GameKindCode::Hangman, nullptr);
    pendu.show();
    ASSERT_NE(pendu.CB_pendu_courants, nullptr);
    EXPECT_EQ(pendu.CB_pendu_courants->text(), QString::fromUtf8("Mots à trouver : mots courants"));
    EXPECT_TRUE(pendu.CB_pendu_courants->isChecked());
    // Unchecked in Hangman and confirmed with OK, the common-words option becomes false.
    pendu.CB_pendu_courants->setChecked(false);
    QTest::mouseClick(pendu.OkButton, Qt::LeftButton);
    EXPECT_FALSE(pendu.Options.commonWords);

    TFconfig philo;
    philo.SetupForGame(GameKindCode::Philosophe, nullptr);
    philo.show();
    // Philosophe's box shows the value Hangman stored, unchecked.
    EXPECT_FALSE(philo.CB_philo_courants->isChecked());
    philo.CB_philo_courants->setChecked(true);
    auto *tabs = philo.findChild<QTabWidget *>();
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(tabs->count() - 1);
    EXPECT_TRUE(philo.CB_philo_courants->isVisibleTo(&philo));
    Screenshot(philo, QStringLiteral("config_philo_common_words"));
    QTest::mouseClick(philo.OkButton, Qt::LeftButton);
    // Checking Philosophe's box sets the same `commonWords` option, which a new Hangman dialog
    // then reads as true.
    EXPECT_TRUE(philo.Options.commonWords);

    TFconfig back;
    back.SetupForGame(GameKindCode::Hangman, nullptr);
    EXPECT_TRUE(back.Options.commonWords);
}
