#include "frontend/SettingScript.h"

#include "platform/audio/Listener.h"
#include "platform/core/ProcessStatic.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"
#include "platform/ui/Slider.h"
#include "platform/world/SceneObject.h"
#include "sound/SoundManager.h"

#if __has_include("platform/render/Quality.h")
#include "platform/render/Quality.h"
#define GB_HAS_QUALITY 1
#endif

namespace game {
using namespace plat;

namespace {
#ifndef GB_HAS_QUALITY
// Stand-in for the engine's quality level until the render state is in the build.
ProcessStatic<int> qualityLevel{0};
#endif

void setEngineQuality(int level) {
#ifdef GB_HAS_QUALITY
    Quality::setLevel(level);
#else
    qualityLevel = level;
#endif
}
}  // namespace

int SettingScript::QualityLevel() {
#ifdef GB_HAS_QUALITY
    return Quality::level();
#else
    return *qualityLevel;
#endif
}

void SettingScript::hideIndicators() {
    for (auto& d : soundDibi) d->setActive(false);
}

void SettingScript::onStart() {
    soundVal = Settings::getFloat("sound");
    hideIndicators();
    if (soundVal == 0) return;
    for (int i = 0; i < soundDibi.size() && (i == 0 || static_cast<float>(i) < soundVal); ++i)
        soundDibi[i]->setActive(true);
}

void SettingScript::SetSoundValue(int val) {
    Listener::setVolume(static_cast<float>(val));
    Settings::setFloat("sound", static_cast<float>(val));
    // A settings panel opened without the sound service still updates its indicators.
    if (auto sm = SoundManager::Instance()) sm->MainMenuSound->setVolume(static_cast<float>(val));
    hideIndicators();
    if (val == 0) return;
    for (int i = 0; i <= val && i < soundDibi.size(); ++i) soundDibi[i]->setActive(true);
}

void SettingScript::SetSound(Ref<Slider> slider) {
    float v = slider->value();
    Listener::setVolume(v);
    Settings::setFloat("sound", v);
}

void SettingScript::SetGameQuality(int no) {
    for (auto& m : CheckMarks) m->setActive(false);
    CheckMarks[no]->setActive(true);
    switch (no) {
        case 0: setEngineQuality(0); break;
        case 1: setEngineQuality(2); break;
        case 2: setEngineQuality(4); break;
        default: break;
    }
}

void SettingScript::describe(Schema<SettingScript>& s) {
    s.field("soundVal", &SettingScript::soundVal);
    s.field("soundDibi", &SettingScript::soundDibi);
    s.field("CheckMarks", &SettingScript::CheckMarks);
    s.op("SetSoundValue", &SettingScript::SetSoundValue);
    s.op("SetSound", &SettingScript::SetSound);
    s.op("SetGameQuality", &SettingScript::SetGameQuality);
    s.staticOp("QualityLevel", &SettingScript::QualityLevel);
}
GB_COMPONENT(SettingScript);

}  // namespace game
