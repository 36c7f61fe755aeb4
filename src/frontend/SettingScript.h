#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class Slider;
}  // namespace plat

namespace game {

// The settings panel: master volume in steps with their level indicators
// (stored in "sound" as 0..1), and three graphics quality choices (stored in
// "GraphicsQuality" as the engine level and applied again on the next run).
class SettingScript : public plat::Behaviour {
public:
    static void describe(plat::Schema<SettingScript>& s);

    static constexpr const char* kQualityKey = "GraphicsQuality";

    float soundVal = 0;
    int volumeSteps = 4;                                  // the loudest step; step n plays at n / volumeSteps
    plat::List<plat::Ref<plat::SceneObject>> soundDibi;   // volume indicators, index 0 first
    plat::List<plat::Ref<plat::SceneObject>> CheckMarks;  // one per quality choice

    // Step 0 (mute) .. volumeSteps (full).
    void SetSoundValue(int val);
    void SetSound(plat::Ref<plat::Slider> slider);
    // Choice 0, 1, 2 -> engine quality level 0, 2, 4.
    void SetGameQuality(int no);

    // The engine's quality level as last set.
    static int QualityLevel();
    // The stored graphics level, if one was chosen, becomes the engine's.
    static void ApplyStoredQuality();
    // The choice (0, 1, 2) that stands for an engine quality level.
    static int ChoiceForLevel(int level);

    std::string typeName() const override { return "SettingScript"; }

protected:
    void onStart() override;

private:
    void hideIndicators();
    void showIndicatorsUpTo(int step);
    void markChoice(int no);
};

}  // namespace game
