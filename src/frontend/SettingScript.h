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

// The settings panel: master volume with its level indicators (stored in
// "sound"), and three graphics quality choices (not stored).
class SettingScript : public plat::Behaviour {
public:
    static void describe(plat::Schema<SettingScript>& s);

    float soundVal = 0;
    plat::List<plat::Ref<plat::SceneObject>> soundDibi;   // volume indicators, index 0 first
    plat::List<plat::Ref<plat::SceneObject>> CheckMarks;  // one per quality choice

    void SetSoundValue(int val);
    void SetSound(plat::Ref<plat::Slider> slider);
    // Choice 0, 1, 2 -> engine quality level 0, 2, 4.
    void SetGameQuality(int no);

    // The engine's quality level as last set.
    static int QualityLevel();

    std::string typeName() const override { return "SettingScript"; }

protected:
    void onStart() override;

private:
    void hideIndicators();
};

}  // namespace game
