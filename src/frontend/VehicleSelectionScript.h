#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Garage statistics of one vehicle, in points out of 100 (a bar shows points / 100).
struct VehicleSpecification {
    float Acceleration = 0;
    float Handling = 0;
    float Power = 0;

    static void describe(plat::Schema<VehicleSpecification>& s);
};

// The garage: the level's vehicle, its statistics and price, buying the pro
// version with cash, a video for cash, and the standard or pro start.
class VehicleSelectionScript : public plat::Behaviour {
public:
    static void describe(plat::Schema<VehicleSelectionScript>& s);

    static inline plat::ProcessStatic<plat::Keep<VehicleSelectionScript>> instance;
    // Whether to play the pro version is Selection::isProVehicle, shown here as isProVehicle.

    // Indexed by vehicle index (ProController::VehicleType).
    plat::List<plat::Ref<plat::SceneObject>> Vehicles;
    int totalVehicles = 0;
    plat::List<int> VehiclePrices;
    plat::List<VehicleSpecification> VS_free;

    plat::Ref<plat::Image> AccBar, HandlingBar, PowerBar;
    plat::Ref<plat::Image> AccBarPro, HandlingBarPro, PowerBarPro;
    plat::Ref<plat::Text> cashText, VehiclePriceText;
    plat::Ref<plat::SceneObject> BuyButton, SelectButton;
    plat::Ref<plat::SceneObject> BuyDialog, NotEnoughCashDialog;
    plat::Ref<plat::SceneObject> left, right, LevelLeftRightButtons;
    plat::Ref<plat::SceneObject> VehicleSelectionPanel, Garage_UI, SelectionVehicles, LoadingFreeMode;

    int currentCar = 0;
    int Tempcash = 0;

    void ShowVehicles();
    void VehicleStatus(int VehicleNumber);
    void LeftClicked();
    void RightClicked();
    void CheckNextVehicle();
    void ShowFirstVehicle();
    void HideAllVehicles();
    void ShowLeftRightButtons();
    void HideLeftRightButtons();
    void HideGarageLeftRightButtons();
    void ActiveSuperHeros();

    void BuyButtonClicked();
    void YesButtonClickedBuyDialog();
    void NoButtonClickedBuyDialog();
    void OkButtonNotEnoughCash();

    void SelectButtonClicked();
    void SelectProVehicle();
    void LoadNextScene();
    void LoadLevelNextttt();

    void ShowRewardedVideo();
    // Reward kind 5.
    // Reward kind 5: pays even when the garage closed while the video ran.
    static void AddCashOnRewardedVideo();
    // Reward kind 8, after the dispatcher added the cash.
    void UpdateCashText();
    void AddCoins();
    void BackButtonClicked();

    std::string typeName() const override { return "VehicleSelectionScript"; }

protected:
    void onCreate() override;

private:
    void showOnly(int index);
};

}  // namespace game
