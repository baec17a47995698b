// SPDX-License-Identifier: GPL-3.0-or-later
// The clock of the draw in the caption of the "Tirage" panel.
#include "boardgames/duplicate/duplicate_texts.h"

#include <gtest/gtest.h>

using namespace duplicate_ui;

TEST(DuplicateTexts, DrawClockCountsHoursMinutesAndSeconds)
{
    // Whole seconds only: 999 ms still shows 00:00:00, and 3723000 ms is 1 h, 2 min and 3 s, so
    // 01:02:03.
    EXPECT_EQ(DrawClockText(0), QStringLiteral("00:00:00."));
    EXPECT_EQ(DrawClockText(999), QStringLiteral("00:00:00."));
    EXPECT_EQ(DrawClockText(59999), QStringLiteral("00:00:59."));
    EXPECT_EQ(DrawClockText(60000), QStringLiteral("00:01:00."));
    EXPECT_EQ(DrawClockText(3723000), QStringLiteral("01:02:03."));
    // Hours do not wrap at 24, so 100 hours shows a three-digit hour field.
    EXPECT_EQ(DrawClockText(qint64(100) * 3600 * 1000), QStringLiteral("100:00:00."));
    // A negative time shows as zero.
    EXPECT_EQ(DrawClockText(-5000), QStringLiteral("00:00:00."));
    EXPECT_EQ(DrawCaption(61000), QStringLiteral("Tirage 00:01:01."));
}
