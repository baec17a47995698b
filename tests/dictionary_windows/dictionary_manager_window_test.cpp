// SPDX-License-Identifier: GPL-3.0-or-later
// TTFDico driven through its pages with scripted answers.
#include "dico_window_fixture.h"
#include "dictionary/windows/dico_export_page.h"
#include "dictionary/windows/dico_import_page.h"
#include "dictionary/windows/dico_info_page.h"
#include "dictionary/windows/dico_maintenance_page.h"
#include "dictionary/windows/dico_session.h"
#include "dictionary/windows/dico_update_page.h"
#include "dictionary/windows/dictionary_manager_window.h"

#include <csignal>
#include <sys/resource.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using Words = std::vector<std::string>;

namespace {
const QString kCannotWrite = QStringLiteral("Impossible d'ouvrir le dictionnaire en écriture !");

// Builds on the fixture's sixteen-word dictionary and opens a TTFDico window on it; the helpers
// below drive the pages the way a user would, with each confirmation answered from the scripted
// dialog queue.
class DictionaryManager : public DicoWindowTest {
protected:
    void SetUp() override
    {
        DicoWindowTest::SetUp();
        // The window is made after the base SetUp, so it opens a file that already holds the
        // sixteen words.
        window = std::make_unique<TTFDico>(dicoPath);
        // The window is shown so that isVisible() on the buttons can be true and simulated clicks
        // have a visible target.
        window->show();
    }

    // These return references into the current window; tests that replace the window must call
    // them again rather than keep an old reference.
    DicoUpdatePage &Update() const { return *window->UpdatePage; }
    DicoExportPage &Export() const { return *window->ExportPage; }
    DicoImportPage &Import() const { return *window->ImportPage; }

    void Type(const QString &text)
    {
        // The field is cleared first so the typed text replaces the old word instead of adding to
        // it; key events go through the same input path as a user's typing.
        Update().Edit1->clear();
        TypeText(Update().Edit1, text);
    }
    void AddByHand(const QString &word, Answer answer)
    {
        // Add mode is selected first, so Btn_add is the visible button.
        Update().RB_add->click();
        Type(word);
        // The answer is queued before the click because the confirmation is asked while the click
        // is being handled; answers are used in the order they were pushed.
        dialogs->answers.push_back(answer);
        QTest::mouseClick(Update().Btn_add, Qt::LeftButton);
    }
    void RemoveByHand(const QString &word, Answer answer)
    {
        // Remove mode is selected so that the refusal and confirmation logic of deletion is the
        // one exercised.
        Update().RB_remove->click();
        Type(word);
        dialogs->answers.push_back(answer);
        Update().RemoveWord(); // also when the button is off, to meet the refusal
    }

    // The rows under one branch of the "Info" tree after showing the page.
    QStringList InfoRows(const QString &branch, int column = 0)
    {
        // Showing the Info page is what refreshes the tree, as the Info test relies on; the rows
        // are read while it is current.
        window->PageControl->setCurrentWidget(window->InfoPage);
        QStringList rows;
        QTreeWidget *tree = window->InfoPage->Tree;
        // Branches are matched by the text of their first column, and only the children of the
        // matching top-level items are collected.
        for (int top = 0; top < tree->topLevelItemCount(); ++top)
            if (tree->topLevelItem(top)->text(0) == branch)
                for (int child = 0; child < tree->topLevelItem(top)->childCount(); ++child)
                    rows << tree->topLevelItem(top)->child(child)->text(column);
        // The Update page is made current again, so later AddByHand and RemoveByHand calls act on
        // the page a user would see.
        window->PageControl->setCurrentWidget(window->UpdatePage);
        return rows;
    }

