/*
 * Checks the garage: browsing vehicles, buying pro versions, starting a level and earning cash
 * from videos. The garage takes its vehicle from Selection::PreviousNum when ShowVehicles runs,
 * and reads cash and ownership from the stored settings. Starting a level writes the choice back
 * to the settings and to Selection, then loads the scene after a delay. Tests that need cash in
 * place at creation build their own scene; the others share a fixture with the garage already
 * running.
 */
#include "frontend/VehicleSelectionScript.h"

#include <gtest/gtest.h>

#include "SelectionTestScene.h"
#include "monetise/Data_ZT.h"
#include "platform/core/Log.h"
#include "platform/world/Scene.h"
#include "store/Selection.h"

using namespace game;
using namespace plat;

namespace {

// Only the garage is added, so pro and screen stay null in these tests. Cash set in a test body
// comes after creation, so the cash text still shows the old amount until something refreshes it.
struct VehicleSelectionScriptTest : ::testing::Test, game::testing::SelectionTestScene {
    void SetUp() override {
        addGarage();
        h.frames(1);
    }
    VehicleSelectionScript& g() { return *garage; }
};

TEST(VehicleSelectionScriptCases, CreationStoresDefaultsAndShowsTheCash) {
    game::testing::SelectionTestScene s;
    // Stored before the garage is added, because the cash text is written when it is created.
    s.h.settings().setInt("Cash", 2500);
    s.addGarage();
    EXPECT_EQ(VehicleSelectionScript::instance.get().get(), s.garage);
    EXPECT_EQ(s.h.settings().getInt("SelectedVehicle"), 1);
    EXPECT_EQ(s.h.settings().getInt("ProVehicle"), 1);
    // The text written at creation has a leading space, while later updates show the bare number,
    // such as "1250".
    EXPECT_EQ(s.garage->cashText->text, " 2500");
    EXPECT_EQ(s.garage->VehiclePriceText->text, "5000");  // vehicle 0, not owned
}

TEST(VehicleSelectionScriptCases, BuyDialogOpensFromCashEqualToThePrice) {
    struct Case {
        int cash;
        bool dialog;
    } cases[] = {{4999, false}, {5000, true}, {5001, true}};
    // A new scene for each amount, so a dialog opened by one case is not still open in the next.
    // The amounts sit just below, at and just above the price of 5000.
    for (auto [cash, dialog] : cases) {
        SCOPED_TRACE(cash);
        game::testing::SelectionTestScene s;
        s.h.settings().setInt("Cash", cash);
        s.addGarage();
        s.garage->BuyButtonClicked();
        EXPECT_EQ(s.garage->BuyDialog->activeSelf(), dialog);
        EXPECT_EQ(s.garage->NotEnoughCashDialog->activeSelf(), !dialog);
        EXPECT_EQ(s.h.settings().getInt("Cash"), cash);  // opening a dialog spends nothing
    }
}

TEST_F(VehicleSelectionScriptTest, BuyingWithExactCashLeavesNothingAndOwnsThePro) {
    h.settings().setInt("Cash", 5000);
    Selection::PreviousNum = 3;  // the digger
    // ShowVehicles picks up PreviousNum, so it has to be set on the line before. Without this call
    // the purchase would not be for vehicle 3.
    g().ShowVehicles();
    g().BuyButtonClicked();
    g().YesButtonClickedBuyDialog();

    EXPECT_EQ(h.settings().getInt("Cash"), 0);
    EXPECT_EQ(g().cashText->text, "0");
    // The two keys count differently: this one uses the list index, 3, and the progress key below
    // uses index plus one.
    EXPECT_EQ(h.settings().getInt("Vehicle3Status"), 1);
    EXPECT_EQ(h.settings().getInt("Vehicle4Pro"), 1);  // the progress store's key for index 3
    EXPECT_FALSE(g().BuyDialog->activeSelf());
    EXPECT_TRUE(g().SelectButton->activeSelf());
    EXPECT_FALSE(g().BuyButton->activeSelf());
    EXPECT_EQ(g().VehiclePriceText->text, "");
    EXPECT_TRUE(*Selection::isProVehicle);
    EXPECT_TRUE(Log::contains("Buy Vehicle : 3"));
    // The purchase plays a single one-shot on the service's own source.
    EXPECT_EQ(sound->audioSource->oneShotCount(), 1);

    // Going to another vehicle and back makes the garage work out ownership afresh, so the result
    // does not rest on buttons left over from the purchase.
    g().VehicleStatus(0);
    g().VehicleStatus(3);  // shown as owned from now on
    EXPECT_TRUE(g().SelectButton->activeSelf());
    EXPECT_EQ(g().VehiclePriceText->text, "");
}

TEST_F(VehicleSelectionScriptTest, ShortOfCashShowsTheShortageAndChangesNothing) {
    h.settings().setInt("Cash", 100);
    // The garage stands on vehicle 0 at 5000, so 100 in cash leads to the shortage dialog, which
    // the next call closes.
    g().BuyButtonClicked();
    g().OkButtonNotEnoughCash();
    EXPECT_FALSE(g().NotEnoughCashDialog->activeSelf());
    EXPECT_TRUE(g().BuyButton->activeSelf());
    EXPECT_EQ(h.settings().getInt("Cash"), 100);
    EXPECT_EQ(h.settings().getInt("Vehicle0Status"), 0);
}

TEST_F(VehicleSelectionScriptTest, ProBarsRead30And30And20PointsAbove) {
    // The pro bars add 30, 30 and 20 points and divide by 100: 40 gives 0.70, 55 gives 0.85 and 70
    // gives 0.90.
    g().VS_free[5] = {40, 55, 70};
    // With the same additions these reach 105, 120 and 105, which all have to stop at a full bar.
    g().VS_free[6] = {75, 90, 85};  // pro values past 100 fill the bar
    g().VehicleStatus(5);
    EXPECT_FLOAT_EQ(g().AccBar->fillAmount(), 0.40f);
    EXPECT_FLOAT_EQ(g().HandlingBar->fillAmount(), 0.55f);
    EXPECT_FLOAT_EQ(g().PowerBar->fillAmount(), 0.70f);
    EXPECT_FLOAT_EQ(g().AccBarPro->fillAmount(), 0.70f);
    EXPECT_FLOAT_EQ(g().HandlingBarPro->fillAmount(), 0.85f);
    EXPECT_FLOAT_EQ(g().PowerBarPro->fillAmount(), 0.90f);
    g().VehicleStatus(6);
    EXPECT_EQ(g().AccBarPro->fillAmount(), 1.0f);
    EXPECT_EQ(g().HandlingBarPro->fillAmount(), 1.0f);
    EXPECT_EQ(g().PowerBarPro->fillAmount(), 1.0f);
}

TEST_F(VehicleSelectionScriptTest, StartsStoreTheChoiceAndLoadTheLevelAfterTwoSeconds) {
    Scenes::define("GamePlay", [](World&) { return success(); });
    // Marks the pro of vehicle 2 as owned, so the checks can tell that the standard button still
    // starts the free version.
    h.settings().setInt("Vehicle2Status", 1);
    Selection::PreviousNum = 2;
    g().ShowVehicles();
    g().SelectButtonClicked();  // standard, although the pro is owned
    EXPECT_EQ(h.settings().getInt("SelectedVehicle"), 2);
    EXPECT_EQ(h.settings().getInt("FreeVehicle"), 1);
    EXPECT_EQ(h.settings().getInt("PremiumVehicle"), 0);
    // Index 2 uses the key numbered 3, and a standard start records 0 there even though the pro is
    // owned.
    EXPECT_EQ(h.settings().getInt("Vehicle3Pro"), 0);
    EXPECT_FALSE(*Selection::isProVehicle);
    EXPECT_TRUE(g().LoadingFreeMode->activeSelf());
    EXPECT_FALSE(g().Garage_UI->activeSelf());
    EXPECT_FALSE(g().SelectionVehicles->activeSelf());
    // Not loaded at 1.9 s but loaded by 2.1 s, which places the delay at about two seconds.
    h.runFor(1.9);
    EXPECT_FALSE(Scenes::isLoaded("GamePlay"));
    h.runFor(0.2);
    EXPECT_TRUE(Scenes::isLoaded("GamePlay"));
}

TEST_F(VehicleSelectionScriptTest, ProStartPlaysTheOwnedProOrOpensTheBuyFlow) {
    h.settings().setInt("Cash", 9000);
    Selection::PreviousNum = 4;
    g().ShowVehicles();
    g().SelectProVehicle();  // not owned: the buy flow, no load
    EXPECT_TRUE(g().BuyDialog->activeSelf());
    EXPECT_FALSE(g().LoadingFreeMode->activeSelf());
    EXPECT_FALSE(*Selection::isProVehicle);

    // Buying brings the cash from 9000 to 4000. The pro start that follows finds it owned, so it
    // costs nothing more and the level begins loading.
    g().YesButtonClickedBuyDialog();
    g().SelectProVehicle();
    EXPECT_EQ(h.settings().getInt("ProVehicle"), 4);
    EXPECT_EQ(h.settings().getInt("PremiumVehicle"), 1);
    EXPECT_EQ(h.settings().getInt("FreeVehicle"), 0);
    EXPECT_EQ(h.settings().getInt("Vehicle5Pro"), 1);
    EXPECT_TRUE(*Selection::isProVehicle);
    EXPECT_TRUE(g().LoadingFreeMode->activeSelf());
    EXPECT_EQ(h.settings().getInt("Cash"), 4000);
}

TEST_F(VehicleSelectionScriptTest, ArrowsWrapAroundTheGarage) {
    g().ShowFirstVehicle();
    // One step left of vehicle 0 wraps to vehicle 12. The right arrow is hidden there, yet
    // RightClicked called directly still wraps back to 0.
    g().LeftClicked();
    EXPECT_EQ(g().currentCar, kVehicles - 1);
    EXPECT_TRUE(g().Vehicles[kVehicles - 1]->activeSelf());
    EXPECT_FALSE(g().Vehicles[0]->activeSelf());
    EXPECT_FALSE(g().right->activeSelf());
    EXPECT_TRUE(g().left->activeSelf());
    g().RightClicked();
    EXPECT_EQ(g().currentCar, 0);
    EXPECT_FALSE(g().left->activeSelf());
    EXPECT_TRUE(g().right->activeSelf());
    // Counts the whole garage, since a model left on after wrapping would not show up in a check
    // of the current vehicle alone.
    int shown = 0;
    for (auto& v : g().Vehicles) shown += v->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST_F(VehicleSelectionScriptTest, CashVideosAddAThousandAndShowIt) {
    h.settings().setInt("Cash", 250);
    g().ShowRewardedVideo();
    EXPECT_EQ(*Data_ZT::AdType, 5);
    // The handler itself adds the thousand here: 250 becomes 1250.
    g().AddCashOnRewardedVideo();  // kind 5
    EXPECT_EQ(h.settings().getInt("Cash"), 1250);
    EXPECT_EQ(g().cashText->text, "1250");
    h.settings().setInt("Cash", 2250);  // kind 8: the dispatcher added the cash
    // This call only rewrites the text. The amount was stored beforehand, so adding cash here
    // would pay the same video twice.
    g().UpdateCashText();
    EXPECT_EQ(g().cashText->text, "2250");
    g().AddCoins();
    EXPECT_EQ(h.settings().getInt("Cash"), 3250);
    EXPECT_EQ(g().cashText->text, "3250");
}

}  // namespace
