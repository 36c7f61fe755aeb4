/*
 * Runs a hero picker that shows one entry of Characters at a time and offers to buy or select it
 * by its stored status. onCreate restores the last choice, and browsing goes through showOnly,
 * which refreshes the model, buttons and arrows together. Buying passes from the buy button
 * through a dialog to its confirmation; selecting stores the choice and loads the level after a
 * delay. Cash, ownership and choice live in the settings, so the labels are copies that have to be
 * rewritten after a change.
 */
#include "frontend/CharacterSelection.h"

#include "frontend/LevelSelectionScript1.h"
#include "frontend/VehicleSelectionScript.h"
#include "monetise/Data_ZT.h"
#include "monetise/RewardedAdsController.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"
#include "store/DatabaseManager.h"
#include "store/Selection.h"

namespace game {
using namespace plat;

namespace {
// Ownership is stored by list index: n = 3 gives "Character3Status". Reordering Characters would
// therefore hand a bought status to another hero.
std::string statusKey(int n) { return "Character" + std::to_string(n) + "Status"; }
}  // namespace

void CharacterSelection::onCreate() {
    instance = Keep<CharacterSelection>(*this);
    currentcharacter = Settings::getInt("SelectedCharacter");
    // A stored choice beyond the list (the list got shorter) falls back to the first superhero.
    if (currentcharacter < 0 || currentcharacter >= Characters.size()) {
        log("CharacterSelection: stored hero " + std::to_string(currentcharacter) + " is not in the list; showing 0");
        currentcharacter = 0;
    }
    Time::setScale(1);
    // Switches on the chosen hero but hides no other, so the rest are expected to be inactive in
    // the scene at this point.
    Characters[currentcharacter]->setActive(true);
    cashText->text = " " + std::to_string(Settings::getInt("Cash"));
    CharacterStatus(currentcharacter);
    CheckNextCharacter();
    playBeam();
}

void CharacterSelection::onUpdate() {
    hVal = Input::getAxis("Horizontal");
    Transform& t = SuperHeroes->transform();
    // Scaled by frame time, Rotationspeed is in degrees per second at full input. At a speed of
    // 100 and a frame of 0.02 s, an axis value of 1 lowers the yaw by 2 degrees.
    float yaw = t.eulerAngles().y - hVal * Time::delta() * Rotationspeed;
    t.setEulerAngles({0, yaw, 0});
}

// The beam is switched off first because it may already be on, and then switching it on alone
// would change nothing.
void CharacterSelection::playBeam() {
    lightingBeam->setActive(false);
    lightingBeam->setActive(true);
}

// Sets the buy and select controls for hero n: status 1 is owned, 0 is for sale, and another value
// leaves buttons and price as they were. It also turns the hero group back to yaw 0, so each hero
// starts from the same angle.
void CharacterSelection::CharacterStatus(int n) {
    playBeam();
    SuperHeroes->transform().setEulerAngles({0, 0, 0});
    int status = Settings::getInt(statusKey(n));
    if (status == 1) {
        SelectButton->setActive(true);
        BuyButton->setActive(false);
        CharacterPriceText->text.clear();
    } else if (status == 0) {
        BuyButton->setActive(true);
        SelectButton->setActive(false);
        CharacterPriceText->text = std::to_string(CharacterPrices[n]);
    }
}

// --- browsing ---

void CharacterSelection::HideAllCharacters() {
    // The bound is the separately set totalCharacters, not the list's own size, so it must not be
    // greater than the length of Characters.
    for (int i = 0; i < totalCharacters; ++i) Characters[i]->setActive(false);
}

// Hides every hero before showing one, so it need not know which was visible. The value n must be
// a valid index into both Characters and CharacterPrices, since the price is looked up by it.
void CharacterSelection::showOnly(int n) {
    currentcharacter = n;
    HideAllCharacters();
    Characters[currentcharacter]->setActive(true);
    CharacterStatus(currentcharacter);
    CheckNextCharacter();
}

// Both directions wrap round: with 5 heroes, left from 0 gives 4 and right from 4 gives 0.
// CheckNextCharacter hides the matching arrow at each end, so the wrap matters for calls made in
// another way.
void CharacterSelection::LeftClicked() { showOnly(currentcharacter <= 0 ? totalCharacters - 1 : currentcharacter - 1); }

void CharacterSelection::RightClicked() {
    showOnly(currentcharacter >= totalCharacters - 1 ? 0 : currentcharacter + 1);
}

// Each arrow is hidden at its own end of the list; with a single hero both are hidden.
void CharacterSelection::CheckNextCharacter() {
    right->setActive(currentcharacter != totalCharacters - 1);
    left->setActive(currentcharacter != 0);
}

void CharacterSelection::ShowFirstCharacter() {
    HideAllCharacters();
    currentcharacter = 0;
    Time::setScale(1);
    Characters[0]->setActive(true);
    left->setActive(false);
    right->setActive(true);
    // Has the last word on the arrows: with only one hero it hides the right one again.
    CheckNextCharacter();
}

void CharacterSelection::HideGarageLeftRightButtons() {
    left->setActive(false);
    right->setActive(false);
}

void CharacterSelection::ShowLeftRightButtons() {
    left->setActive(false);
    right->setActive(false);
}

// These switch the whole heroes object, leaving the current index and the active state set on each
// model as they are.
void CharacterSelection::ActiveSuperHeros() { heroes->setActive(true); }
void CharacterSelection::HideSuperHeros() { heroes->setActive(false); }

void CharacterSelection::BackClicked() {
    HideSuperHeros();
    // Opened by a tap on the classic list, the panel goes back to that list;
    // opened from the garage, back to the garage.
    if (const auto& list = *LevelSelectionScript1::instance; list && list->BackFromHeroPanel()) return;
    // Reached only when there is no classic list or BackFromHeroPanel returned false.
    if (const auto& garage = *VehicleSelectionScript::instance) garage->ShowVehicles();
}

// --- buying ---

void CharacterSelection::BuyButtonClicked() {
    // Cash equal to the price is enough: 500 buys a hero at 500. Nothing is charged yet; this only
    // picks which dialog opens.
    if (Settings::getInt("Cash") < CharacterPrices[currentcharacter])
        NotEnoughCashDialog->setActive(true);
    else
        BuyDialog->setActive(true);
}

void CharacterSelection::YesButtonClickedBuyDialog() {
    BuyDialog->setActive(false);
    // The price is looked up at confirmation, so charge and ownership both go to the hero that is
    // current now.
    int price = CharacterPrices[currentcharacter];
    // The dialog may have stayed open while the cash went down elsewhere: never buy on credit.
    if (Settings::getInt("Cash") < price) {
        NotEnoughCashDialog->setActive(true);
        return;
    }
    Settings::setInt(statusKey(currentcharacter), 1);
    // The label below reads the stored amount back after this write: 1500 with a price of 1000
    // shows 500.
    Settings::setInt("Cash", Settings::getInt("Cash") - price);
    cashText->text = std::to_string(Settings::getInt("Cash"));
    CharacterPriceText->text.clear();
    SelectButton->setActive(true);
    BuyButton->setActive(false);
    // A bought hero becomes the stored choice at once, so the panel opens on it next time even if
    // Select was not pressed.
    Settings::setInt("SelectedCharacter", currentcharacter);
}

// Declining leaves the settings untouched; the hero stays for sale.
void CharacterSelection::NoButtonClickedBuyDialog() {
    BuyDialog->setActive(false);
    BuyButton->setActive(true);
}

void CharacterSelection::OkButtonNotEnoughCash() {
    NotEnoughCashDialog->setActive(false);
    BuyButton->setActive(true);
}

// --- starting ---

void CharacterSelection::SelectButtonClicked() {
    // The choice has two parts, the index in the settings and the superhero flag in a static, and
    // both are set before the load is scheduled.
    Settings::setInt("SelectedCharacter", currentcharacter);
    Selection::IsSuperHero = true;
    LoadNextScene();
}

// Stores index 0, which is also the first superhero's, so only the flag tells the two apart. It
// replaces an earlier superhero choice, and the panel then opens on entry 0.
void CharacterSelection::SelectSimpleHero() {
    Settings::setInt("SelectedCharacter", 0);
    Selection::IsSuperHero = false;
    LoadNextScene();
}

void CharacterSelection::LoadNextScene() {
    Loading->setActive(true);
    // The load is put off so that the loading panel switched on above can be seen first.
    callLater(&CharacterSelection::LoadLevelNextttt, 2.f, "LoadLevelNextttt");
}

void CharacterSelection::LoadLevelNextttt() { Scenes::load("GamePlay"); }
void CharacterSelection::BackButtonClicked() { Scenes::load("LevelSelection"); }

// --- cash ---

void CharacterSelection::ShowRewardedVideo() {
    Data_ZT::AdType = 13;
    RewardedAdsController::Instance->ShowRewardedAd();
}

// Static, so it can be called without a panel: the cash call is made either way, and the label is
// refreshed only when an instance exists.
void CharacterSelection::AddCashOnRewardedVideo() {
    DatabaseManager::SetCash(1000);
    if (const auto& panel = *instance) panel->UpdateCashText();
}

void CharacterSelection::AddCoins() {
    DatabaseManager::SetCash(1000);
    // Reads the amount back from the database manager, so the label shows what is held there and
    // not a sum made here.
    Tempcash = DatabaseManager::GetCash();
    cashText->text = std::to_string(Tempcash);
}

// Nothing here polls the cash setting, so code that changes it elsewhere has to call this to bring
// the label up to date.
void CharacterSelection::UpdateCashText() { cashText->text = std::to_string(Settings::getInt("Cash")); }

// --- reflection ---

void CharacterSelection::describe(Schema<CharacterSelection>& s) {
    s.staticField("instance", &instance);
    // Listed under this class although the variable belongs to Selection; both names reach the
    // same value.
    s.staticField("IsSuperHero", &Selection::IsSuperHero);
    s.field("Characters", &CharacterSelection::Characters);
    s.field("totalCharacters", &CharacterSelection::totalCharacters);
    s.field("CharacterPrices", &CharacterSelection::CharacterPrices);
    s.field("currentcharacter", &CharacterSelection::currentcharacter);
    s.field("SuperHeroes", &CharacterSelection::SuperHeroes);
    s.field("Rotationspeed", &CharacterSelection::Rotationspeed);
    s.field("hVal", &CharacterSelection::hVal);
    s.field("lightingBeam", &CharacterSelection::lightingBeam);
    s.field("heroes", &CharacterSelection::heroes);
    s.field("cashText", &CharacterSelection::cashText);
    s.field("CharacterPriceText", &CharacterSelection::CharacterPriceText);
    s.field("BuyButton", &CharacterSelection::BuyButton);
    s.field("SelectButton", &CharacterSelection::SelectButton);
    s.field("BuyDialog", &CharacterSelection::BuyDialog);
    s.field("NotEnoughCashDialog", &CharacterSelection::NotEnoughCashDialog);
    s.field("Loading", &CharacterSelection::Loading);
    s.field("left", &CharacterSelection::left);
    s.field("right", &CharacterSelection::right);
    s.field("Tempcash", &CharacterSelection::Tempcash);
    s.op("LeftClicked", &CharacterSelection::LeftClicked);
    s.op("RightClicked", &CharacterSelection::RightClicked);
    s.op("ShowFirstCharacter", &CharacterSelection::ShowFirstCharacter);
    s.op("HideAllCharacters", &CharacterSelection::HideAllCharacters);
    s.op("CheckNextCharacter", &CharacterSelection::CheckNextCharacter);
    s.op("CharacterStatus", &CharacterSelection::CharacterStatus);
    s.op("HideGarageLeftRightButtons", &CharacterSelection::HideGarageLeftRightButtons);
    s.op("ShowLeftRightButtons", &CharacterSelection::ShowLeftRightButtons);
    s.op("ActiveSuperHeros", &CharacterSelection::ActiveSuperHeros);
    s.op("HideSuperHeros", &CharacterSelection::HideSuperHeros);
    s.op("BackClicked", &CharacterSelection::BackClicked);
    s.op("BuyButtonClicked", &CharacterSelection::BuyButtonClicked);
    s.op("YesButtonClickedBuyDialog", &CharacterSelection::YesButtonClickedBuyDialog);
    s.op("NoButtonClickedBuyDialog", &CharacterSelection::NoButtonClickedBuyDialog);
    s.op("OkButtonNotEnoughCash", &CharacterSelection::OkButtonNotEnoughCash);
    s.op("SelectButtonClicked", &CharacterSelection::SelectButtonClicked);
    s.op("SelectSimpleHero", &CharacterSelection::SelectSimpleHero);
    s.op("LoadNextScene", &CharacterSelection::LoadNextScene);
    s.op("LoadLevelNextttt", &CharacterSelection::LoadLevelNextttt);
    s.op("BackButtonClicked", &CharacterSelection::BackButtonClicked);
    s.op("ShowRewardedVideo", &CharacterSelection::ShowRewardedVideo);
    s.staticOp("AddCashOnRewardedVideo", &CharacterSelection::AddCashOnRewardedVideo);
    s.op("AddCoins", &CharacterSelection::AddCoins);
    s.op("UpdateCashText", &CharacterSelection::UpdateCashText);
}
GB_COMPONENT(CharacterSelection);

}  // namespace game