    // Sets the import file and prepares the list.
    void Prepare(const QString &path)
    {
        // Setting the path alone decides whether Btn_prepare is on; it stays off for a file that
        // does not exist.
        Import().Ed_fich_imp->setText(path);
        // An ASSERT in this void helper ends only the helper, so the calling test keeps running
        // and reports its own failures too.
        ASSERT_TRUE(Import().Btn_prepare->isEnabled());
        QTest::mouseClick(Import().Btn_prepare, Qt::LeftButton);
    }

    // Some tests assign a new window to reopen another file; the old window is destroyed by that
    // assignment.
    std::unique_ptr<TTFDico> window;
};
} // namespace

TEST_F(DictionaryManager, PagesAndTheHiddenMaintenancePage)
{
    // The Update page is expected to be current when the window opens.
    QTabWidget *pages = window->PageControl;
    EXPECT_EQ(pages->currentWidget(), window->UpdatePage);
    QStringList visible;
    for (int i = 0; i < pages->count(); ++i)
        if (pages->isTabVisible(i))
            visible << pages->tabText(i);
    EXPECT_EQ(visible, (QStringList{"Mise à jour", "Exports", "Import", "Info"}));
    // The maintenance page is still reachable from code (its commands are called in other tests)
    // even though its tab is hidden.
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(window->MaintenancePage)));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Dictionnaire"));
}

// Accented letters fold to their base letter, while Ô, the apostrophe, the blank and the digit are
// dropped: "l'été 2" gives LETE.
TEST_F(DictionaryManager, WordFieldFoldsAccentsAndButtonsFollowTheMode)
{
    Type(QStringLiteral("Élève"));
    EXPECT_EQ(Update().Edit1->text(), QStringLiteral("ELEVE"));
    Type(QStringLiteral("Côte"));
    EXPECT_EQ(Update().Edit1->text(), QStringLiteral("CTE"));
    Type(QStringLiteral("l'été 2"));
    EXPECT_EQ(Update().Edit1->text(), QStringLiteral("LETE"));

    // A single letter leaves Add visible but off, because a word needs at least two letters.
    Type(QStringLiteral("z"));
    EXPECT_TRUE(Update().Btn_add->isVisible());
    EXPECT_FALSE(Update().Btn_remove->isVisible());
    EXPECT_FALSE(Update().Btn_add->isEnabled());
    Type(QStringLiteral("zu"));
    EXPECT_TRUE(Update().Btn_add->isEnabled());

    // Remove mode swaps the two buttons, and Remove is on only while the field holds a stored
    // word.
    Update().RB_remove->click();
    EXPECT_FALSE(Update().Btn_add->isVisible());
    EXPECT_TRUE(Update().Btn_remove->isVisible());
    EXPECT_FALSE(Update().Btn_remove->isEnabled()); // ZU is no word
    Type(QStringLiteral("chat"));
    EXPECT_TRUE(Update().Btn_remove->isEnabled());
}

