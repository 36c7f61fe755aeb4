/*
 * Runs the garage screen around currentCar, the index shared by the lists of models, prices and
 * statistics. Browsing changes currentCar first, then redraws the model, bars, buttons and arrows
 * from it. Ownership is a settings entry named by statusKey, and it decides whether a vehicle
 * offers Buy or Select. A purchase goes from BuyButtonClicked through a dialog to
 * YesButtonClickedBuyDialog. A start goes through SelectButtonClicked or SelectProVehicle, which
 * record the choice in settings and load the play scene two seconds later.
 */
#include "frontend/VehicleSelectionScript.h"

#include "frontend/ProController.h"
#include "monetise/Data_ZT.h"
#include "monetise/RewardedAdsController.h"
#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"
#include "platform/time/Time.h"
#include "platform/world/Scene.h"
#include "sound/SoundManager.h"
#include "store/DatabaseManager.h"
#include "store/PrefsManger.h"
#include "store/Selection.h"

namespace game {
using namespace plat;

namespace {
// Index 2 gives "Vehicle2Status". A stored 1 means owned; readers and writers must share this key
// or a purchase is not recognised.
std::string statusKey(int index) { return "Vehicle" + std::to_string(index) + "Status"; }
}  // namespace

void VehicleSelectionScript::onCreate() {
    // Lets the static AddCashOnRewardedVideo reach the open garage without being given an object.
    instance = Keep<VehicleSelectionScript>(*this);
    Settings::setInt("SelectedVehicle", 1);
    Settings::setInt("ProVehicle", 1);
    currentCar = 0;
    // The time scale is global, so whatever an earlier scene left is reset here.
    Time::setScale(1);
    cashText->text = " " + std::to_string(Settings::getInt("Cash"));
    VehicleStatus(0);
}

// Redraws bars, price and buttons for n, but moves neither currentCar nor the visible model, so
// callers handle those. n must be a valid index into both VS_free and VehiclePrices.
void VehicleSelectionScript::VehicleStatus(int n) {
    const VehicleSpecification& stats = VS_free[n];
    AccBar->setFillAmount(stats.Acceleration / 100);
    HandlingBar->setFillAmount(stats.Handling / 100);
    PowerBar->setFillAmount(stats.Power / 100);
    // The pro version: 30 points more acceleration and handling, 20 more power.
    AccBarPro->setFillAmount((stats.Acceleration + 30) / 100);
    // Handling of 60 fills the standard bar to 0.6 and this one to 0.9.
    HandlingBarPro->setFillAmount((stats.Handling + 30) / 100);
    PowerBarPro->setFillAmount((stats.Power + 20) / 100);
    // One entry covers both versions of a vehicle: SelectProVehicle tests the same key before a
    // pro start.
    if (Settings::getInt(statusKey(n)) == 1) {
        SelectButton->setActive(true);
        BuyButton->setActive(false);
        VehiclePriceText->text.clear();
    } else {
        BuyButton->setActive(true);
        SelectButton->setActive(false);
        VehiclePriceText->text = std::to_string(VehiclePrices[n]);
    }
}

// Reopens the garage at the vehicle remembered in Selection::PreviousNum, which must be a valid
// index. The arrows keep their present state, since CheckNextVehicle is not called here.
void VehicleSelectionScript::ShowVehicles() {
    VehicleSelectionPanel->setActive(true);
    HideAllVehicles();
    int n = Selection::PreviousNum;
    Vehicles[n]->setActive(true);
    VehicleStatus(n);
    currentCar = n;
}

void VehicleSelectionScript::HideAllVehicles() {
    // totalVehicles, not the list's own size, bounds the loop, so it must not exceed the length of
    // Vehicles.
    for (int i = 0; i < totalVehicles; ++i) Vehicles[i]->setActive(false);
}

// Set currentCar to index before calling: the model and bars follow the argument, but
// CheckNextVehicle reads currentCar.
void VehicleSelectionScript::showOnly(int index) {
    HideAllVehicles();
    Vehicles[index]->setActive(true);
    VehicleStatus(index);
    CheckNextVehicle();
}

void VehicleSelectionScript::LeftClicked() {
    // Steps back with wrap-around: with 5 vehicles, 3 becomes 2 and 0 becomes 4.
    currentCar = currentCar > 0 ? currentCar - 1 : totalVehicles - 1;
    showOnly(currentCar);
}

void VehicleSelectionScript::RightClicked() {
    // The mirror case: with 5 vehicles, 4 becomes 0.
    currentCar = currentCar < totalVehicles - 1 ? currentCar + 1 : 0;
    showOnly(currentCar);
}

// Hides the arrow that would pass an end of the list. With a single vehicle both conditions fail
// and both arrows go.
void VehicleSelectionScript::CheckNextVehicle() {
    right->setActive(currentCar != totalVehicles - 1);
    left->setActive(currentCar != 0);
}

// Starts browsing from index 0 and sets the arrows directly, so the right one appears whatever
// totalVehicles is.
void VehicleSelectionScript::ShowFirstVehicle() {
    HideAllVehicles();
    currentCar = 0;
    Time::setScale(1);
    Vehicles[0]->setActive(true);
    left->setActive(false);
    right->setActive(true);
    VehicleStatus(0);
}

// Swaps the garage arrows for the level arrows, so the two sets are not shown together.
void VehicleSelectionScript::ShowLeftRightButtons() {
    left->setActive(false);
    right->setActive(false);
    LevelLeftRightButtons->setActive(true);
}

// Does not bring the garage arrows back; CheckNextVehicle or ShowFirstVehicle does that.
void VehicleSelectionScript::HideLeftRightButtons() { LevelLeftRightButtons->setActive(false); }

void VehicleSelectionScript::HideGarageLeftRightButtons() {
    right->setActive(false);
    left->setActive(false);
}

// Leaves currentCar alone. ShowVehicles is the way back, and it takes its vehicle from
// Selection::PreviousNum.
void VehicleSelectionScript::ActiveSuperHeros() {
    VehicleSelectionPanel->setActive(false);
    HideAllVehicles();
}

// Only picks a dialog; no cash moves until YesButtonClickedBuyDialog. With a price of 500, cash of
// 499 opens the refusal and 500 opens the confirmation.
void VehicleSelectionScript::BuyButtonClicked() {
    // A price equal to the cash can be bought.
    if (Settings::getInt("Cash") < VehiclePrices[currentCar])
        NotEnoughCashDialog->setActive(true);
    else
        BuyDialog->setActive(true);
}

// Completes the purchase of currentCar. The cash comparison belongs to BuyButtonClicked and is not
// repeated here, so this must follow it with currentCar unchanged.
void VehicleSelectionScript::YesButtonClickedBuyDialog() {
    BuyDialog->setActive(false);
    Settings::setInt(statusKey(currentCar), 1);
    DatabaseManager::DeductCash(VehiclePrices[currentCar]);
    // Read back after the deduction, so the label shows the new balance.
    cashText->text = std::to_string(DatabaseManager::GetCash());
    // These three lines match the owned branch of VehicleStatus; keep the two in step.
    VehiclePriceText->text.clear();
    SelectButton->setActive(true);
    BuyButton->setActive(false);
    PrefsManger::SetVehicleStatus(currentCar, 1);
    Selection::isProVehicle = true;
    log("Buy Vehicle : " + std::to_string(currentCar));
    auto sound = SoundManager::Instance();
    sound->PlaySfx(sound->purchaseSound);
}

void VehicleSelectionScript::NoButtonClickedBuyDialog() {
    BuyDialog->setActive(false);
    BuyButton->setActive(true);
}

void VehicleSelectionScript::OkButtonNotEnoughCash() {
    NotEnoughCashDialog->setActive(false);
    BuyButton->setActive(true);
}

// Starts the standard version. FreeVehicle and PremiumVehicle are written as a pair with exactly
// one of them 1, and SelectProVehicle writes the opposite pair.
void VehicleSelectionScript::SelectButtonClicked() {
    Settings::setInt("SelectedVehicle", currentCar);
    Settings::setInt("FreeVehicle", 1);
    Settings::setInt("PremiumVehicle", 0);
    // This only schedules the load, so the two lines after it still run before the play scene is
    // requested.
    LoadNextScene();
    // The value passed is 0 for a standard start, and 1 after a purchase or a click on the pro
    // version.
    PrefsManger::SetVehicleStatus(currentCar, 0);
    Selection::isProVehicle = false;
}

// Starts the pro version when the vehicle is owned; otherwise the same click enters the purchase
// flow and no scene is loaded. The index goes to ProVehicle, leaving SelectedVehicle untouched.
void VehicleSelectionScript::SelectProVehicle() {
    if (Settings::getInt(statusKey(currentCar)) == 1) {
        Settings::setInt("ProVehicle", currentCar);
        Settings::setInt("PremiumVehicle", 1);
        Settings::setInt("FreeVehicle", 0);
        LoadNextScene();
        Selection::isProVehicle = true;
    } else {
        BuyButtonClicked();
    }
    PrefsManger::SetVehicleStatus(currentCar, 1);
}

// Puts the loading screen up first and delays the load by 2 seconds, so the player sees it before
// the scene changes.
void VehicleSelectionScript::LoadNextScene() {
    LoadingFreeMode->setActive(true);
    Garage_UI->setActive(false);
    SelectionVehicles->setActive(false);
    callLater(&VehicleSelectionScript::LoadLevelNextttt, 2.f, "LoadLevelNextttt");
}

void VehicleSelectionScript::LoadLevelNextttt() { Scenes::load("GamePlay"); }

void VehicleSelectionScript::ShowRewardedVideo() {
    // Set before the ad is shown, so the reward kind is already in place when the video ends.
    Data_ZT::AdType = 5;
    RewardedAdsController::Instance->ShowRewardedAd();
}

void VehicleSelectionScript::AddCashOnRewardedVideo() {
    DatabaseManager::SetCash(1000);
    // The cash is set before this test, so a missing garage costs only the label refresh.
    if (const auto& garage = *instance) garage->UpdateCashText();
}

void VehicleSelectionScript::UpdateCashText() { cashText->text = std::to_string(DatabaseManager::GetCash()); }

// Unlike AddCashOnRewardedVideo this needs a live garage, as it writes the label itself; Tempcash
// keeps the balance read back.
void VehicleSelectionScript::AddCoins() {
    DatabaseManager::SetCash(1000);
    Tempcash = DatabaseManager::GetCash();
    cashText->text = std::to_string(Tempcash);
}

void VehicleSelectionScript::BackButtonClicked() { Scenes::load("LevelSelection"); }

// --- reflection ---
void VehicleSpecification::describe(Schema<VehicleSpecification>& s) {
    s.field("Acceleration", &VehicleSpecification::Acceleration);
    s.field("Handling", &VehicleSpecification::Handling);
    s.field("Power", &VehicleSpecification::Power);
}

// These strings are the names by which members are found through reflection, so renaming one
// breaks whatever refers to it by the old name.
void VehicleSelectionScript::describe(Schema<VehicleSelectionScript>& s) {
    using V = VehicleSelectionScript;
    s.staticField("instance", &instance);
    s.staticField("isProVehicle", &Selection::isProVehicle);
    s.field("Vehicles", &V::Vehicles);
    s.field("totalVehicles", &V::totalVehicles);
    s.field("VehiclePrices", &V::VehiclePrices);
    s.field("VS_free", &V::VS_free);
    s.field("AccBar", &V::AccBar);
    s.field("HandlingBar", &V::HandlingBar);
    s.field("PowerBar", &V::PowerBar);
    s.field("AccBarPro", &V::AccBarPro);
    s.field("HandlingBarPro", &V::HandlingBarPro);
    s.field("PowerBarPro", &V::PowerBarPro);
    s.field("cashText", &V::cashText);
    s.field("VehiclePriceText", &V::VehiclePriceText);
    s.field("BuyButton", &V::BuyButton);
    s.field("SelectButton", &V::SelectButton);
    s.field("BuyDialog", &V::BuyDialog);
    s.field("NotEnoughCashDialog", &V::NotEnoughCashDialog);
    s.field("left", &V::left);
    s.field("right", &V::right);
    s.field("LevelLeftRightButtons", &V::LevelLeftRightButtons);
    s.field("VehicleSelectionPanel", &V::VehicleSelectionPanel);
    s.field("Garage_UI", &V::Garage_UI);
    s.field("SelectionVehicles", &V::SelectionVehicles);
    s.field("LoadingFreeMode", &V::LoadingFreeMode);
    s.field("currentCar", &V::currentCar);
    s.field("Tempcash", &V::Tempcash);
    s.op("ShowVehicles", &V::ShowVehicles);
    s.op("VehicleStatus", &V::VehicleStatus);
    s.op("LeftClicked", &V::LeftClicked);
    s.op("RightClicked", &V::RightClicked);
    s.op("CheckNextVehicle", &V::CheckNextVehicle);
    s.op("ShowFirstVehicle", &V::ShowFirstVehicle);
    s.op("HideAllVehicles", &V::HideAllVehicles);
    s.op("ShowLeftRightButtons", &V::ShowLeftRightButtons);
    s.op("HideLeftRightButtons", &V::HideLeftRightButtons);
    s.op("HideGarageLeftRightButtons", &V::HideGarageLeftRightButtons);
    s.op("ActiveSuperHeros", &V::ActiveSuperHeros);
    s.op("BuyButtonClicked", &V::BuyButtonClicked);
    s.op("YesButtonClickedBuyDialog", &V::YesButtonClickedBuyDialog);
    s.op("NoButtonClickedBuyDialog", &V::NoButtonClickedBuyDialog);
    s.op("OkButtonNotEnoughCash", &V::OkButtonNotEnoughCash);
    s.op("SelectButtonClicked", &V::SelectButtonClicked);
    s.op("SelectProVehicle", &V::SelectProVehicle);
    s.op("LoadNextScene", &V::LoadNextScene);
    s.op("LoadLevelNextttt", &V::LoadLevelNextttt);
    s.op("ShowRewardedVideo", &V::ShowRewardedVideo);
    s.staticOp("AddCashOnRewardedVideo", &V::AddCashOnRewardedVideo);
    s.op("UpdateCashText", &V::UpdateCashText);
    s.op("AddCoins", &V::AddCoins);
    s.op("BackButtonClicked", &V::BackButtonClicked);
}
GB_COMPONENT(VehicleSelectionScript);

}  // namespace game
