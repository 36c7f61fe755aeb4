/*
 * Keeps one sound object alive across scene loads and plays music and effects through it. The
 * first instance registers itself in onCreate, and Instance() can find it earlier on request.
 * onStart fetches audioSource, so the effect methods need it to have run.
 */
#include "frontend/SoundManager.h"

#include "platform/core/Log.h"
#include "platform/services/Settings.h"
#include "platform/world/World.h"

namespace game {
using namespace plat;

Ref<SoundManager> SoundManager::Instance() {
    if (!*_instance) {
        if (auto* found = findFirst<SoundManager>()) _instance = Keep<SoundManager>(*found);
    }
    return Ref<SoundManager>(*_instance);
}

void SoundManager::onCreate() {
    // A later copy removes its whole object, leaving the kept one in charge.
    if (*_instance && (*_instance).get() != this) {
        destroy(object());
        return;
    }
    _instance = Keep<SoundManager>(*this);
    keepAcrossLoads(object());
}

void SoundManager::onStart() {
    audioSource = Ref<AudioSource>(object().get<AudioSource>());
    // Writes full volume on the first run, before the setting is read below.
    if (Settings::getInt("firstTime") == 0) {
        Settings::setInt("firstTime", 1);
        Settings::setFloat("sound", 1.0f);
    }
    MainMenuSound->setVolume(Settings::getFloat("sound"));
    MainMenuSound->play();
}

void SoundManager::PlayButtonSound() { audioSource->playOneShot(ButtonSound); }
void SoundManager::PlaySfx(const std::shared_ptr<AudioClip>& clip) { audioSource->playOneShot(clip); }
void SoundManager::StopSfx() { audioSource->stop(); }

void SoundManager::CraneSoundFun() {
    // Repeated calls while the sound plays do not restart it.
    if (CraneSound->playing()) return;
    log("CraneSoundFun");
    CraneSound->play();
}

void SoundManager::PlantsSound() { audioSource->playOneShot(PlantsClip); }

}  // namespace game
