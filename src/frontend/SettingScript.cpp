/*
 * Applies and stores the player's volume and graphics choices. A volume step becomes a fraction
 * that goes to the listener, the "sound" setting and the menu music, while a quality choice
 * becomes an engine level that goes to Quality and Settings. onStart runs the other way, turning
 * the stored volume and the current engine level back into indicators and a check mark.
 */
#include "frontend/SettingScript.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Listener.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/Quality.h"
#include "platform/services/Settings.h"
#include "platform/ui/Slider.h"
#include "platform/world/SceneObject.h"
#include "sound/SoundManager.h"

namespace game {
using namespace plat;

int SettingScript::QualityLevel() { return Quality::level(); }

void SettingScript::ApplyStoredQuality() {
    // Without a stored choice the engine keeps the level it already has.
    if (Settings::has(kQualityKey)) Quality::setLevel(Settings::getInt(kQualityKey));
}

// Levels between the three offered ones fall to the lower choice: 3 gives choice 1, and 1 gives
// choice 0.
int SettingScript::ChoiceForLevel(int level) { return level >= 4 ? 2 : level >= 2 ? 1 : 0; }

void SettingScript::hideIndicators() {
    for (auto& d : soundDibi) d->setActive(false);
}

void SettingScript::showIndicatorsUpTo(int step) {
    hideIndicators();
    if (step <= 0) return;
    // The bound is inclusive, so step 2 lights indicators 0, 1 and 2, while step 0 lights none.
    // Steps beyond the list stop at its end.
    for (int i = 0; i <= step && i < soundDibi.size(); ++i) soundDibi[i]->setActive(true);
}

void SettingScript::markChoice(int no) {
    for (auto& m : CheckMarks) m->setActive(false);
    CheckMarks[no]->setActive(true);
}

void SettingScript::onStart() {
    // Older saves stored the step itself (up to 4): the volume is 0..1.
    soundVal = std::clamp(Settings::getFloat("sound"), 0.f, 1.f);
    // Rounds back to the nearest step: 0.5 with 4 steps gives step 2. The max keeps a volumeSteps
    // of 0 from losing the scale.
    showIndicatorsUpTo(static_cast<int>(std::lround(soundVal * static_cast<float>(std::max(volumeSteps, 1)))));
    // The mark shows what runs now, not what the scene was saved with.
    if (!CheckMarks.empty()) markChoice(std::min(ChoiceForLevel(Quality::level()), CheckMarks.size() - 1));
}

void SettingScript::SetSoundValue(int val) {
    // At least 1, so the division below cannot be by zero. Step 3 of 4 gives 0.75, and a step
    // above the top is clamped to 1.
    const int steps = std::max(volumeSteps, 1);
    const float volume = std::clamp(static_cast<float>(val) / static_cast<float>(steps), 0.f, 1.f);
    Listener::setVolume(volume);
    Settings::setFloat("sound", volume);
    // A settings panel opened without the sound service still updates its indicators.
    if (auto sm = SoundManager::Instance()) sm->MainMenuSound->setVolume(volume);
    showIndicatorsUpTo(val);
}

void SettingScript::SetSound(Ref<Slider> slider) {
    // The slider's value is used as the volume without scaling, so its range has to match the
    // stored 0..1.
    float v = slider->value();
    Listener::setVolume(v);
    Settings::setFloat("sound", v);
}

void SettingScript::SetGameQuality(int no) {
    markChoice(no);
    int level = 0;
    switch (no) {
        case 0: level = 0; break;
        case 1: level = 2; break;
        case 2: level = 4; break;
        default: return;
    }
    Quality::setLevel(level);
    // Stores the engine level, not the choice number, because ApplyStoredQuality hands it straight
    // to Quality.
    Settings::setInt(kQualityKey, level);
}

void SettingScript::describe(Schema<SettingScript>& s) {
    s.field("soundVal", &SettingScript::soundVal);
    s.field("volumeSteps", &SettingScript::volumeSteps);
    s.field("soundDibi", &SettingScript::soundDibi);
    s.field("CheckMarks", &SettingScript::CheckMarks);
    s.op("SetSoundValue", &SettingScript::SetSoundValue);
    s.op("SetSound", &SettingScript::SetSound);
    s.op("SetGameQuality", &SettingScript::SetGameQuality);
    s.staticOp("QualityLevel", &SettingScript::QualityLevel);
    s.staticOp("ApplyStoredQuality", &SettingScript::ApplyStoredQuality);
}
GB_COMPONENT(SettingScript);

}  // namespace game
