// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/letter_tables.h"
#include "framework/core/main_window_link.h"
#include "framework/core/tick_driver.h"
#include "framework/widgets/page_canvas.h"
#include "support/scripted_dialogs.h"
#include "support/test_game_window.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {
// Stands in for the main window: records the status texts and the save
// requests, and saves (clears Modified) only when told to.
class FakeMainWindow : public MainWindowLink {
public:
    // Registering through SetMainForm lets the window under test reach this fake for its status
    // texts, saves, file commands and letter tables; the destructor unregisters it so later tests
    // do not find this destroyed object still registered.
    FakeMainWindow() { SetMainForm(this); }
    ~FakeMainWindow() override { SetMainForm(nullptr); }
    void ShowStatus(const QString &text) override { status << text; }
    // Every save request is recorded, failing ones too, so a test can count them; Modified is
    // cleared only when saveSucceeds is set, which lets one test drive both a save that does not
    // complete and one that does.
    bool SaveGameWindow(TFLudorine *window) override
    {
        saved << window;
        if (saveSucceeds)
            window->Modified = false;
        return saveSucceeds;
    }
    void UpdateFileCommands() override { ++updates; }
    const LetterTables &Letters() const override { return tables; }
    QString DictionaryFile() const override { return QString(); }

    // Built once per fake so Letters() can hand out a reference that lives as long as the fake
    // does.
    LetterTables tables = LetterTables::Build();
    QStringList status;
    QList<TFLudorine *> saved;
    bool saveSucceeds = false;
    int updates = 0;
};

// One recorded canvas call: what names the call, a and b hold two numeric arguments and text one
// string, each recording method choosing which of its arguments go where.
struct Call {
    QString what;
    double a, b;
    QString text;
};

// Keeps the drawing calls in order so PrintPage's output can be checked by position, for example
// the third call being the page rectangle.
class RecordingCanvas : public PageCanvas {
public:
    void SetBrush(int, const QColor &c, BrushStyle s) override
    {
        // The colour's rgb() value is stored as a double so the brush colour fits a numeric slot.
        calls.push_back({"brush", double(c.rgb()), double(int(s)), {}});
    }
    void SetPen(int, const QColor &c, double w, PenStyle s) override
    {
        // Pen width goes in a and style in b; the print test expects the second call to be a pen
        // of width 0.1 and Clear style.
        calls.push_back({"pen", w, double(int(s)), c.name()});
    }
    void SetFont(int, const QString &f, const QColor &c, double pt, unsigned style) override
    {
        // Only the bold bit of the style is kept; family and colour name are joined as
        // "family/#rrggbb", e.g. "Times New Roman/#0000ff".
        calls.push_back({"font", pt, double(style & FontBold), f + "/" + c.name()});
    }
    void DrawRect(int, double x1, double y1, double x2, double y2) override
    {
        // Records size rather than corners: a rect from (0, 0) to (21, 29.7) gives a = 21 and b =
        // 29.7, with the top-left corner kept as text.
        calls.push_back({"rect", x2 - x1, y2 - y1, QString::number(x1) + "," + QString::number(y1)});
    }
    void DrawText(int, const QString &t, double x, double y, double, TextAlign a, double *, double *) override
    {
        // Alignment is folded into the name, "text" followed by the TextAlign value, so one check
        // on what also checks the alignment.
        calls.push_back({"text" + QString::number(int(a)), x, y, t});
    }
    std::vector<Call> calls;
};
} // namespace

TEST(GameWindow, StartsUnnamedUnmodifiedAndRunning)
{
    TFLudorine window;
    EXPECT_EQ(window.FileName, QStringLiteral("Sans nom"));
    EXPECT_EQ(window.Title, QStringLiteral("Oxa"));
    EXPECT_EQ(window.GameKind, GameKindCode::None);
    EXPECT_FALSE(window.Modified || window.Closing || window.GameOver || window.Paused);
}

