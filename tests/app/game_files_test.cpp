// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's file commands on a game window that saves a small state
// of its own: save, reopen, exports, the overwrite question, failed saves and
// damaged files.
#include "framework/savefile/typed_stream.h"
#include "framework/widgets/game_file.h"
#include "framework/widgets/picture_export.h"
#include "framework/widgets/recent_documents.h"
#include "support/main_form_fixture.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QMdiSubWindow>
#include <QTextStream>
#include <random>

namespace {

// A game window whose state is a score and a list of words.
class SavingGameWindow : public TestGameWindow {
public:
    // The kind defaults to Scrabble, and the base title stays Scrabble for every kind. The tests
    // pass Duplicate, or an unknown code, to get files that name other games.
    explicit SavingGameWindow(GameKindCode kind = GameKindCode::Scrabble)
        : TestGameWindow(QStringLiteral("Scrabble"))
    {
        GameKind = kind;
    }

    // score and words are the payload written after the base header.
    int score = 0;
    QStringList words;
    // Makes SaveGame throw after the score is written, halfway through the payload.
    bool failWhileSaving = false;
    // Chooses whether ExportPicture writes an image or nothing.
    bool withPicture = false;

    // Reads the base header, then the score and the word list in the order SaveGame writes them. A
    // negative score reports failure, which the damaged-file test relies on.
    bool LoadGame(savefile::TypedReader &reader, const QString &fileName) override
    {
        if (!TFLudorine::LoadGame(reader, fileName))
            return false;
        score = reader.ReadInteger();
        reader.ReadListBegin();
        while (!reader.EndOfList())
            words << QString::fromLatin1(reader.ReadString());
        reader.ReadListEnd();
        return score >= 0;
    }
    void SaveGame(savefile::TypedWriter &writer) override
    {
        TFLudorine::SaveGame(writer);
        writer.WriteInteger(score);
        if (failWhileSaving)
            throw std::runtime_error("disque plein");
        writer.WriteListBegin();
        for (const QString &word : words)
            writer.WriteString(word.toLatin1().toStdString());
        writer.WriteListEnd();
    }
    void ExportText(QTextStream &out) override { out << "Score : " << score << '\n'; }
    void ExportPicture(QIODevice &out, int kind) override
    {
        // Writing nothing leaves an empty file at the export path.
        if (!withPicture)
            return;
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        WritePicture(picture, out, kind);
    }
};

class GameFilesTest : public MainFormTest {
protected:
    // The factory counts every request in created, and builds a window only for Scrabble and
    // Duplicate; any other kind gets null. Tests use created to tell whether opening a file got as
    // far as making a window.
    void SetUp() override
    {
        MainFormTest::SetUp();
        form->CreateGameWindow = [this](GameKindCode kind) -> TFLudorine * {
            ++created;
            return kind == GameKindCode::Scrabble || kind == GameKindCode::Duplicate
                       ? new SavingGameWindow(kind)
                       : nullptr;
        };
    }

    // Adds an unnamed window with score 321 and two words, one of them holding bytes outside
    // ASCII, so the Latin-1 round trip is tested.
    SavingGameWindow *NewWindow()
    {
        auto *window = new SavingGameWindow;
        window->score = 321;
        window->words = {QStringLiteral("CHAT"), QString::fromLatin1("\xC9T\xC9")};
        form->AddGameWindow(window);
        return window;
    }

    QString Path(const QString &name) { return settings.Path(name); }

    // An unreadable file gives empty bytes instead of failing the test.
    static QByteArray Contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The ASSERT inside this void helper returns only from the helper, not from the test.
    static void Write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    int GameWindowCount() const { return int(form->GameWindows().size()); }

    int created = 0;
};

} // namespace

TEST_F(GameFilesTest, SaveThenOpenRestoresTheWindow)
{
    SavingGameWindow *window = NewWindow();
    window->GameOver = true;
    window->Modified = true;
    const QString path = Path(QStringLiteral("partie.Ldr"));
    dialogs->fileNames = {Path(QStringLiteral("partie"))}; // extension added
    ASSERT_TRUE(form->FileSave(window));
    EXPECT_EQ(window->FileName, path);
    EXPECT_FALSE(window->Modified);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Scrabble (%1)").arg(path));
    // The save dialog pauses the game, and the pause must be lifted once it closes.
    EXPECT_FALSE(window->Paused) << "the dialog's pause is lifted";
    EXPECT_TRUE(dialogs->Texts("question").isEmpty()) << "a new file needs no overwrite question";

    window->Modified = true;
    // The enabled state of Save is recomputed only on UpdateFileCommands, so it is called after
    // changing Modified.
    form->UpdateFileCommands();
    EXPECT_TRUE(form->Action("FileSaveItem")->isEnabled());

    // The file is reopened into a new window once the first is closed.
    const QStringList words = window->words;
    const QString caption = window->windowTitle();
    // Cleared so that closing the window asks nothing.
    window->Modified = false;
    CloseWindow(window);
    ASSERT_TRUE(form->OpenGameFile(path));
    auto *reopened = dynamic_cast<SavingGameWindow *>(form->ActiveGameWindow());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->score, 321);
    EXPECT_EQ(reopened->words, words);
    EXPECT_TRUE(reopened->GameOver);
    EXPECT_FALSE(reopened->Paused);
    EXPECT_FALSE(reopened->Modified);
    EXPECT_EQ(reopened->FileName, path);
    EXPECT_EQ(reopened->windowTitle(), caption);
    // Opening puts the file at the top of the program's recent list.
    EXPECT_EQ(recent::ProgramList().value(0), path);
    form->UpdateFileCommands();
    EXPECT_FALSE(form->Action("FileSaveItem")->isEnabled()) << "a game just opened is not modified";
}

