#include "app/window/SdlHaptics.h"

#include <gtest/gtest.h>

namespace plat {

// No game controller is attached on a build machine: every impact is quiet,
// and one attached later would be looked for again at the next impact.
TEST(SdlHapticsTest, WithoutAControllerImpactsAreQuiet) {
    ASSERT_EQ(SDL_Init(0), 0);
    {
        SdlHaptics haptics;
        for (auto kind : {Haptics::Impact::Light, Haptics::Impact::Medium, Haptics::Impact::Heavy})
            haptics.impact(kind);
    }
    SDL_Quit();
}

}  // namespace plat
