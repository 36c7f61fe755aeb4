#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class Text;
}  // namespace plat

namespace game {

// The hero panel of the selection screen: superheroes on a turntable spun by
// the "Horizontal" axis, a buy flow with cash, a cash video, and the start
// with a superhero or the plain hero. The choice reaches the level through
// the stored "SelectedCharacter" and IsSuperHero: the level plays hero index
// SelectedCharacter + 1 for a superhero, index 0 for the plain hero.
// Ownership: "Character<n>Status" = 1.
class CharacterSelection : public plat::Behaviour {
public:
    static void describe(plat::Schema<CharacterSelection>& s);

    static inline plat::ProcessStatic<plat::Keep<CharacterSelection>> instance;
    // Superhero or plain hero is Selection::IsSuperHero, shown here as IsSuperHero.

    plat::List<plat::Ref<plat::SceneObject>> Characters;
    int totalCharacters = 0;
    plat::List<int> CharacterPrices;
    int currentcharacter = 0;
    plat::Ref<plat::SceneObject> SuperHeroes;  // the turntable
    float Rotationspeed = 0;                   // degrees per second per unit of input
    float hVal = 0;
    // Restarted (deactivated and activated) whenever a superhero is shown.
    plat::Ref<plat::SceneObject> lightingBeam;
    plat::Ref<plat::SceneObject> heroes;
    plat::Ref<plat::Text> cashText, CharacterPriceText;
    plat::Ref<plat::SceneObject> BuyButton, SelectButton, BuyDialog, NotEnoughCashDialog, Loading, left, right;
    int Tempcash = 0;

    // --- browsing ---
    void LeftClicked();
    void RightClicked();
    void ShowFirstCharacter();
    void HideAllCharacters();
    void CheckNextCharacter();
    void CharacterStatus(int n);
    void HideGarageLeftRightButtons();
    void ShowLeftRightButtons();
    void ActiveSuperHeros();
    void HideSuperHeros();
    void BackClicked();

    // --- buying ---
    void BuyButtonClicked();
    void YesButtonClickedBuyDialog();
    void NoButtonClickedBuyDialog();
    void OkButtonNotEnoughCash();

    // --- starting ---
    void SelectButtonClicked();
    void SelectSimpleHero();
    void LoadNextScene();
    void LoadLevelNextttt();
    void BackButtonClicked();

    // --- cash ---
    void ShowRewardedVideo();
    // Reward kind 13: pays even when the panel closed while the video ran.
    static void AddCashOnRewardedVideo();
    void AddCoins();
    void UpdateCashText();

    std::string typeName() const override { return "CharacterSelection"; }

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void playBeam();
    void showOnly(int n);
};

}  // namespace game
