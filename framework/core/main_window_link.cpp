// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/main_window_link.h"

namespace {
// Null until SetMainForm is called; SetMainForm(nullptr) makes it null again.
MainWindowLink *g_mainForm = nullptr;
}

MainWindowLink *MainForm()
{
    return g_mainForm;
}

void SetMainForm(MainWindowLink *mainForm)
{
    g_mainForm = mainForm;
}
