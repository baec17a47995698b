// SPDX-License-Identifier: GPL-3.0-or-later
// TFrech driven through its controls on a small dictionary.
#include "dico_window_fixture.h"
#include "dictionary/windows/word_search_window.h"
#include "framework/widgets/help_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

namespace {
// Each test gets a fresh TFrech opened on the fixture's dictionary file dicoPath and shown, so
// that typed keys and mouse clicks reach its controls.
class WordSearchWindow : public DicoWindowTest {
protected:
    void SetUp() override
    {
        DicoWindowTest::SetUp();
        window = std::make_unique<TFrech>(dicoPath);
        window->show();
    }

    // Types a criterion, picks a mode and clicks "Chercher".
    void SearchFor(const QString &typed, int mode = 0)
    {
        // The mode is chosen before typing; the tests below show index 1 giving anagrams and index
        // 2 giving words composed from the letters.
        window->CB_mode_rech->setCurrentIndex(mode);
        // Cleared first so the typed criterion does not add to the normalised one the previous
        // search left in the field.
        window->E_critere->clear();
        TypeText(window->E_critere, typed);
        QTest::mouseClick(window->Btn_search, Qt::LeftButton);
    }

    // Reads the result list top to bottom, so comparisons check the order of the words as well as
    // the words themselves.
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < window->Grid->count(); ++row)
            rows << window->Grid->item(row)->text();
        return rows;
    }

    std::unique_ptr<TFrech> window;
};
} // namespace

TEST_F(WordSearchWindow, CriterionIsShownInCapitalsThenNormalised)
{
    TypeText(window->E_critere, QStringLiteral("ch?t"));
    EXPECT_EQ(window->E_critere->text(), QStringLiteral("CH?T"));
    QTest::keyClick(window->E_critere, Qt::Key_Return); // "Chercher" is the default button
    EXPECT_EQ(window->E_critere->text(), QStringLiteral("CH*T"));
    EXPECT_EQ(window->E_critere->selectedText(), QStringLiteral("CH*T"));
    EXPECT_EQ(Rows(), QStringList{"CHATS"});
    EXPECT_EQ(window->Label1->text(), QStringLiteral("1"));

    // A joker at the end lets the words of the criterion's length in; accents are jokers.
    SearchFor(QStringLiteral("ch?"));
    EXPECT_EQ(Rows(), (QStringList{"CHAT", "CHATS", "CHAUD", "CHIEN"}));
    // Each accented letter becomes a joker, so "été" is searched as "*T*"; both hits have T as
    // their second letter.
    SearchFor(QStringLiteral("été"));
    EXPECT_EQ(window->E_critere->text(), QStringLiteral("*T*"));
    EXPECT_EQ(Rows(), (QStringList{"ETE", "STAR"}));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(WordSearchWindow, TooManyJokersAndNoLetterAreRefusedAndClearTheList)
{
    SearchFor(QStringLiteral("ch"));
    EXPECT_TRUE(window->BitBt_copy->isEnabled());

    // Four jokers are one over the limit: the criterion is still normalised, but the list, the
    // count and the copy button are all reset.
    SearchFor(QStringLiteral("????"));
    EXPECT_EQ(Messages(), QStringList{"Pas plus de trois jokers SVP !"});
    EXPECT_EQ(window->E_critere->text(), QStringLiteral("****"));
    EXPECT_EQ(window->Grid->count(), 0);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("0"));
    EXPECT_FALSE(window->BitBt_copy->isEnabled());

    // Three jokers pass the joker limit but leave no letter, so this search and the empty one each
    // add the second message.
    SearchFor(QStringLiteral("???"));
    SearchFor(QString());
    EXPECT_EQ(Messages(), (QStringList{"Pas plus de trois jokers SVP !",
                                       "Il faudrait au moins une lettre significative !",
                                       "Il faudrait au moins une lettre significative !"}));
    EXPECT_EQ(dialogs->asked.back().title, QString()); // the program's title
}

TEST_F(WordSearchWindow, AnagramsAndComposedWords)
{
    // Anagrams of "tra" use all three letters and come back in alphabetical order.
    SearchFor(QStringLiteral("tra"), 1);
    EXPECT_EQ(Rows(), (QStringList{"ART", "RAT", "TAR"}));
    // A lower-case letter is the one the joker stands for; the longest words come first, then by
    // character code, so "ArTS" (A) precedes "STAr" (S), which precedes "rATS" (lower-case r).
    SearchFor(QStringLiteral("sta?"), 2);
    EXPECT_EQ(Rows(), (QStringList{"ArTS", "STAr", "rATS", "ArT", "TAr", "rAT", "AS", "AT", "SA", "TA"}));
    EXPECT_EQ(window->Label1->text(), QStringLiteral("10"));

    // A single letter gives nothing in these two modes.
    for (int mode : {1, 2}) {
        SearchFor(QStringLiteral("a"), mode);
        EXPECT_EQ(window->Grid->count(), 0);
        EXPECT_EQ(window->Label1->text(), QStringLiteral("0"));
        EXPECT_FALSE(window->BitBt_copy->isEnabled());
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(WordSearchWindow, CopyPutsTheWordsOnTheClipboardOnePerLine)
{
    EXPECT_FALSE(window->BitBt_copy->isEnabled());
    // A search that finds words is what enables the copy button, which starts out disabled.
    SearchFor(QStringLiteral("ch"));
    QTest::mouseClick(window->BitBt_copy, Qt::LeftButton);
    // The lines are joined by CR LF, with no separator after the last word.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("CHAT\r\nCHATS\r\nCHAUD\r\nCHIEN"));
}

TEST_F(WordSearchWindow, FirstModeEachTimeShownAndHelpTopic)
{
    // Mode 2 is chosen and the window hidden and shown again; showing resets the mode to the first
    // one.
    window->CB_mode_rech->setCurrentIndex(2);
    window->hide();
    window->show();
    EXPECT_EQ(window->CB_mode_rech->currentIndex(), 0);
    EXPECT_EQ(window->CB_mode_rech->count(), 3);
    EXPECT_EQ(window->CB_mode_rech->itemText(2), QStringLiteral("Mots composés avec les lettres"));
    QTest::mouseClick(window->Btn_help, Qt::LeftButton);
    auto *help = qobject_cast<HelpWindow *>(QApplication::activeWindow());
    // The active window may not be the help window, so the top-level widgets are scanned and any
    // HelpWindow found among them is used.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *candidate = qobject_cast<HelpWindow *>(top))
            help = candidate;
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("Recherche.htm"));
    EXPECT_TRUE(help->Browser()->toPlainText().contains(QStringLiteral("Mots composés avec les lettres")));
    help->close();
}

TEST_F(WordSearchWindow, Screenshot)
{
    window->resize(520, 480);
    SearchFor(QStringLiteral("sta?"), 2);
    SaveScreenshot(*window, QStringLiteral("word_search"));
}