TEST(GameWindow, CloseQueryOfAnUnmodifiedWindowAsksNothing)
{
    ScriptedDialogsScope dialogs;
    FakeMainWindow main;
    TestGameWindow window;
    bool canClose = false;
    // canClose is written through the reference; with Modified false no question is asked, yet the
    // window is still paused and a status is posted.
    window.FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_TRUE(window.Paused);
    EXPECT_EQ(main.status.last(), QStringLiteral("Fermeture de la fenêtre"));
}

TEST(GameWindow, CloseQuestionAnswers)
{
    ScriptedDialogsScope dialogs;
    FakeMainWindow main;
    TestGameWindow window;
    window.FileName = QStringLiteral("/tmp/partie.ldr");

    // The question is asked with the window paused, and Cancel gives back
    // the previous Paused state, whichever it was.
    bool pausedWhileAsked = false;
    // Runs while the question is up, so it records Paused as it was at that moment.
    dialogs->onAsk = [&](const ScriptedDialogs::Asked &) { pausedWhileAsked = window.Paused; };
    // Both starting states are tried to show that Cancel gives back the earlier Paused value
    // instead of forcing one.
    for (bool wasPaused : {false, true}) {
        window.Modified = true;
        window.Paused = wasPaused;
        dialogs->answers = {Answer::Cancel};
        // Starting from true means a false afterwards proves FormCloseQuery wrote it.
        bool canClose = true;
        window.FormCloseQuery(canClose);
        EXPECT_FALSE(canClose);
        EXPECT_TRUE(pausedWhileAsked);
        EXPECT_EQ(window.Paused, wasPaused);
        EXPECT_TRUE(window.Modified);
    }
    // The question holds the full path and ends with " ? ", trailing space included.
    EXPECT_EQ(dialogs->asked.back().text, QStringLiteral("Sauvegarder le contenu de /tmp/partie.ldr ? "));
    EXPECT_EQ(dialogs->asked.back().title, QStringLiteral("Ludorine"));

    // Yes with a save that does not complete keeps the window open.
    window.Paused = false;
    dialogs->answers = {Answer::Yes};
    bool canClose = true;
    window.FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    // Yes hands exactly this window to the main window's save once; the fake's failing save leaves
    // Modified set, so the close is refused and the pause undone.
    ASSERT_EQ(main.saved.size(), 1);
    EXPECT_EQ(main.saved.front(), &window);
    EXPECT_TRUE(window.Modified);
    EXPECT_FALSE(window.Paused);

    // Yes with a save that works closes.
    main.saveSucceeds = true;
    // canClose is still false from the refused close, so true here shows the successful save
    // rewrote it.
    dialogs->answers = {Answer::Yes};
    window.FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
    EXPECT_FALSE(window.Modified);

    // No closes without saving.
    window.Modified = true;
    // No closes without a save call (the count stays at 2) and still leaves Modified cleared.
    dialogs->answers = {Answer::No};
    window.FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
    EXPECT_FALSE(window.Modified);
    EXPECT_EQ(main.saved.size(), 2);
    EXPECT_TRUE(dialogs->unexpected.isEmpty());
}

TEST(GameWindow, ClosingARefusingWindowKeepsItOpenAndClosingSetsTheFlags)
{
    ScriptedDialogsScope dialogs;
    FakeMainWindow main;
    TestGameWindow window;
    window.show();
    window.Modified = true;
    dialogs->answers = {Answer::Cancel};
    // close() goes through the close query: Cancel refuses, the window stays visible and Closing
    // stays false.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.Closing);

    dialogs->answers = {Answer::No};
    // An accepted close sets Closing, Paused and GameOver together.
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(window.Closing && window.Paused && window.GameOver);
}

TEST(GameWindow, TicksPassWhilePausedOrClosing)
{
    TestGameWindow window;
    window.StartTicks(50);
    ASSERT_NE(window.Ticks(), nullptr);
    // fire() returns true only when the handler ran; Paused or Closing each hold the tick, so the
    // counter stays at 1.
    EXPECT_TRUE(window.Ticks()->fire());
    window.Paused = true;
    EXPECT_FALSE(window.Ticks()->fire());
    window.Paused = false;
    window.Closing = true;
    EXPECT_FALSE(window.Ticks()->fire());
    EXPECT_EQ(window.ticks, 1);
}

