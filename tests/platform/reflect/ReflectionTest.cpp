/*
 * Exercises reading, writing and calling C++ members by name with JSON values. ReflProbe describes
 * fields of many kinds, static fields and operations to a Schema, and the fixture spawns one in a
 * harness world together with a context for resolving "@path" references. Tests then go through
 * Reflection or Binding and check both the JSON side and the real members. Error texts are
 * compared in full, so their wording and path format are part of the contract.
 */
#include "platform/reflect/Reflection.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/reflect/Binding.h"
#include "platform/testing/Harness.h"

namespace {
using namespace plat;

enum class Gear { Low, High };
// The variable exists for its initializer, which registers the names before the tests run; the
// JSON cases for gear depend on them.
const bool gearNames = registerEnum<Gear>({{"Low", Gear::Low}, {"High", Gear::High}});

// A plain struct used as a field value. Its defaults matter: the round trip writes just gears and
// expects speed to still be 1.
struct ProbeRecord {
    float speed = 1;
    int gears = 3;
    static void describe(Schema<ProbeRecord>& s) {
        s.field("speed", &ProbeRecord::speed);
        s.field("gears", &ProbeRecord::gears);
    }
};

// Supplies one field and one operation that ReflProbe exposes through inherit, so lookups on the
// derived type must reach the base.
class ReflBase : public Behaviour {
public:
    int baseValue = 0;
    void Bump() { ++baseValue; }
    static void describe(Schema<ReflBase>& s) {
        s.field("baseValue", &ReflBase::baseValue);
        s.op("Bump", &ReflBase::Bump);
    }
};

class ReflProbe : public ReflBase {
public:
    int count = 0;
    float ratio = 0;
    bool flag = false;
    std::string label;
    Gear gear = Gear::Low;
    Vec3 offset;
    Color tint;
    Quat turn;
    Ref<SceneObject> other;
    Ref<ReflProbe> peer;
    List<int> counts;
    List<Ref<SceneObject>> items;
    ProbeRecord record;
    // Shared by all probes. One test writes 9 here and another adds 3 and expects exactly 3, so
    // the value must not carry over from test to test.
    static inline ProcessStatic<int> total{0};
    static inline ProcessStatic<Keep<ReflProbe>> instance;

    std::string log;
    void Clear() { log += "Clear;"; }
    void Add(int n) { count += n; }
    void Scale(float f) { ratio *= f; }
    void Toggle(bool b) { flag = b; }
    void Say(const std::string& s) { log += s + ";"; }
    void Aim(Ref<SceneObject> o) { other = o; }
    int Count() const { return count; }
    static void AddTotal(int n) { total = *total + n; }
    static int Total() { return *total; }

    // The strings are the names the tests look up. Instance fields are given as member pointers,
    // while static ones are given as plain addresses and so can be used without an instance.
    static void describe(Schema<ReflProbe>& s) {
        s.inherit<ReflBase>();
        s.field("count", &ReflProbe::count).field("ratio", &ReflProbe::ratio).field("flag", &ReflProbe::flag);
        s.field("label", &ReflProbe::label).field("gear", &ReflProbe::gear).field("offset", &ReflProbe::offset);
        s.field("tint", &ReflProbe::tint).field("turn", &ReflProbe::turn).field("other", &ReflProbe::other);
        s.field("peer", &ReflProbe::peer).field("counts", &ReflProbe::counts).field("items", &ReflProbe::items);
        s.field("record", &ReflProbe::record);
        s.staticField("total", &total).staticField("instance", &instance);
        s.op("Clear", &ReflProbe::Clear).op("Add", &ReflProbe::Add).op("Scale", &ReflProbe::Scale);
        s.op("Toggle", &ReflProbe::Toggle).op("Say", &ReflProbe::Say).op("Aim", &ReflProbe::Aim);
        s.op("Count", &ReflProbe::Count).op("AddTotal", &AddTotal).op("Total", &Total);
    }
};
GB_COMPONENT(ReflProbe);

// Members initialize in declaration order: the harness comes first because the probe, the target
// and the context are all made from it.
struct ReflectionTest : ::testing::Test {
    plat::testing::Harness h;
    ReflProbe& probe = h.spawn<ReflProbe>("Probe");
    SceneObject& target = h.object("Target");
    ValueContext ctx = worldContext(h.world());
    // The lookup result is dereferenced unchecked, so ReflProbe has to be registered under this
    // name before a fixture is built.
    const TypeInfo& type = *Reflection::find("ReflProbe");