TEST_F(GameFilesTest, AFileAlreadyOpenBringsItsWindowToTheFront)
{
    SavingGameWindow *window = NewWindow();
    const QString path = Path(QStringLiteral("unique.Ldr"));
    dialogs->fileNames = {path};
    ASSERT_TRUE(form->FileSaveAs(window));
    SavingGameWindow *other = NewWindow();
    ASSERT_EQ(form->ActiveGameWindow(), other);
    const int before = GameWindowCount();

    // Another spelling of the same file still finds the window.
    const QString spelledOtherwise = QFileInfo(path).absolutePath() + QStringLiteral("/./unique.Ldr");
    ASSERT_TRUE(form->OpenGameFile(spelledOtherwise));
    EXPECT_EQ(GameWindowCount(), before) << "no second window saving over the first";
    EXPECT_EQ(form->ActiveGameWindow(), window);
    // The recent-file command takes the same route and must not make a window either.
    form->OpenRecentFile(path);
    EXPECT_EQ(GameWindowCount(), before);
    EXPECT_EQ(created, 0) << "no window was made for the file";

    // Saving another game under that name is refused: the two windows would
    // save over each other.
    const QByteArray saved = Contents(path);
    other->Modified = true;
    dialogs->fileNames = {path};
    // Another window's save to a file that is already open is refused with a message. The file
    // keeps its bytes, and the window stays modified.
    EXPECT_FALSE(form->FileSaveAs(other));
    EXPECT_EQ(dialogs->Texts("message"),
              QStringList{QStringLiteral("Le fichier %1 est déjà ouvert dans une autre fenêtre.").arg(path)});
    EXPECT_EQ(Contents(path), saved);
    EXPECT_TRUE(other->Modified);
    EXPECT_TRUE(dialogs->Texts("question").isEmpty()) << "no overwrite question for a refused name";

    // A window whose game was given a new name no longer holds the file.
    window->FileName = TFLudorine::UnnamedFile();
    ASSERT_TRUE(form->OpenGameFile(path));
    EXPECT_EQ(GameWindowCount(), before + 1);
}

TEST_F(GameFilesTest, SaveOnAGameNeverSavedAsksForAName)
{
    SavingGameWindow *window = NewWindow();
    form->UpdateFileCommands();
    ASSERT_TRUE(form->Action("FileSaveItem")->isEnabled());
    const QString path = Path(QStringLiteral("nouvelle.Ldr"));
    dialogs->fileNames = {path};
    form->Action("FileSaveItem")->trigger();
    // Saving a never-named game must show exactly one dialog, the save dialog.
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked.front().title, QStringLiteral("Enregistrer sous"));
    // The filter is written as description|pattern pairs separated by bars.
    EXPECT_EQ(dialogs->Texts("save").value(0),
              QStringLiteral("Fichiers Ludorine (*.Ldr)|*.Ldr|Fichiers texte (*.txt)|*.TXT"));
    EXPECT_EQ(window->FileName, path);
    EXPECT_TRUE(QFileInfo::exists(path));
    // Saving clears Modified, so Save is disabled after the next update.
    EXPECT_FALSE(form->Action("FileSaveItem")->isEnabled()) << "saved and unchanged: nothing to save";

    // Once named, Enregistrer writes to the file without a dialog.
    window->score = 7;
    window->Modified = true;
    form->UpdateFileCommands();
    dialogs->asked.clear();
    form->Action("FileSaveItem")->trigger();
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_FALSE(window->Modified);
}