TEST(GameWindow, PrintPageDrawsTheWhitePageTheTitleAndTheFooter)
{
    TestGameWindow window(QStringLiteral("Scrabble"));
    RecordingCanvas canvas;
    window.PrintPage(0, canvas);
    // The checks below read the second, third, fifth and sixth calls and the last one, so at least
    // seven must exist.
    ASSERT_GE(canvas.calls.size(), 7u);
    const Call &page = canvas.calls[2];
    EXPECT_EQ(page.what, "rect");
    EXPECT_DOUBLE_EQ(page.a, 21.0);
    EXPECT_DOUBLE_EQ(page.b, 29.7);
    EXPECT_EQ(canvas.calls[1].a, 0.1); // pen width
    EXPECT_EQ(canvas.calls[1].b, double(int(PenStyle::Clear)));

    const Call &title = canvas.calls[5];
    EXPECT_EQ(title.what, "text" + QString::number(int(TextAlign::Center)));
    // The title is centred at 10.5, half the 21 width of the page rectangle, one unit from the
    // top.
    EXPECT_DOUBLE_EQ(title.a, 10.5);
    EXPECT_DOUBLE_EQ(title.b, 1.0);
    EXPECT_EQ(title.text, QStringLiteral("Scrabble"));
    EXPECT_EQ(canvas.calls[4].text, QStringLiteral("Times New Roman/#0000ff"));
    EXPECT_EQ(canvas.calls[4].a, 36);

    // The footer is the last call, left-aligned at (2, 27); comparing it with its trimmed form
    // checks there is no leading or trailing blank.
    const Call &footer = canvas.calls.back();
    EXPECT_EQ(footer.what, "text" + QString::number(int(TextAlign::Left)));
    EXPECT_DOUBLE_EQ(footer.a, 2.0);
    EXPECT_DOUBLE_EQ(footer.b, 27.0);
    EXPECT_TRUE(footer.text.startsWith(QStringLiteral("Ludorine - "))) << footer.text.toStdString();
    EXPECT_EQ(footer.text, footer.text.trimmed());
}

TEST(GameWindow, SetBusyShowsTheBusyCursorAndStatusThenRestores)
{
    FakeMainWindow main;
    TestGameWindow window;
    // The first busy call sets the wait cursor and a "..." status.
    window.SetBusy(1);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(main.status.last(), QStringLiteral("..."));
    window.SetBusy(1); // twice busy, once restored
    window.SetBusy(7); // neither
    EXPECT_EQ(main.status.size(), 2);
    // One SetBusy(0) leaves no override cursor at all, so the repeated 1 did not push a second
    // cursor; the status is emptied.
    window.SetBusy(0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(main.status.last(), QString());
}

TEST(GameWindow, ShowingAGameWindowUpdatesTheFileCommands)
{
    FakeMainWindow main;
    TestGameWindow window;
    // Showing the window makes it ask the main window to update its file commands at least once.
    window.show();
    EXPECT_GE(main.updates, 1);
}

TEST(LetterTables, FrenchTileSetAndLetterClasses)
{
    const LetterTables tables = LetterTables::Build();
    // A 100-tile set kept sorted; Y is in both Vowels and Consonants, which is why their sizes add
    // to 27 with a 26-letter alphabet.
    ASSERT_EQ(tables.LetterDistribution.size(), 100u);
    EXPECT_EQ(std::count(tables.LetterDistribution.begin(), tables.LetterDistribution.end(), 'E'), 15);
    EXPECT_EQ(std::count(tables.LetterDistribution.begin(), tables.LetterDistribution.end(), 'A'), 9);
    EXPECT_EQ(std::count(tables.LetterDistribution.begin(), tables.LetterDistribution.end(), 'Z'), 1);
    EXPECT_TRUE(std::is_sorted(tables.LetterDistribution.begin(), tables.LetterDistribution.end()));
    EXPECT_EQ(tables.Alphabet.size(), 26u);
    EXPECT_EQ(tables.Vowels.size() + tables.Consonants.size(), 27u);
    EXPECT_NE(tables.Vowels.find('Y'), std::string::npos);
    EXPECT_NE(tables.Consonants.find('Y'), std::string::npos);
}
