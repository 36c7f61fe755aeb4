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
    } cases[] = {
        {5, "VehicleSelectionScript", "AddCashOnRewardedVideo", "instance"},
        {8, "VehicleSelectionScript", "UpdateCashText", "instance"},
        {14, "ChoicemodeSelection", "UnlockLevelOnVideo_Success", "instance"},
        {19, "ChoicemodeSelection", "UnlockSecondModeOnVideo", "instance"},
        {20, "ChoicemodeSelection", "UnlockThirdmodeOnVideo", "instance"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const plat::TypeInfo* t = plat::Reflection::find(c.type);
        ASSERT_NE(t, nullptr);
        const plat::OpInfo* op = t->op(c.op);
        ASSERT_NE(op, nullptr);
        EXPECT_FALSE(op->isStatic);
        EXPECT_TRUE(op->argKind.empty());
        EXPECT_NE(t->staticField(c.instance), nullptr);
    }
    ASSERT_NE(plat::Reflection::find("ProController"), nullptr);
    EXPECT_NE(plat::Reflection::find("ProController")->staticField("Instance"), nullptr);
}

}  // namespace
