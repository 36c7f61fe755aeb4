/*
 * Checks that a watched rewarded ad reaches the operation listed for its kind. Data_ZT keeps the
 * kind in a static and looks up owner, instance and operation by name through reflection, so the
 * tests register stub classes and point a copy of the table at them. DatabaseManager stays real,
 * which lets cash be measured while the other calls are recorded as text. The stubs, their
 * instances and the call list are shared statics, so the fixture resets the lists for each test
 * and registers the stubs before spawning them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "monetise/Data_ZT.h"
#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"
#include "platform/testing/Harness.h"
#include "store/DatabaseManager.h"

using namespace plat;
using game::Data_ZT;
using plat::testing::Harness;

namespace {
using Handler = Data_ZT::RewardHandler;

// A stand-in for the screens that own the handlers: one component type
// registered by hand under "Stub<Owner>" names, with a static instance and
// every handler operation, each recording "Owner.Op" when called.
struct RewardOwnerStub : Behaviour {
    std::string typeName() const override { return owner; }
    std::string owner;
};

// A function-local static, so the list exists by the time the first stub handler writes to it.
std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}
// Instances by stub class name. The map shares ownership, so an entry still points to its object
// after the world has destroyed it, as a static reference in the game would.
std::map<std::string, std::shared_ptr<Object>>& stubInstances() {
    static std::map<std::string, std::shared_ptr<Object>> m;
    return m;
}

std::string stubName(const std::string& owner) { return "Stub" + owner; }

// Builds by hand the type description that the dispatcher searches: a static field named instance
// and one operation for each name in ops.
void registerStub(const std::string& owner, const std::set<std::string>& ops) {
    TypeInfo t;
    t.name = stubName(owner);
    t.component = true;
    t.cast = [](Object* o) -> void* { return dynamic_cast<RewardOwnerStub*>(o); };
    FieldInfo inst;
    inst.name = "instance";
    inst.isStatic = true;
    inst.read = [](const void*) { return Json(); };
    // The map is searched when the field is read and not at registration, because instances are
    // added later. The name is copied into the lambda, which outlives this function.
    inst.target = [n = t.name](const void*, int) -> Object* {
        auto it = stubInstances().find(n);
        return it == stubInstances().end() ? nullptr : it->second.get();
    };
    t.statics.push_back(inst);
    for (auto& op : ops) {
        OpInfo o;
        o.name = op;
        // The label is copied for the same reason. An argument would be appended in brackets, but
        // the default table passes one just to SetCash, which is not stubbed, so recorded labels
        // are bare.
        o.call = [label = owner + "." + op](void*, const Json* arg, const ValueContext&, Json*) {
            calls().push_back(arg ? label + "(" + arg->dump() + ")" : label);
            return std::string();
        };
        t.ops.push_back(o);
    }
    Reflection::add(std::move(t));
}

// The default table with every owner except the progress store replaced by its stub.
std::vector<Handler> stubTable() {
    // Operations are grouped by owner first, because a class is registered once with its full set:
    // MainMenuScript alone serves kinds 2, 9, 17 and 18.
    std::map<std::string, std::set<std::string>> ops;
    std::vector<Handler> table;
    // Each row is taken by value, so renaming its owner leaves the default table unchanged.
    for (auto h : Data_ZT::defaultHandlers()) {
        if (h.owner != "DatabaseManager") {
            ops[h.owner].insert(h.op);
            h.owner = stubName(h.owner);
        }
        table.push_back(h);
    }
    for (auto& [owner, names] : ops) registerStub(owner, names);
    return table;
}

// Gives each test a new world with one live stub for each owner in the table.
struct Data_ZTTest : ::testing::Test {
    Harness h;
    std::vector<std::shared_ptr<RewardOwnerStub>> live;
    void SetUp() override {
        calls().clear();
        stubInstances().clear();
        // The table has to be installed before the loop below, which takes the owner names from
        // it.
        Data_ZT::setHandlers(stubTable());
        for (auto& hd : Data_ZT::handlers()) {
            // An owner may appear in several rows but gets a single instance, and DatabaseManager
            // needs no stub.
            if (hd.owner == "DatabaseManager" || stubInstances().count(hd.owner)) continue;
            auto& s = h.spawn<RewardOwnerStub>(hd.owner, [&](RewardOwnerStub& c) { c.owner = hd.owner; });
            stubInstances()[hd.owner] = s.shared_from_this();
        }
    }
    // Releases the shared instances before the harness member, and the world in it, is destroyed.
    void TearDown() override { stubInstances().clear(); }
    // Plays one reward of the given kind and returns just the calls it caused. The kind is left
    // set afterwards, which the repeat test relies on.
    std::vector<std::string> reward(int kind) {
        calls().clear();
        Data_ZT::AdType = kind;
        Data_ZT::RewardedAdWatched();
        return calls();
    }
};
}  // namespace

// The kinds, their owners and operations as the design lists them.
TEST(Data_ZTTableTest, DefaultTableNamesEachKindsOwnerAndOperation) {
    const std::vector<Handler> expected = {
        {2, "MainMenuScript", "AddCashOnRewardedVideo", {}},
        {3, "GamePlayScript", "Add10MintsOnVideo", {}},
        {5, "VehicleSelectionScript", "AddCashOnRewardedVideo", {}},
        {6, "StoreScript", "WatchStatus", {}},
        {7, "DatabaseManager", "SetCash", 1000},
        {8, "DatabaseManager", "SetCash", 1000},
        {8, "VehicleSelectionScript", "UpdateCashText", {}},
        {9, "MainMenuScript", "Add1000CashOnRewardedVideo", {}},
        {10, "GamePlayScript", "UnlockVehicleOnRewardedVideo", {}},
        {11, "GamePlayScript", "DoubleCashReward", {}},
        {12, "GamePlayScript", "SkipLevelOnVideo", {}},
        {13, "CharacterSelection", "AddCashOnRewardedVideo", {}},
        {14, "ChoicemodeSelection", "UnlockLevelOnVideo_Success", {}},
        {15, "ActiveSuperHeroes", "ActiveSuperHeroOnVideo", {}},
        {16, "HeroMovement", "SuccessReward", {}},
        {17, "MainMenuScript", "SuccessRewardFreeVehicle", {}},
        {18, "MainMenuScript", "DoubleRewardAdded", {}},
        {19, "ChoicemodeSelection", "UnlockSecondModeOnVideo", {}},
        {20, "ChoicemodeSelection", "UnlockThirdmodeOnVideo", {}},
    };
    // The comparison includes row order, which matters for kind 8: the cash must be paid before
    // the label is updated.
    EXPECT_EQ(Data_ZT::defaultHandlers(), expected);
}

TEST_F(Data_ZTTest, EveryKindReachesItsHandler) {
    const std::map<int, std::vector<std::string>> want = {
        {2, {"MainMenuScript.AddCashOnRewardedVideo"}},
        {3, {"GamePlayScript.Add10MintsOnVideo"}},
        {5, {"VehicleSelectionScript.AddCashOnRewardedVideo"}},
        {6, {"StoreScript.WatchStatus"}},
        {8, {"VehicleSelectionScript.UpdateCashText"}},
        {9, {"MainMenuScript.Add1000CashOnRewardedVideo"}},
        {10, {"GamePlayScript.UnlockVehicleOnRewardedVideo"}},
        {11, {"GamePlayScript.DoubleCashReward"}},
        {12, {"GamePlayScript.SkipLevelOnVideo"}},
        {13, {"CharacterSelection.AddCashOnRewardedVideo"}},
        {14, {"ChoicemodeSelection.UnlockLevelOnVideo_Success"}},
        {15, {"ActiveSuperHeroes.ActiveSuperHeroOnVideo"}},
        {16, {"HeroMovement.SuccessReward"}},
        {17, {"MainMenuScript.SuccessRewardFreeVehicle"}},
        {18, {"MainMenuScript.DoubleRewardAdded"}},
        {19, {"ChoicemodeSelection.UnlockSecondModeOnVideo"}},
        {20, {"ChoicemodeSelection.UnlockThirdmodeOnVideo"}},
    };
    // Kinds 4 and 7 are absent from the map above, so no stub call is expected for them. Kind 7
    // still pays, which the cash difference shows.
    for (int kind = 2; kind <= 20; ++kind) {
        int cashBefore = game::DatabaseManager::GetCash();
        auto got = reward(kind);
        auto it = want.find(kind);
        EXPECT_EQ(got, it == want.end() ? std::vector<std::string>{} : it->second) << "kind " << kind;
        int paid = game::DatabaseManager::GetCash() - cashBefore;
        EXPECT_EQ(paid, kind == 7 || kind == 8 ? 1000 : 0) << "kind " << kind;
    }
    // Kinds 2 to 20 make 19 rewards, and each logs its receipt once, kind 4 included.
    EXPECT_EQ(Log::count("Reward Received"), 19);
}

TEST_F(Data_ZTTest, KindsWithoutAHandlerOnlyLog) {
    // The values cover a gap in the table, both ends just outside it and a negative number.
    for (int kind : {0, 1, 4, 21, -3}) {
        Log::clear();
        EXPECT_TRUE(reward(kind).empty()) << kind;
        EXPECT_EQ(Log::lines(), std::vector<std::string>{"Reward Received"}) << kind;
    }
    EXPECT_EQ(game::DatabaseManager::GetCash(), 0);
}

TEST_F(Data_ZTTest, TheKindStaysSoASecondRewardRepeatsIt) {
    reward(11);
    Data_ZT::RewardedAdWatched();
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"GamePlayScript.DoubleCashReward", "GamePlayScript.DoubleCashReward"}));
    EXPECT_EQ(*Data_ZT::AdType, 11);
    reward(7);
    Data_ZT::RewardedAdWatched();
    // Two rewards of kind 7 pay 1000 each; kind 11 adds nothing because its handler is a stub.
    EXPECT_EQ(game::DatabaseManager::GetCash(), 2000);
}

TEST_F(Data_ZTTest, AnOwnerThatIsGoneIsLoggedAndPaysNothing) {
    // The garage was left: its instance is destroyed (the static still holds it).
    auto* garage = dynamic_cast<Component*>(stubInstances()["StubVehicleSelectionScript"].get());
    // The object is destroyed through the world, and a frame is run so the removal takes effect.
    // The map still holds the pointer, so the dispatcher has to test for a live instance and not
    // just for null.
    h.world().destroy(garage->object());
    h.frames(1);
    Log::clear();
    EXPECT_TRUE(reward(5).empty());
    EXPECT_TRUE(Log::contains("reward 5: StubVehicleSelectionScript.instance has no live instance"))
        << Log::lines().back();
    // Kind 8 pays its cash step, then stops at the missing label owner.
    EXPECT_TRUE(reward(8).empty());
    // The total is 1000 and not 2000, because kind 5 paid nothing and kind 8 paid once. A failing
    // second row does not undo the first.
    EXPECT_EQ(game::DatabaseManager::GetCash(), 1000);
    // A class nobody registered.
    Data_ZT::setHandlers({{3, "NoSuchScreen", "Add10MintsOnVideo", {}}});
    // Clearing the log keeps the earlier messages from satisfying the next check.
    Log::clear();
    reward(3);
    EXPECT_TRUE(Log::contains("reward 3: NoSuchScreen is not a registered class"));
}

TEST(Data_ZTRealTableTest, AMissingRealOwnerLogsInsteadOfCrashing) {
    Harness h;
    // No level is loaded: whether or not its class is linked in, it has no live instance.
    Data_ZT::AdType = 3;
    Data_ZT::RewardedAdWatched();
    // Just the start of the message is compared, since the ending depends on whether the class is
    // registered.
    EXPECT_TRUE(Log::contains("reward 3: GamePlayScript")) << Log::lines().back();
    // A missing owner is logged below error level, so the error count stays at 0.
    EXPECT_EQ(Log::errorCount(), 0);
}
