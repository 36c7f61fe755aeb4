/*
 * Builds prefabs from the shipped assets, so it catches wiring mistakes in the data that
 * hand-built scenes cannot show. The assets are made current before anything is instantiated and
 * cleared at the end, so that later tests do not inherit them.
 */
#include <gtest/gtest.h>

#include "frontend/ChoicemodeSelection.h"
#include "monetise/AdNetwork_ZT.h"
#include "monetise/RewardedAdsController.h"
#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/Template.h"
#include "platform/services/Settings.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/LevelsHandlerScript.h"
#include "play/ObjectivePanelScript.h"
#include "store/Selection.h"

using namespace plat;
using namespace game;
using plat::testing::Harness;

// The shipped dialog prefab: level 3 of the first mode types its objective,
// and the OK button (locked until then) confirms it.
TEST(ObjectivePanelPrefabTest, TypesTheLevelsObjectiveAndConfirms) {
    Harness h;
    auto assets = Assets::create(GB_SOURCE_ASSETS);
    Assets::setCurrent(assets);
    Settings::setInt("FirstModeC_LevelChoice", 3);
    SceneObject& root = instantiate(Template(assets, "prefabs/ui/objective-panel.json"));
    auto& panel = root.require<ObjectivePanelScript>();
    auto table = objectives::load(*assets);
    ASSERT_TRUE(table) << table.error();
    // The mode index counts from 0 and the level from 1, so this is the third text of the first
    // mode.
    const std::string& text = table.value().text(0, 3);

    h.frames(1);
    auto& ok = panel.OkBtn.get();
    EXPECT_FALSE(ok.interactable);
    EXPECT_FALSE(ok.click());
    // With n characters the last is due at 0.05 × (n - 1) s, which leaves one interval to spare.
    // size() counts bytes, so a text with multi-byte characters only makes the wait longer.
    h.runFor(0.05 * static_cast<double>(text.size()));
    EXPECT_EQ(panel.ObjectiveText->text, text);
    EXPECT_TRUE(ok.interactable);

    int confirmed = 0;
    ObjectivePanelScript::OnObjectiveActive->add([&] { ++confirmed; });
    EXPECT_TRUE(ok.click());
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(panel.objectiveDial->activeSelf());
    EXPECT_TRUE(root.activeSelf()) << "the script's own object stays active";
    Assets::setCurrent(nullptr);
}

TEST(ObjectivePanelPrefabTest, ShippedLevelAndAdPrefabsBuild) {
    Harness h;
    auto assets = Assets::create(GB_SOURCE_ASSETS);
    Assets::setCurrent(assets);
    Settings::setInt("SecondModeC_LevelChoice", 10);
    // Mode and level must be set before the scene loads, because the level is cloned during the
    // load.
    Selection::choiceModeName = "SecondMode";
    // An authored level names the level scene's objects, so it is built in that scene.
    SceneLoader::install(assets);
    h.load("GamePlay");
    ASSERT_TRUE(*LevelsHandlerScript::_Level);
    EXPECT_EQ(LevelsHandlerScript::_Level.get()->name, "Level10");

    SceneObject& ads = instantiate(Template(assets, "prefabs/ads/ad-services.json"));
    h.frames(1);
    EXPECT_TRUE(ads.persistent());
    EXPECT_EQ(RewardedAdsController::Instance->get<RewardedAdsController>(), ads.get<RewardedAdsController>());
    // The rewarded ad is not expected at once; loading gets a second of game time.
    h.runFor(1);
    EXPECT_TRUE(AdNetwork_ZT::IsRewardedLoaded());
    Assets::setCurrent(nullptr);
}