    // Turns the result into plain text: empty means the write succeeded, anything else is the
    // error.
    std::string write(std::string_view field, const Json& j) {
        auto st = Reflection::writeField(probe, field, j, ctx);
        return st ? std::string() : st.error();
    }
    Json read(std::string_view field) { return Reflection::readField(probe, field).value(); }
};

TEST_F(ReflectionTest, FieldsRoundTripThroughJson) {
    // Gives the path "@Target/Child" something to resolve to.
    h.object("Child", &target.transform());
    struct Case {
        const char* field;
        Json in, out;
    };
    // Output may differ from input where the stored form is fuller: "@Probe" reads back with its
    // component type, a three-part colour gains alpha 1, and hex alpha 80 becomes 128/255, about
    // 0.502. A record given only gears keeps its other field.
    const Case cases[] = {
        {"count", 42, 42},
        {"count", 3.0, 3},  // a whole float is an integer
        {"ratio", 0.25, 0.25},
        {"flag", true, true},
        {"label", "crane", "crane"},
        {"gear", "High", "High"},
        {"offset", {1, 2, 3}, {1, 2, 3}},
        {"tint", "#ff000080", {1, 0, 0, 128 / 255.0f}},
        {"tint", {0.5, 0.5, 0.5}, {0.5, 0.5, 0.5, 1}},
        {"other", "@Target/Child", "@Target/Child"},
        {"other", nullptr, nullptr},
        {"peer", "@Probe", "@Probe:ReflProbe"},
        {"counts", {1, 2, 3}, {1, 2, 3}},
        {"items", {"@Target", "@Probe"}, {"@Target", "@Probe"}},
        {"record", {{"gears", 5}}, {{"speed", 1}, {"gears", 5}}},
        {"baseValue", 7, 7},
        {"total", 9, 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(write(c.field, c.in), "") << c.field;
        EXPECT_EQ(read(c.field), c.out) << c.field << " written as " << c.in.dump();
    }
    // Looks at the members directly, since a matching write and read could agree with each other
    // and still miss the real storage.
    EXPECT_EQ(*ReflProbe::total, 9);
    EXPECT_EQ(probe.record.gears, 5);
    EXPECT_EQ(probe.items[1].tryGet(), &probe.object());
}

TEST_F(ReflectionTest, RotationsAreEulerDegrees) {
    ASSERT_EQ(write("turn", {0, 90, 0}), "");
    EXPECT_TRUE(probe.turn * Vec3(0, 0, 1) == Vec3(1, 0, 0));  // positive yaw turns +z towards +x
    // Compared with a tolerance because the angles are recovered from a quaternion and may carry
    // rounding error.
    Json back = read("turn");
    EXPECT_NEAR(back[1].get<double>(), 90, 1e-3);
}

TEST_F(ReflectionTest, BadValuesAreRefusedWithWhatWasExpected) {
    // Known starting values, so that a refused write which still changed something shows up at the
    // end.
    probe.count = 5;
    probe.counts = {1, 2};
    struct Case {
        const char* field;
        Json in;
        const char* error;
    };
    // Messages begin with type and field, then a slash and the element index or inner name, as in
    // counts/1. 1e12 is whole but exceeds the int maximum of 2147483647, and 1e300 exceeds the
    // float maximum of about 3.4e38, so both are refused.
    const Case cases[] = {
        {"count", "three", "ReflProbe.count: expected integer, got \"three\""},
        {"count", 2.5, "ReflProbe.count: expected integer, got 2.5"},
        {"count", 1e12, "ReflProbe.count: expected integer, got 1000000000000.0"},
        {"count", 2.5e112, "ReflProbe.count: expected integer, got 2.5e+112"},
        {"ratio", 1e300, "ReflProbe.ratio: expected number in the float range, got 1e+300"},
        {"flag", 1, "ReflProbe.flag: expected true or false, got 1"},
        {"gear", "Middle", "ReflProbe.gear: expected one of Low, High, got \"Middle\""},
        {"offset", {1, 2}, "ReflProbe.offset: expected [x, y, z], got [1,2]"},
        {"counts", {1, true}, "ReflProbe.counts/1: expected integer, got true"},
        {"other", "Target", "ReflProbe.other: expected a reference \"@path\" or \"@path:Type\", got \"Target\""},
        {"other", "@Nowhere", "ReflProbe.other: dangling reference \"@Nowhere\": no object at that path"},
        {"peer", "@Target",
         "ReflProbe.peer: expected a reference to ReflProbe (no such component on Target), got \"@Target\""},
        {"record", {{"sped", 2}}, "ReflProbe.record/sped: unknown field of ProbeRecord"},
        {"nope", 1, "ReflProbe has no field \"nope\""},
    };
    for (const auto& c : cases) EXPECT_EQ(write(c.field, c.in), c.error) << c.field;
    EXPECT_EQ(probe.count, 5);  // a refused write leaves the value
    // The list {1, true} fails at its second element. Storing elements as they were parsed would
    // have left a size of 1.
    EXPECT_EQ(probe.counts.size(), 2);
}

TEST_F(ReflectionTest, OperationsByNameTakeZeroOrOneArgument) {
    probe.ratio = 2;
    // A null arg means no argument was given, and the returned string is empty on success. The
    // operation must exist, since the lookup is dereferenced at once.
    auto call = [&](const char* op, const Json* arg, Json* result = nullptr) {
        return Reflection::call(type, &probe, *type.op(op), arg, ctx, result);
    };
    Json three = 3, half = 0.5, yes = true, word = "hi", path = "@Target", bad = "x";
    EXPECT_EQ(call("Clear", nullptr), "");
    EXPECT_EQ(call("Add", &three), "");
    EXPECT_EQ(call("Scale", &half), "");
    EXPECT_EQ(call("Toggle", &yes), "");
    EXPECT_EQ(call("Say", &word), "");
    EXPECT_EQ(call("Aim", &path), "");
    EXPECT_EQ(call("Bump", nullptr), "");  // inherited
    EXPECT_EQ(probe.log, "Clear;hi;");
    EXPECT_EQ(probe.count, 3);
    EXPECT_FLOAT_EQ(probe.ratio, 1);
    EXPECT_TRUE(probe.flag);
    EXPECT_EQ(probe.other.tryGet(), &target);
    EXPECT_EQ(probe.baseValue, 1);
    Json result;
    EXPECT_EQ(call("Count", nullptr, &result), "");
    EXPECT_EQ(result, 3);

    // Argument count and type are checked before the member runs, and a member operation without
    // an instance is refused instead of being called on null.
    EXPECT_EQ(call("Add", nullptr), "ReflProbe.Add: needs an argument (int)");
    EXPECT_EQ(call("Add", &bad), "ReflProbe.Add: expected integer, got \"x\"");
    EXPECT_EQ(call("Clear", &three), "ReflProbe.Clear: takes no argument, got 3");
    EXPECT_EQ(Reflection::call(type, nullptr, *type.op("Add"), &three, ctx), "ReflProbe.Add: needs a live ReflProbe");
    // static operations need no instance
    EXPECT_EQ(Reflection::call(type, nullptr, *type.op("AddTotal"), &three, ctx), "");
    // The 3 comes from the AddTotal call just above, with total starting at 0.
    EXPECT_EQ(Reflection::call(type, nullptr, *type.op("Total"), nullptr, ctx, &result), "");
    EXPECT_EQ(result, 3);
}

TEST_F(ReflectionTest, StaticKeepStaysReadableAfterItsTargetIsGone) {
    ReflProbe::instance = Keep<ReflProbe>(probe);
    probe.count = 11;
    // Destruction takes effect at the end of a frame, hence the frame that follows.
    destroy(probe.object());
    h.frames(1);
    const FieldInfo* f = type.staticField("instance");
    EXPECT_EQ(f->read(nullptr), nullptr);  // gone from the scene
    // The same static gives two views: read() reports null for an object gone from the scene,
    // while target() still yields the kept object, whose count of 11 remains readable.
    Object* t = f->target(nullptr, -1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(static_cast<ReflProbe*>(type.cast(t))->count, 11);
}

TEST_F(ReflectionTest, DelayedCallByName) {
    Reflection::callLater(probe, "Clear", 0.5f);
    // Half the delay must not trigger the call; the second quarter second brings the total to 0.5
    // and does.
    h.runFor(0.25);
    EXPECT_EQ(probe.log, "");
    h.runFor(0.25);
    EXPECT_EQ(probe.log, "Clear;");
    // A bad name or a missing argument throws while scheduling, not when the delay runs out.
    EXPECT_THROW(Reflection::callLater(probe, "Nope", 1.f), Fault);
    EXPECT_THROW(Reflection::callLater(probe, "Add", 1.f), Fault);  // needs an argument
}

TEST_F(ReflectionTest, BindingsAreCheckedWhenWrittenAndCallInOrder) {
    // Goes straight to the codec, so error paths start at the binding itself, as in "/op", with no
    // type and field in front.
    auto bind = [&](Json j, Binding& b) {
        std::string e = Codec<Binding>::write(b, j, ctx);
        return e;
    };
    // The three show the target forms: an object with a component type, a bare type name for a
    // static operation, and an object alone, where a component is searched for.
    Binding add, stat, bump;
    EXPECT_EQ(bind({{"target", "@Probe:ReflProbe"}, {"op", "Add"}, {"arg", 4}}, add), "");
    EXPECT_EQ(bind({{"target", "ReflProbe"}, {"op", "AddTotal"}, {"arg", 2}}, stat), "");
    EXPECT_EQ(bind({{"target", "@Probe"}, {"op", "Bump"}}, bump), "");  // first component with that operation
    add.invoke();
    add.invoke();
    stat.invoke();
    bump.invoke();
    // Two invocations of Add with the stored argument 4 give 8; binding alone must not call
    // anything.
    EXPECT_EQ(probe.count, 8);
    EXPECT_EQ(*ReflProbe::total, 2);
    EXPECT_EQ(probe.baseValue, 1);
    EXPECT_EQ(Codec<Binding>::read(add), Json({{"target", "@Probe:ReflProbe"}, {"op", "Add"}, {"arg", 4}}));

    Binding b;
    EXPECT_EQ(bind({{"target", "@Probe:ReflProbe"}, {"op", "Nope"}}, b), "/op: ReflProbe has no operation \"Nope\"");
    EXPECT_EQ(bind({{"target", "@Probe:ReflProbe"}, {"op", "Add"}, {"arg", "x"}}, b),
              "/arg: expected integer, got \"x\"");
    EXPECT_EQ(bind({{"target", "@Target"}, {"op", "Add"}, {"arg", 1}}, b),
              "/op: no component on Target has an operation \"Add\"");
    EXPECT_EQ(bind({{"target", "ReflProbe"}, {"op", "Add"}, {"arg", 1}}, b),
              "/op: ReflProbe has no static operation \"Add\"");

    // The check made at writing time cannot cover a target destroyed later, so invoke() has to
    // detect that itself and throw.
    destroy(probe.object());
    h.frames(1);
    EXPECT_THROW(add.invoke(), MissingReference);
}

TEST_F(ReflectionTest, FirstLivePrefersActiveObjects) {
    auto& second = h.spawn<ReflProbe>("Second");
    probe.object().setActive(false);
    EXPECT_EQ(Reflection::firstLive(h.world(), type), &second);
    second.object().setActive(false);
    // With no active object left, the search falls back to an inactive probe rather than returning
    // null; here that is the one spawned first.
    EXPECT_EQ(Reflection::firstLive(h.world(), type), &probe);
}

}  // namespace

TEST(ReflectionFormatTest, NumbersReadAsPeopleWriteThem) {
    struct Case {
        double v;
        bool isFloat;
        const char* text;
    };
    // Whole floats print without a decimal part, so 30 looks the same as an integer would, while
    // 1e12 switches to exponent form.
    for (auto c : {Case{30, true, "30"}, Case{0.1, true, "0.1"}, Case{2125, true, "2125"}, Case{-0.5, true, "-0.5"},
                   Case{474.4, true, "474.4"}, Case{1e12, true, "1e+12"}, Case{7, false, "7"}, Case{0, true, "0"}})
        EXPECT_EQ(plat::formatNumber(c.v, c.isFloat), c.text) << c.v;
}
