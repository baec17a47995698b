// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/widget_services.h"

#include "framework/core/tick_driver.h"
#include "framework/widgets/qt_dialog_service.h"

#include <QApplication>

namespace {
std::unique_ptr<DialogService> MakeQtDialogs()
{
    return std::make_unique<QtDialogService>();
}

bool ModalWidgetUp()
{
    return QApplication::activeModalWidget() != nullptr;
}
} // namespace

// Makes Qt dialogs the default dialog service and has ModalScope ask Qt whether a modal widget is
// active. Calling this again sets the same two function pointers.
void InstallWidgetServices()
{
    SetDefaultDialogs(&MakeQtDialogs);
    ModalScope::SetProbe(&ModalWidgetUp);
}