TEST_F(GameFilesTest, OverwriteIsAskedOnlyThroughTheDialog)
{
    SavingGameWindow *window = NewWindow();
    const QString path = Path(QStringLiteral("existant.Ldr"));
    Write(path, "ancien");

    // Save as onto an existing file: No keeps it.
    dialogs->fileNames = {path};
    // answers are used in order as questions come. No here keeps the old file and leaves the
    // window unnamed.
    dialogs->answers = {Answer::No};
    EXPECT_FALSE(form->FileSaveAs(window));
    EXPECT_EQ(dialogs->Texts("question"), QStringList{"Ecraser le fichier existant ?"});
    EXPECT_EQ(Contents(path), QByteArray("ancien"));
    EXPECT_EQ(window->FileName, TFLudorine::UnnamedFile());

    // Yes writes it, and saving again to the window's own file asks nothing.
    dialogs->fileNames = {path};
    dialogs->answers = {Answer::Yes};
    ASSERT_TRUE(form->FileSaveAs(window));
    EXPECT_NE(Contents(path), QByteArray("ancien"));
    window->score = 5;
    window->Modified = true;
    dialogs->asked.clear();
    // Saving to the window's own file asks no overwrite question.
    ASSERT_TRUE(form->FileSave(window));
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_FALSE(window->Modified);

    // A cancelled dialog changes nothing and restores the pause.
    window->Paused = false;
    // An empty file name stands for a cancelled dialog.
    dialogs->fileNames = {QString()};
    EXPECT_FALSE(form->FileSaveAs(window));
    EXPECT_FALSE(window->Paused);
    // unexpected collects any dialog the test did not script.
    EXPECT_TRUE(dialogs->unexpected.isEmpty()) << dialogs->unexpected.join(", ").toStdString();
}

TEST_F(GameFilesTest, TextAndPictureExportsLeaveTheWindowAlone)
{
    SavingGameWindow *window = NewWindow();
    window->Modified = true;
    const QString text = Path(QStringLiteral("partie.TXT"));
    // An export to .TXT writes a text file but keeps the window's name and its Modified flag.
    ASSERT_TRUE(form->SaveGameFile(window, text));
    EXPECT_EQ(window->FileName, TFLudorine::UnnamedFile());
    EXPECT_TRUE(window->Modified);
    const QList<QByteArray> lines = Contents(text).split('\n');
    ASSERT_GE(lines.size(), 6);
    // After splitting on newlines, each line keeps a trailing carriage return, so the export uses
    // CRLF line ends.
    EXPECT_EQ(lines[0], "OXA/Ludorine Scrabble\r");
    EXPECT_EQ(lines[1], "\r");
    EXPECT_EQ(lines[3], "Score : 321\r");
    EXPECT_EQ(lines[4], "Ludorine\r");
    EXPECT_TRUE(Contents(text).endsWith("\r\n"));

    // A game without a picture leaves an empty file; one with a picture
    // writes a real JPEG and BMP.
    ASSERT_TRUE(form->SaveGameFile(window, Path(QStringLiteral("vide.jpg"))));
    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("vide.jpg"))));
    // The export still creates the file even when the game draws no picture.
    EXPECT_TRUE(Contents(Path(QStringLiteral("vide.jpg"))).isEmpty());
    window->withPicture = true;
    ASSERT_TRUE(form->SaveGameFile(window, Path(QStringLiteral("plateau.JPG"))));
    ASSERT_TRUE(form->SaveGameFile(window, Path(QStringLiteral("plateau.bmp"))));
    // The file extension picks the format, in either case: JPG and jpg both give JPEG, and bmp
    // gives a file starting with BM.
    EXPECT_TRUE(Contents(Path(QStringLiteral("plateau.JPG"))).startsWith("\xFF\xD8\xFF"));
    const QImage jpeg(Path(QStringLiteral("plateau.JPG")), "JPG");
    EXPECT_EQ(jpeg.size(), QSize(40, 30));
    EXPECT_TRUE(Contents(Path(QStringLiteral("plateau.bmp"))).startsWith("BM"));
    EXPECT_EQ(window->FileName, TFLudorine::UnnamedFile());
}

TEST_F(GameFilesTest, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    SavingGameWindow *window = NewWindow();
    const QString path = Path(QStringLiteral("bonne.Ldr"));
    // A good save first, to compare against after the failed one.
    ASSERT_TRUE(form->SaveGameFile(window, path));
    const QByteArray good = Contents(path);

    window->failWhileSaving = true;
    window->Modified = true;
    // The exception is caught: the call returns false, the old bytes stay, Modified stays set, and
    // a message names the file.
    EXPECT_FALSE(form->SaveGameFile(window, path));
    EXPECT_EQ(Contents(path), good);
    EXPECT_TRUE(window->Modified);
    EXPECT_EQ(dialogs->Texts("message").value(0),
              QStringLiteral("Impossible d'enregistrer le fichier %1.").arg(path));
    // The pattern *.Ldr* also matches any leftover temporary file named after the game file.
    EXPECT_EQ(QDir(Path(QString())).entryList({QStringLiteral("*.Ldr*")}, QDir::Files),
              QStringList{"bonne.Ldr"})
        << "no temporary file is left behind";

    window->failWhileSaving = false;
    const QString nowhere = Path(QStringLiteral("pas/de/dossier.Ldr"));
    // A path under folders that do not exist fails without clearing Modified.
    EXPECT_FALSE(form->SaveGameFile(window, nowhere));
    EXPECT_TRUE(window->Modified);
}

