// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardgames/duplicate/duplicate_texts.h"

#include <algorithm>

namespace duplicate_ui {

QString DrawClockText(qint64 milliseconds)
{
    // Negative times clamp to 0 and milliseconds are dropped: 3725999 ms gives 3725 s, which reads
    // "01:02:05.".
    const qint64 seconds = std::max<qint64>(0, milliseconds) / 1000;
    return QString::asprintf("%2.2d:%2.2d:%2.2d.", int(seconds / 3600), int(seconds / 60 % 60),
                             int(seconds % 60));
}

QString DrawCaption(qint64 milliseconds)
{
    return QStringLiteral("Tirage ") + DrawClockText(milliseconds);
}

} // namespace duplicate_ui
