/*
 * Checks that static haptic calls reach the recording backend while a harness world exists, and do
 * nothing harmful when no services are current.
 */
#include "platform/services/Haptics.h"

#include <gtest/gtest.h>

#include "platform/services/RecordingHaptics.h"
#include "platform/services/Services.h"
#include "platform/testing/Harness.h"

using namespace plat;

TEST(Haptics, HeadlessRunsRecordImpactsAndNoWorldIsQuiet) {
    {
        plat::testing::Harness h;
        Haptics::mediumImpact();
        Haptics::mediumImpact();
        auto* rec = dynamic_cast<RecordingHaptics*>(h.world().services().haptics.get());
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(rec->count(Haptics::Impact::Medium), 2);
        EXPECT_EQ(rec->count(Haptics::Impact::Heavy), 0);
    }
    // The current services pointer is process-wide, so it is saved and restored around the null
    // case.
    Services* before = Services::current();
    Services::setCurrent(nullptr);
    Haptics::mediumImpact();  // no world: nothing to rumble, no fault
    Services::setCurrent(before);
}
