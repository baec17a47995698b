// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a program with windows plugs into the display-free framework: the Qt
// dialogs as the default dialog service, and the toolkit's modal widgets as
// what holds the ticks. The program's entry point and the widget tests'
// install them; a game window does too, so that no program with game windows
// runs without them. Installing twice changes nothing.
void InstallWidgetServices();
