// SPDX-License-Identifier: GPL-3.0-or-later
// The program is French whatever the user's locale: dates of the text
// export, the saved-game header and the print footer, Qt's own dialog texts;
// and text exports are UTF-8.
#include "framework/core/program_locale.h"
#include "framework/widgets/game_file.h"
#include "framework/widgets/page_canvas.h"
#include "support/test_game_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDateTime>

namespace {

class TextCanvas : public PageCanvas {
public:
    void DrawText(int, const QString &text, double, double, double, TextAlign, double *, double *) override
    {
        texts << text;
    }
    QStringList texts;
};

// Runs the checks under an English default locale, as with LANG=en_US.
class ProgramLocaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

TEST_F(ProgramLocaleTest, DatesAreFrenchWhateverTheLocale)
{
    const QDateTime when(QDate(2026, 12, 13), QTime(12, 8, 41));
    EXPECT_TRUE(SaveDateText(when).startsWith(QStringLiteral("13/12/2026 12:08:41")))
        << SaveDateText(when).toStdString();

    // The print footer: the program's name and today's date, French style.
    TestGameWindow window(QStringLiteral("Clé"));
    TextCanvas canvas;
    window.PrintPage(0, canvas);
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_TRUE(canvas.texts.filter(QStringLiteral("Ludorine - ")).join(QString()).contains(today))
        << canvas.texts.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(ProgramLocaleTest, TextExportsAreUtf8)
{
    TestGameWindow window(QStringLiteral("Clé des mots"));
    const QByteArray bytes = TextExportBytes(window, QDateTime(QDate(2026, 12, 13), QTime(12, 8, 41)));
    EXPECT_TRUE(bytes.startsWith("OXA/Ludorine Cl\xC3\xA9 des mots\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\r\n13/12/2026 12:08:41")) << bytes.toStdString();
    EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes);
}

TEST_F(ProgramLocaleTest, TheProgramLocaleBringsQtsFrenchTexts)
{
    ASSERT_TRUE(UseProgramLocale(*qApp)) << "qt6-translations-l10n is not installed";
    EXPECT_EQ(QLocale().language(), QLocale::French);
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 13), QStringLiteral("d MMMM yyyy")),
              QStringLiteral("13 décembre 2026"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
}

} // namespace
