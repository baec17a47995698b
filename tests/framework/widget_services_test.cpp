// SPDX-License-Identifier: GPL-3.0-or-later
// What the display-free framework does before and after a program with
// windows plugs its services in: the default dialog service and the probe of
// modal windows that holds the ticks.
#include "framework/core/dialog_service.h"
#include "framework/core/tick_driver.h"
#include "framework/widgets/qt_dialog_service.h"
#include "framework/widgets/widget_services.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>

namespace {
// Takes the widget services out for the test's length, as in a program
// without a display, and puts them back after.
class WithoutWidgetServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDefaultDialogs(nullptr);
        ModalScope::SetProbe(nullptr);
        previous_ = SetDialogs(nullptr);
    }
    void TearDown() override
    {
        InstallWidgetServices();
        SetDialogs(std::move(previous_));
    }

private:
    std::unique_ptr<DialogService> previous_;
};
} // namespace

TEST_F(WithoutWidgetServices, EveryDialogIsClosedAtOnce)
{
    DialogService &dialogs = Dialogs();
    EXPECT_EQ(dynamic_cast<QtDialogService *>(&dialogs), nullptr);
    EXPECT_EQ(dialogs.question(QStringLiteral("Continuer ?")), Answer::No);
    EXPECT_EQ(dialogs.question(QStringLiteral("Enregistrer ?"), QString(), QuestionButtons::YesNoCancel),
              Answer::Cancel);
    EXPECT_EQ(dialogs.prompt(QStringLiteral("Nom"), QStringLiteral("Votre nom :")), std::nullopt);
    EXPECT_TRUE(dialogs.openFileName(QStringLiteral("Ouvrir"), QStringLiteral("Parties|*.ldr")).isEmpty());
    EXPECT_TRUE(
        dialogs.saveFileName(QStringLiteral("Enregistrer"), QStringLiteral("Parties|*.ldr")).isEmpty());
    dialogs.message(QStringLiteral("Rien à afficher"));
}

TEST_F(WithoutWidgetServices, InstallingTheServicesReplacesTheDefaultInUseButNotAScriptedOne)
{
    Dialogs();
    InstallWidgetServices();
    EXPECT_NE(dynamic_cast<QtDialogService *>(&Dialogs()), nullptr);

    SetDefaultDialogs(nullptr);
    {
        ScriptedDialogsScope scripted;
        DialogService *installed = &Dialogs();
        ASSERT_EQ(installed, &*scripted);
        InstallWidgetServices();
        EXPECT_EQ(&Dialogs(), installed) << "a service set by the caller stays";
    }
    // Setting no service gives the default again, now the Qt dialogs.
    SetDialogs(nullptr);
    EXPECT_NE(dynamic_cast<QtDialogService *>(&Dialogs()), nullptr);
}

TEST_F(WithoutWidgetServices, OnlyTheInstalledProbeSeesModalWidgets)
{
    int runs = 0;
    TickDriver driver([&] { ++runs; });
    QDialog modal;
    modal.setModal(true);
    modal.show();
    ASSERT_NE(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(driver.fire()) << "without a probe, only modal scopes hold the ticks";
    InstallWidgetServices();
    EXPECT_FALSE(driver.fire());
    modal.hide();
    EXPECT_TRUE(driver.fire());
    EXPECT_EQ(runs, 2);
}