TEST_F(DictionaryManager, AddingAsksFirstAndMarksTheWordAsTheUsers)
{
    // A reader opened before the change, as a game window's would be.
    const auto gameReader = Open('R');
    // A No answer leaves the dictionary as it was.
    AddByHand(QStringLiteral("zou"), Answer::No);
    EXPECT_FALSE(Contains("ZOU"));
    AddByHand(QStringLiteral("zou"), Answer::Yes);
    // The reader opened before the addition sees the new word at its next call, without being
    // reopened.
    EXPECT_TRUE(gameReader->Contains("ZOU"));
    // UserWords collects the "$P$ " lines of the statistics, so only words marked as added by the
    // user appear here.
    EXPECT_EQ(UserWords(), Words{"ZOU"});
    // Two questions, one for each AddByHand; both have the same text, so only the first is
    // checked.
    ASSERT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[0].text, QStringLiteral("Confirmez-vous l'ajout de « ZOU » ?"));
    EXPECT_EQ(dialogs->asked[0].title, QStringLiteral("Dictionnaire"));
    // A successful addition shows a question and no message.
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(DictionaryManager, AddingRefusesBadLengthsAndKnownWords)
{
    // CHAT is already stored, so a message is shown and no question is asked, even though a Yes is
    // queued.
    AddByHand(QStringLiteral("chat"), Answer::Yes);
    // Thirty-one letters: the click reaches the command, which refuses the length itself.
    Update().Edit1->setText(QString(31, QLatin1Char('Z')));
    QTest::mouseClick(Update().Btn_add, Qt::LeftButton);
    // One letter turns the button off, so the command is called directly to check its own refusal.
    Update().Edit1->setText(QStringLiteral("Z"));
    EXPECT_FALSE(Update().Btn_add->isEnabled());
    Update().AddWord(); // Enter cannot reach it either; the command refuses on its own
    EXPECT_EQ(Messages(), (QStringList{"Le mot CHAT existe déjà !", "Longueur du mot incorrecte !",
                                       "Longueur du mot incorrecte !"}));
    // Every refusal happens before any question.
    EXPECT_TRUE(Questions().isEmpty());
    EXPECT_TRUE(UserWords().empty());

    // Thirty letters is the longest word accepted.
    AddByHand(QString(30, QLatin1Char('Z')), Answer::Yes);
    EXPECT_TRUE(Contains(std::string(30, 'Z')));
}

TEST_F(DictionaryManager, DeletingAsksFirstAndRefusesUnknownWords)
{
    RemoveByHand(QStringLiteral("chat"), Answer::No);
    EXPECT_TRUE(Contains("CHAT"));
    // Removing CHAT keeps CHATS, which runs through the same nodes.
    RemoveByHand(QStringLiteral("chat"), Answer::Yes);
    EXPECT_FALSE(Contains("CHAT"));
    EXPECT_TRUE(Contains("CHATS"));
    EXPECT_EQ(Questions(), (QStringList{"Confirmez-vous la suppression de « CHAT » ?",
                                        "Confirmez-vous la suppression de « CHAT » ?"}));
    // The field is looked at again: CHAT is gone, so "Supprimer" is off.
    EXPECT_FALSE(Update().Btn_remove->isEnabled());

    // No answer is left queued, so nothing could confirm a deletion by accident; the unknown word
    // is refused with a message.
    dialogs->answers.clear();
    Update().RemoveWord();
    EXPECT_EQ(Messages(), QStringList{"Le mot CHAT n'existe pas !"});
}

TEST_F(DictionaryManager, ADictionaryThatCannotBeWrittenChangesNothing)
{
    // The file has gone since the window opened: it must not be re-created empty.
    ASSERT_TRUE(QFile::remove(dicoPath));
    AddByHand(QStringLiteral("zou"), Answer::Yes);
    RemoveByHand(QStringLiteral("chat"), Answer::Yes);
    // Each of the two commands shows the refusal once; the queued answers are never used.
    EXPECT_EQ(Messages(), (QStringList{kCannotWrite, kCannotWrite}));
    EXPECT_FALSE(QFile::exists(dicoPath));

    const QString words = Write(QStringLiteral("mots.txt"), "zou");
    Import().Ed_fich_imp->setText(words);
    Import().lb_imp->addItem(QStringLiteral("ZOU")); // as if prepared before the file went
    Import().lb_imp->item(0)->setCheckState(Qt::Checked);
    // The import and the validation of user words each add one more refusal, four in all.
    Import().Import();
    window->MaintenancePage->ValidateUserWords();
    EXPECT_EQ(Messages(), (QStringList{kCannotWrite, kCannotWrite, kCannotWrite, kCannotWrite}));
    // Questions stays empty because the write check comes before any confirmation.
    EXPECT_TRUE(Questions().isEmpty());
    EXPECT_FALSE(QFile::exists(dicoPath));
}

