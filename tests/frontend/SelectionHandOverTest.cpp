// The selection screens show the hand-over under their own names; scripts and
// scene bindings write through those names and the level reads Selection.
#include <gtest/gtest.h>

#include "frontend/ChoicemodeSelection.h"
#include "platform/core/Fault.h"
#include "platform/core/ProcessStatic.h"
#include "platform/reflect/Reflection.h"
#include "platform/testing/Harness.h"
#include "store/Selection.h"

using namespace game;
using namespace plat;

namespace {

// An unknown type or field comes back as the text "missing" instead of a null dereference, so the
// caller's comparison fails with a readable value.
Json readStatic(const char* type, const char* name) {
    const TypeInfo* t = Reflection::find(type);
    if (!t || !t->staticField(name)) return "missing";
    return t->staticField(name)->read(nullptr);
}

// Returns the error text of the write, empty on success. An unknown name gives "missing", so one
// comparison with "" covers both kinds of failure.
std::string writeStatic(const char* type, const char* name, const Json& v) {
    const TypeInfo* t = Reflection::find(type);
    if (!t || !t->staticField(name)) return "missing";
    return t->staticField(name)->write(nullptr, v, ValueContext{});
}

TEST(SelectionHandOverTest, EveryScreenNameReadsAndWritesTheHandOver) {
    // The hand-over lives in process-wide statics, so values left by an earlier test are cleared
    // first.
    resetProcessStatics();
    struct Case {
        const char* type;
        const char* name;
        Json written;
        // A function rather than a value, because Selection has to be read after the write and not
        // when the table is built.
        std::function<Json()> handedOver;
    } cases[] = {
        {"ChoicemodeSelection", "choiceModeName", "ThirdMode", [] { return Json(*Selection::choiceModeName); }},
        {"ChoicemodeSelection", "ischoicemode", true, [] { return Json(*Selection::ischoicemode); }},
        {"ChoicemodeSelection", "modenum", 2, [] { return Json(*Selection::modenum); }},
        {"ProController", "PreviousNum", 7, [] { return Json(*Selection::PreviousNum); }},
        {"VehicleSelectionScript", "isProVehicle", true, [] { return Json(*Selection::isProVehicle); }},
        {"CharacterSelection", "IsSuperHero", true, [] { return Json(*Selection::IsSuperHero); }},
    };
    // The value goes in through the screen's name, is read from Selection directly, and is read
    // back through the name. A screen field with storage of its own would fail the middle check.
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.name);
        EXPECT_EQ(writeStatic(c.type, c.name, c.written), "");
        EXPECT_EQ(c.handedOver(), c.written);
        EXPECT_EQ(readStatic(c.type, c.name), c.written);
    }
    // After the reset both routes must show the default again, so the name cannot be holding on to
    // "ThirdMode".
    resetProcessStatics();
    EXPECT_EQ(*Selection::choiceModeName, "FirstMode");
    EXPECT_EQ(readStatic("ChoicemodeSelection", "choiceModeName"), "FirstMode");
}

TEST(SelectionHandOverTest, TheLevelCountIsTheLeftScreensUntilThereIsNone) {
    plat::testing::Harness h;
    EXPECT_THROW(Selection::totalLevelCount(), MissingReference);
    auto& o = h.object("Selection");
    // Only the level count is filled in, so the screen is kept inactive and never starts with its
    // other references unset.
    o.setActive(false);
    auto& screen = o.add<ChoicemodeSelection>();
    screen.totalLevelCount = 12;
    ChoicemodeSelection::instance = Keep<ChoicemodeSelection>(screen);
    EXPECT_EQ(Selection::totalLevelCount(), 12);
    // The screen's object is gone: the kept screen still answers.
    h.world().destroy(o);
    // One frame passes so that the destroyed object is gone before the count is read again.
    h.frames(1);
    EXPECT_EQ(Selection::totalLevelCount(), 12);
}

}  // namespace
