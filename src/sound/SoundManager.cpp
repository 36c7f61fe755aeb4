/*
 * Keeps one sound object alive across scene loads and plays the menu music, the crane sound and
 * one-shot clips. onCreate decides which copy stays; onStart then picks up the object's own
 * source, which the one-shot methods play on, and starts the music at the saved volume.
 */
#include "sound/SoundManager.h"

#include "platform/core/Log.h"
#include "platform/data/Assets.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"
#include "platform/world/World.h"

namespace game {
using namespace plat;

Ref<SoundManager> SoundManager::Instance() {
    if (!*_instance) {
        // Serves calls made before a manager's onCreate has run; the one found is recorded, so
        // later calls skip the search.
        if (auto* found = findFirst<SoundManager>()) _instance = Keep<SoundManager>(*found);
    }
    return Ref<SoundManager>(*_instance);
}

void SoundManager::onCreate() {
    // Instance() may have recorded this very object before its onCreate ran; without the
    // comparison with this, the only manager would destroy itself.
    if (*_instance && (*_instance).get() != this) {
        destroy(object());
        return;
    }
    _instance = Keep<SoundManager>(*this);
    keepAcrossLoads(object());
}

void SoundManager::onStart() {
    audioSource = Ref<AudioSource>(object().get<AudioSource>());
    // Seeds the volume once and must come before the read below. After that a saved volume, even
    // 0, is kept on later starts.
    if (Settings::getInt("firstTime") == 0) {
        Settings::setInt("firstTime", 1);
        Settings::setFloat("sound", 1.0f);
    }
    MainMenuSound->setVolume(Settings::getFloat("sound"));
    MainMenuSound->play();
}

void SoundManager::PlayButtonSound() { audioSource->playOneShot(ButtonSound); }
void SoundManager::PlaySfx(const std::shared_ptr<AudioClip>& clip) { audioSource->playOneShot(clip); }
// Acts on the source shared by PlayButtonSound, PlaySfx and PlantsSound, not through the
// CraneSound or MainMenuSound fields.
void SoundManager::StopSfx() { audioSource->stop(); }

void SoundManager::CraneSoundFun() {
    // Calls made while the sound plays neither restart it nor log again.
    if (CraneSound->playing()) return;
    log("CraneSoundFun");
    CraneSound->play();
}

void SoundManager::PlantsSound() { audioSource->playOneShot(PlantsClip); }

}  // namespace game

// --- reflection ---
namespace game {
void SoundManager::describe(plat::Schema<SoundManager>& s) {
    s.staticField("_instance", &_instance);
    s.field("audioSource", &SoundManager::audioSource);
    s.field("MainMenuSound", &SoundManager::MainMenuSound);
    s.field("DrillSound", &SoundManager::DrillSound);
    s.field("CutterSound", &SoundManager::CutterSound);
    s.field("TreeCutter", &SoundManager::TreeCutter);
    s.field("CraneSound", &SoundManager::CraneSound);
    s.field("Nos", &SoundManager::Nos);
    s.field("failedClip", &SoundManager::failedClip);
    s.field("pausedClip", &SoundManager::pausedClip);
    s.field("completeClip", &SoundManager::completeClip);
    s.field("PlantsClip", &SoundManager::PlantsClip);
    s.field("ConnectHuk", &SoundManager::ConnectHuk);
    s.field("purchaseSound", &SoundManager::purchaseSound);
    s.field("ButtonSound", &SoundManager::ButtonSound);
    s.op("PlayButtonSound", &SoundManager::PlayButtonSound);
    s.op("PlaySfx", &SoundManager::PlaySfx);
    s.op("StopSfx", &SoundManager::StopSfx);
    s.op("CraneSoundFun", &SoundManager::CraneSoundFun);
    s.op("PlantsSound", &SoundManager::PlantsSound);
}
GB_COMPONENT(SoundManager);
}  // namespace game