TEST_F(DictionaryManager, ExportNeedsANameAndABoxThenWritesTheChosenWords)
{
    // Two user words, ZOU then BIDULE, for the export below.
    AddByHand(QStringLiteral("zou"), Answer::Yes);
    AddByHand(QStringLiteral("bidule"), Answer::Yes);
    window->PageControl->setCurrentWidget(window->ExportPage);
    // By default only the user's additions are exported.
    EXPECT_FALSE(Export().CB_origin->isChecked());
    EXPECT_TRUE(Export().CB_user->isChecked());
    // Btn_run needs both a target name and at least one ticked box; the bare name "a" keeps it off
    // while a full path in the temporary folder turns it on.
    EXPECT_FALSE(Export().Btn_run->isEnabled()); // no file name
    Export().Ed_fich->setText(QStringLiteral("a"));
    EXPECT_FALSE(Export().Btn_run->isEnabled());
    const QString target = Path(QStringLiteral("ajouts.txt"));
    Export().Ed_fich->setText(target);
    EXPECT_TRUE(Export().Btn_run->isEnabled());
    Export().CB_user->setChecked(false);
    EXPECT_FALSE(Export().Btn_run->isEnabled());
    Export().CB_user->setChecked(true);

    QTest::mouseClick(Export().Btn_run, Qt::LeftButton);
    // Words are written one per line with CRLF line ends.
    EXPECT_EQ(Read(target), QByteArray("ZOU\r\nBIDULE\r\n")); // in the order of the file
    EXPECT_EQ(Messages().last(), QStringLiteral("2 mots exportés dans le fichier %1.").arg(target));

    // An existing file is replaced only after a Yes.
    Export().CB_origin->setChecked(true);
    // The target now exists, so a question about replacing it is asked; No keeps the old contents.
    dialogs->answers.push_back(Answer::No);
    Export().Btn_run->click();
    EXPECT_EQ(Read(target), QByteArray("ZOU\r\nBIDULE\r\n"));
    dialogs->answers.push_back(Answer::Yes);
    Export().Btn_run->click();
    // Both boxes ticked: sixteen original words plus two additions give 18 lines.
    EXPECT_EQ(Read(target).count('\n'), 18);
    // mid(2) skips the two addition confirmations asked by AddByHand.
    EXPECT_EQ(Questions().mid(2),
              (QStringList{"Ecraser le fichier existant ?", "Ecraser le fichier existant ?"}));
}

TEST_F(DictionaryManager, ExportFailuresAreReportedAndNeverTouchTheDictionary)
{
    window->PageControl->setCurrentWidget(window->ExportPage);
    // The folders on this path do not exist, so the export cannot open the file.
    const QString nowhere = Path(QStringLiteral("no/such/folder/mots.txt"));
    Export().Ed_fich->setText(nowhere);
    Export().Btn_run->click();
    EXPECT_EQ(
        Messages(),
        QStringList{
            QStringLiteral("Impossible d'écrire sur le ficher %1. Procédure abandonnée.").arg(nowhere)});

    // The dictionary itself as the target: refused before any question.
    const QByteArray before = Read(dicoPath);
    // Naming the dictionary file itself as the target brings a second message, no question, and no
    // change to its bytes.
    Export().Ed_fich->setText(dicoPath);
    Export().Btn_run->click();
    EXPECT_EQ(Messages().size(), 2);
    EXPECT_TRUE(Questions().isEmpty());
    EXPECT_EQ(Read(dicoPath), before);
}

