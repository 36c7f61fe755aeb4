// The reward dispatcher finds these handlers and their screens' statics by name.
#include <gtest/gtest.h>

#include "platform/reflect/Reflection.h"

namespace {

TEST(RewardHandlerNamesTest, SelectionHandlersAndInstancesAreRegistered) {
    struct Case {
        int kind;
        const char* type;
        const char* op;
        const char* instance;
        bool paysWithoutScreen;  // a static handler: the reward is kept when its screen closed
    } cases[] = {
        {5, "VehicleSelectionScript", "AddCashOnRewardedVideo", "instance", true},
        {8, "VehicleSelectionScript", "UpdateCashText", "instance", false},  // the cash was paid before it
        {14, "ChoicemodeSelection", "UnlockLevelOnVideo_Success", "instance", true},
        {19, "ChoicemodeSelection", "UnlockSecondModeOnVideo", "instance", true},
        {20, "ChoicemodeSelection", "UnlockThirdmodeOnVideo", "instance", true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const plat::TypeInfo* t = plat::Reflection::find(c.type);
        ASSERT_NE(t, nullptr);
        const plat::OpInfo* op = t->op(c.op);
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->isStatic, c.paysWithoutScreen);
        EXPECT_TRUE(op->argKind.empty());
        EXPECT_NE(t->staticField(c.instance), nullptr);
    }
    ASSERT_NE(plat::Reflection::find("ProController"), nullptr);
    EXPECT_NE(plat::Reflection::find("ProController")->staticField("Instance"), nullptr);
}

}  // namespace
