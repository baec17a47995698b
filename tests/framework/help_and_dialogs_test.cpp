// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/dialog_service.h"
#include "framework/widgets/help_window.h"

#include <gtest/gtest.h>
#include <QTextBrowser>

TEST(HelpWindow, TopicsNameAPageAndUnknownOnesShowTheMainPage)
{
    // PageOf drops any "file::/" prefix and keeps the page; an unknown page or an empty topic
    // falls back to the main page Ludorine.htm.
    EXPECT_EQ(HelpWindow::PageOf(QStringLiteral("Ludorine.chm::/Ludorine.htm")),
              QStringLiteral("Ludorine.htm"));
    EXPECT_EQ(HelpWindow::PageOf(QStringLiteral("Ludorine.htm")), QStringLiteral("Ludorine.htm"));
    EXPECT_EQ(HelpWindow::PageOf(QStringLiteral("Ludorine.chm::/Inconnu.htm")),
              QStringLiteral("Ludorine.htm"));
    EXPECT_EQ(HelpWindow::PageOf(QString()), QStringLiteral("Ludorine.htm"));

    HelpWindow *window = ShowHelpTopic(QStringLiteral("Ludorine.chm::/Ludorine.htm"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurrentTopic(), QStringLiteral("Ludorine.htm"));
    EXPECT_TRUE(window->Browser()->toPlainText().contains(QStringLiteral("Bienvenue dans Ludorine")));
    // A second call returns the same window instead of opening another one.
    EXPECT_EQ(ShowHelpTopic(QStringLiteral("Ludorine.htm")), window) << "one help window is reused";
    window->close();
}

TEST(DialogFilter, PipeFiltersBecomeQtFilters)
{
    // A description that already names its pattern is kept as it is; otherwise each
    // description|pattern pair becomes "description (patterns)", pairs are joined by ";;" and a
    // ';' between patterns becomes a space.
    EXPECT_EQ(QtFilterFromPipes(QStringLiteral("Fichiers Dictionnaires (*.ox)|*.ox")),
              QStringLiteral("Fichiers Dictionnaires (*.ox)"));
    EXPECT_EQ(QtFilterFromPipes(QStringLiteral("Parties|*.ldr|Textes|*.txt;*.TXT")),
              QStringLiteral("Parties (*.ldr);;Textes (*.txt *.TXT)"));
}