TEST_F(DictionaryManager, BrowsingGivesFullPathsWithTheTextExtension)
{
    // The working folder is changed so that names typed alone resolve into the temporary folder;
    // it is put back at the end.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    // The scripted file dialog returns these names in order: the first to the export browse, the
    // second to the import browse.
    dialogs->fileNames = {Path(QStringLiteral("liste")), Path(QStringLiteral("mots.lst"))};
    Export().Btn_browse->click();
    // A name with no extension gets .txt added, while the import keeps .lst as it was chosen.
    EXPECT_EQ(Export().Ed_fich->text(), Path(QStringLiteral("liste.txt")));
    Import().Btn_browse->click();
    EXPECT_EQ(Import().Ed_fich_imp->text(), Path(QStringLiteral("mots.lst")));
    // The first recorded ask is the filter string given to the file dialog.
    EXPECT_EQ(dialogs->asked[0].text,
              QStringLiteral("Fichiers texte (*.txt)|*.TXT|Tous les fichiers (*.*)|*.*"));

    // Leaving a field turns a name typed alone into a full path.
    window->PageControl->setCurrentWidget(window->ExportPage);
    Export().Ed_fich->setFocus();
    Export().Ed_fich->setText(QStringLiteral("court.txt"));
    // The signal is emitted by hand to stand for the user leaving the field; the relative name is
    // resolved against the working folder set above.
    emit Export().Ed_fich->editingFinished();
    EXPECT_EQ(Export().Ed_fich->text(), Path(QStringLiteral("court.txt")));
    QDir::setCurrent(previous);
}

TEST_F(DictionaryManager, ImportPreparesNewWordsOnceAndAddsTheTickedOnes)
{
    // Prepare stays off with no file name and with a file that does not exist.
    EXPECT_FALSE(Import().Btn_prepare->isEnabled());
    Import().Ed_fich_imp->setText(Path(QStringLiteral("absent.txt")));
    EXPECT_FALSE(Import().Btn_prepare->isEnabled());

    // CHAT, given twice, and CHIEN are already stored; the rest are listed once each, in the order
    // of the file.
    Prepare(Write(QStringLiteral("mots.txt"), "chat, chien; chat\r\nzou bidule, truc"));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(Import().ListedWords(), (QStringList{"ZOU", "BIDULE", "TRUC"})); // CHAT and CHIEN are known
    EXPECT_TRUE(Import().Btn_import->isEnabled());

    // The label counts listed and ticked words and follows each tick change.
    EXPECT_EQ(Import().Lbl_count->text(), QStringLiteral("3 mots, 3 cochés"));
    Import().lb_imp->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Import().Lbl_count->text(), QStringLiteral("3 mots, 2 cochés"));
    // The first import is refused and the second confirmed; both questions count only the two
    // ticked words.
    dialogs->answers = {Answer::No, Answer::Yes};
    Import().Btn_import->click();
    EXPECT_FALSE(Contains("ZOU"));
    Import().Btn_import->click();
    EXPECT_EQ(Questions(),
              (QStringList{"Confirmez-vous l'ajout de 2 mots ?", "Confirmez-vous l'ajout de 2 mots ?"}));
    EXPECT_EQ(dialogs->asked.back().title, QStringLiteral("Dictionnaire"));
    // User words come back in the order the statistics list them, TRUC before ZOU, not in import
    // order.
    EXPECT_EQ(UserWords(), (Words{"TRUC", "ZOU"}));
    // The added words leave the list; the unticked one stays for later.
    EXPECT_EQ(Import().ListedWords(), QStringList{"BIDULE"});

    // Changing the file name empties the list.
    Import().Ed_fich_imp->setText(Path(QStringLiteral("mots.txt ")));
    EXPECT_EQ(Import().lb_imp->count(), 0);
    EXPECT_FALSE(Import().Btn_import->isEnabled());
}

TEST_F(DictionaryManager, ImportOfWordsTheDictionaryLacksAddsEachOnce)
{
    // A dictionary that never held them (a word deleted and added again
    // keeps the marks of its nodes).
    dicoPath = Path(QStringLiteral("autre.ox"));
    // The writer is a temporary, closed at the end of this statement, before the window opens the
    // file.
    Open('W')->AddWord("ZOO", false);
    window = std::make_unique<TTFDico>(dicoPath);
    window->show();
    Prepare(Write(QStringLiteral("mots.txt"), "chat, chien; chat"));
    EXPECT_EQ(Import().ListedWords(), (QStringList{"CHAT", "CHIEN"}));
    dialogs->answers.push_back(Answer::Yes);
    Import().Btn_import->click();
    EXPECT_EQ(UserWords(), (Words{"CHAT", "CHIEN"}));
    const QString all = Path(QStringLiteral("tout.txt"));
    // Exporting both kinds gives every word, the original ZOO first, then the two imported ones.
    ASSERT_TRUE(Open('R')->ExportWords(QFile::encodeName(all).toStdString(), true, true));
    EXPECT_EQ(Read(all), QByteArray("ZOO\r\nCHAT\r\nCHIEN\r\n"));
}