TEST_F(GameFilesTest, DamagedFilesOpenNoWindow)
{
    SavingGameWindow *window = NewWindow();
    const QString path = Path(QStringLiteral("source.Ldr"));
    ASSERT_TRUE(form->SaveGameFile(window, path));
    const QByteArray good = Contents(path);
    const int before = GameWindowCount();

    // Kinds that differ: the format message, no window made.
    QByteArray mismatched = good;
    // The bytes searched for here, and the byte two before them, are asserted first. A change in
    // the file layout then fails these checks instead of silently altering an unrelated byte.
    const qsizetype payload = mismatched.indexOf(QByteArray("\x06\x01") + 'F');
    ASSERT_GT(payload, 2);
    ASSERT_EQ(mismatched[payload - 2], '\x02');
    mismatched[payload - 1] = 4;
    const QString other = Path(QStringLiteral("autre.Ldr"));
    Write(other, mismatched);
    created = 0;
    // The format message must come before any window is made, so created stays 0.
    EXPECT_FALSE(form->OpenGameFile(other));
    EXPECT_EQ(created, 0);
    EXPECT_EQ(dialogs->Texts("message").value(0),
              QStringLiteral("Erreur dans le format du fichier %1. Fichier illisible.").arg(other));

    // A header sound in every check but naming no game: the same.
    SavingGameWindow unknown(static_cast<GameKindCode>(9));
    dialogs->asked.clear();
    ASSERT_TRUE(WriteGameFile(unknown, other));
    EXPECT_FALSE(form->OpenGameFile(other));
    EXPECT_EQ(created, 0);
    EXPECT_EQ(dialogs->Texts("message").value(0),
              QStringLiteral("Erreur dans le format du fichier %1. Fichier illisible.").arg(other));

    // A bad payload: the window made for it is freed.
    QByteArray negative = good;
    const qsizetype scoreAt = payload + 6; // "F", "F", then the score
    ASSERT_EQ(negative[scoreAt], '\x03');
    // This change must make LoadGame fail after the factory has built a window. created becomes 1,
    // while the window count returns to before.
    negative[scoreAt + 2] = '\xFF';
    Write(other, negative);
    EXPECT_FALSE(form->OpenGameFile(other));
    EXPECT_EQ(created, 1);

    // A truncated header is refused without a message.
    dialogs->asked.clear();
    // Only the first 20 bytes are kept. This is too short for a header, and no message is shown.
    Write(other, good.left(20));
    EXPECT_FALSE(form->OpenGameFile(other));
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_EQ(GameWindowCount(), before);
}

TEST_F(GameFilesTest, MutatedFilesNeverCrashOrLeaveAWindow)
{
    SavingGameWindow *window = NewWindow();
    const QString path = Path(QStringLiteral("graine.Ldr"));
    ASSERT_TRUE(form->SaveGameFile(window, path));
    const QByteArray good = Contents(path);
    const QString mutated = Path(QStringLiteral("mutant.Ldr"));
    // A fixed seed of 42 replays the same 2000 mutations on every run, so a failing round number
    // can be reproduced.
    std::mt19937 random(42);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = good;
        // round % 3 cycles through three changes: one to three random byte overwrites, a cut to a
        // random shorter length (possibly empty), or an insert of one to six copies of one random
        // byte.
        switch (round % 3) {
        case 0:
            for (int flips = 1 + random() % 3; flips > 0; --flips)
                bytes[random() % bytes.size()] = char(random());
            break;
        case 1:
            // random() % size is at most size - 1, so the file always loses at least one byte.
            bytes.truncate(random() % bytes.size());
            break;
        default:
            bytes.insert(random() % bytes.size(), QByteArray(1 + random() % 6, char(random())));
        }
        Write(mutated, bytes);
        const int before = GameWindowCount();
        if (form->OpenGameFile(mutated)) {
            // Some flips land in texts that carry no check; the game read back.
            ASSERT_EQ(GameWindowCount(), before + 1);
            // Deleting the MDI frame deletes the game window with it, so the count can return to
            // before.
            delete form->ActiveGameWindow()->parentWidget();
        }
        // Checked for both outcomes: an open that fails must not leave a window behind.
        ASSERT_EQ(GameWindowCount(), before) << "round " << round;
    }
}
