// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/fixed_pitch_font.h"

#include <QFontDatabase>

QString FixedPitchFamily()
{
    // The lambda runs once, on the first call, so a font installed later does not change the
    // family returned.
    static const QString family = [] {
        const QString preferred = QStringLiteral("DejaVu Sans Mono");
        if (QFontDatabase::hasFamily(preferred))
            return preferred;
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    return family;
}