TEST_F(DictionaryManager, ImportCanBeStoppedBetweenTwoWords)
{
    QByteArray text;
    // 200 distinct words made only of letters, by mapping each digit to a letter: i = 42 gives
    // "zqec".
    for (int i = 0; i < 200; ++i)
        text += "zq" +
                QByteArray::number(i)
                    .replace('0', 'a')
                    .replace('1', 'b')
                    .replace('2', 'c')
                    .replace('3', 'd')
                    .replace('4', 'e')
                    .replace('5', 'f')
                    .replace('6', 'g')
                    .replace('7', 'h')
                    .replace('8', 'i')
                    .replace('9', 'j') +
                "\n";
    Prepare(Write(QStringLiteral("mots.txt"), text));
    ASSERT_EQ(Import().lb_imp->count(), 200);
    dialogs->answers.push_back(Answer::Yes);
    // "Arrêter" is pressed as soon as the progress dialog handles events.
    QTimer::singleShot(0, window.get(), [this] {
        if (auto *progress = window->findChild<QProgressDialog *>())
            progress->cancel();
    });
    Import().Btn_import->click();
    const std::size_t added = UserWords().size();
    // At least one word goes in before the cancel is seen, and fewer than all 200.
    EXPECT_GE(added, 1u);
    EXPECT_LT(added, 200u);
    // Added words leave the list and the rest remain, and the final message counts the words
    // actually added.
    EXPECT_EQ(Import().lb_imp->count(), int(200 - added));
    EXPECT_EQ(Messages().last(), QStringLiteral("%1 mots ajoutés sur 200.").arg(added));
}

TEST_F(DictionaryManager, ImportOfFilesThatAreNotWordListsNeverFails)
{
    // Binary bytes and a configuration file are refused whole, by name: no
    // scattered letters are offered as words.
    QByteArray binary;
    // 100000 pseudo-random bytes from a fixed formula, the same on every run.
    for (int i = 0; i < 100000; ++i)
        binary += char((i * 7919 + i / 13) & 0xFF);
    QByteArray program("\x7F"
                       "ELF\x02\x01\x01");
    // The explicit length of 19 keeps the NUL bytes inside each chunk.
    for (int i = 0; i < 300; ++i)
        program += QByteArray("chat\0\0\x13main\0printf\n", 19);
    const QByteArray passwords = "root:x:0:0:root:/root:/bin/bash\n"
                                 "daemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n";
    for (const auto &[name, bytes] :
         {std::pair{QStringLiteral("binaire.bin"), binary}, std::pair{QStringLiteral("programme"), program},
          std::pair{QStringLiteral("passwd"), passwords}}) {
        const QString path = Write(name, bytes);
        Prepare(path);
        // Each of these files is refused whole by name: nothing is listed and Import stays off.
        EXPECT_EQ(Import().lb_imp->count(), 0) << name.toStdString();
        EXPECT_FALSE(Import().Btn_import->isEnabled());
        EXPECT_EQ(Messages().last(), QStringLiteral("Le fichier %1 n'est pas une liste de mots.").arg(path));
    }

    // A very long line, an empty file: only words of 2-30 letters.

    Prepare(Write(QStringLiteral("long.txt"), QByteArray(3 << 20, 'x') + " zou"));
    EXPECT_EQ(Import().ListedWords(), QStringList{"ZOU"});

    Prepare(Write(QStringLiteral("vide.txt"), QByteArray()));
    EXPECT_EQ(Import().lb_imp->count(), 0);
    EXPECT_FALSE(Import().Btn_import->isEnabled());
    // An empty file is not an error; the message says there is no new word.
    EXPECT_TRUE(Messages().last().contains(QStringLiteral("aucun mot nouveau")));

    // A file that goes away before the preparation.
    const QString gone = Write(QStringLiteral("parti.txt"), "zou");
    Import().Ed_fich_imp->setText(gone);
    QFile::remove(gone);
    // The file is gone but the name is still set, so Prepare is called directly and reports that
    // it cannot read the file.
    Import().Prepare();
    EXPECT_EQ(Messages().last(), QStringLiteral("Impossible de lire le fichier %1.").arg(gone));
}

