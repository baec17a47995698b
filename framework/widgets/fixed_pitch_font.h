// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed-pitch type the program uses wherever characters must line up in
// columns: printed move lists, the page footer, board labels, rack letters.
#include <QString>

// "DejaVu Sans Mono" when it is installed (Debian's fonts-dejavu-core), or
// else the system's fixed-pitch family.
QString FixedPitchFamily();