TEST_F(DictionaryManager, AnImportThatCannotBeWrittenLeavesTheDictionaryAndSaysWhy)
{
    QByteArray text;
    // 100 distinct words of two letters after "zq": i = 27 gives "zqbb".
    for (int i = 0; i < 100; ++i)
        text += "zq" + QByteArray(1, char('a' + i % 26)) + QByteArray(1, char('a' + i / 26)) + "\n";
    Prepare(Write(QStringLiteral("mots.txt"), text));
    ASSERT_EQ(Import().lb_imp->count(), 100);
    const QByteArray before = Read(dicoPath);
    dialogs->answers.push_back(Answer::Yes);
    {
        // No file of this process may grow past the dictionary's size, as on
        // a full disk; the write fails (EFBIG) instead of the signal killing us.
        rlimit saved{};
        // The current limits are saved first, so they can be put back right after the click and
        // before anything else writes files.
        getrlimit(RLIMIT_FSIZE, &saved);
        // SIGXFSZ is ignored so that a write past the limit fails with an error instead of killing
        // the test process.
        const auto previous = signal(SIGXFSZ, SIG_IGN);
        // The soft limit is the dictionary's present size, so any growth of it fails, while the
        // hard limit is kept.
        const rlimit limit{rlim_t(before.size()), saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        Import().Btn_import->click();
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, previous);
    }
    EXPECT_EQ(Read(dicoPath), before);
    // No temporary or copy file is left beside the dictionary after the failed write.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"mots.txt", "test.ox"}));
    ASSERT_FALSE(Messages().isEmpty());
    EXPECT_EQ(Messages().last(),
              QStringLiteral("Le dictionnaire n'a pas pu être modifié : le fichier dépasserait "
                             "la taille permise.\nIl est resté tel qu'il était."));
    // Nothing was added: every word is still there to try again.
    EXPECT_EQ(Import().lb_imp->count(), 100);
    EXPECT_TRUE(UserWords().empty());
    dialogs->answers.push_back(Answer::Yes);
    // With the limit restored, the same list imports all 100 words and empties.
    Import().Btn_import->click();
    EXPECT_EQ(UserWords().size(), 100u);
    EXPECT_EQ(Import().lb_imp->count(), 0);
}

TEST_F(DictionaryManager, ADamagedDictionaryIsRefusedAndAnotherOneChosen)
{
    // The first seven bytes of a good dictionary make a truncated file.
    const QString damaged = Write(QStringLiteral("abime.ox"), Read(dicoPath).left(7));
    // The file dialog that opens after the refusal returns the good dictionary.
    dialogs->fileNames = {dicoPath};
    window = std::make_unique<TTFDico>(damaged);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QStringLiteral("n'est pas un dictionnaire utilisable")));
    EXPECT_TRUE(Messages()[0].contains(QStringLiteral("tronqué")));
    // The window carries on with the chosen file and its session reads it.
    EXPECT_TRUE(window->Usable());
    EXPECT_EQ(window->DictionaryFile(), dicoPath);
    EXPECT_TRUE(window->Session().Contains(QStringLiteral("CHAT")));

    // Giving up leaves a window that does nothing and closes at once.
    dialogs->fileNames = {QString()};
    window = std::make_unique<TTFDico>(damaged);
    EXPECT_FALSE(window->Usable());
    EXPECT_FALSE(window->PageControl->isEnabled());
    // exec returns Rejected without waiting for any input.
    EXPECT_EQ(window->exec(), int(QDialog::Rejected));
}

TEST_F(DictionaryManager, InfoFollowsAdditionsAndDeletionsAtTheNextVisit)
{
    EXPECT_EQ(InfoRows(QStringLiteral("Général")), (QStringList{"Fichier : ", "Nombre de mots"}));
    // Sixteen words were added in the fixture's SetUp.
    EXPECT_EQ(InfoRows(QStringLiteral("Général"), 1), (QStringList{dicoPath, "16"}));
    EXPECT_EQ(InfoRows(QStringLiteral("Répartition des lettres")).size(), 26);
    // Index 1 is the row for B, which no stored word contains.
    EXPECT_EQ(InfoRows(QStringLiteral("Répartition des lettres"), 1).at(1), QStringLiteral("0   (0%)")); // B
    // Stored lengths run from AS (2) through ETE (3) and CHAT (4) to ELEVE and CHAUD (5).
    EXPECT_EQ(InfoRows(QStringLiteral("Longueurs des mots")), (QStringList{"2", "3", "4", "5"}));
    EXPECT_TRUE(InfoRows(QStringLiteral("Perso")).isEmpty());

    // The addition shows in Perso and raises the count to 17 at the next visit.
    AddByHand(QStringLiteral("zou"), Answer::Yes);
    EXPECT_EQ(InfoRows(QStringLiteral("Perso")), QStringList{"ZOU"});
    EXPECT_EQ(InfoRows(QStringLiteral("Général"), 1).last(), QStringLiteral("17"));

    RemoveByHand(QStringLiteral("zou"), Answer::Yes);
    RemoveByHand(QStringLiteral("chat"), Answer::Yes);
    EXPECT_TRUE(InfoRows(QStringLiteral("Perso")).isEmpty());
    // Removing ZOU and CHAT brings the count from 17 to 15.
    EXPECT_EQ(InfoRows(QStringLiteral("Général"), 1).last(), QStringLiteral("15"));

    // The maintenance command makes the additions words of the dictionary.
    AddByHand(QStringLiteral("zou"), Answer::Yes);
    EXPECT_EQ(InfoRows(QStringLiteral("Perso")), QStringList{"ZOU"});
    // Validation clears the user marks of word ends, so ZOU leaves Perso but stays a word.
    window->MaintenancePage->Btn_validate->click();
    EXPECT_TRUE(InfoRows(QStringLiteral("Perso")).isEmpty());
    EXPECT_TRUE(Contains("ZOU"));
}

// Only writes images for viewing; nothing is checked.
TEST_F(DictionaryManager, Screenshots)
{
    AddByHand(QStringLiteral("zou"), Answer::Yes);
    Type(QStringLiteral("Élève"));
    SaveScreenshot(*window, QStringLiteral("dictionary_update"));
    window->PageControl->setCurrentWidget(window->ExportPage);
    Export().Ed_fich->setText(Path(QStringLiteral("ajouts.txt")));
    SaveScreenshot(*window, QStringLiteral("dictionary_export"));
    window->PageControl->setCurrentWidget(window->ImportPage);
    Prepare(Write(QStringLiteral("mots.txt"), "Le zèbre et le zébu broutent près du marigot ; zou !"));
    SaveScreenshot(*window, QStringLiteral("dictionary_import"));
    window->PageControl->setCurrentWidget(window->InfoPage);
    window->InfoPage->Tree->expandAll();
    SaveScreenshot(*window, QStringLiteral("dictionary_info"));
}
