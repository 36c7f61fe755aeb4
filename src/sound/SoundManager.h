#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// The one sound service: menu music, machine loops and one-shot effects.
// The first one made survives every scene load; a later copy destroys its own
// object at creation and never reaches its first frame.
class SoundManager : public plat::Behaviour {
public:
    static void describe(plat::Schema<SoundManager>& s);

    static inline plat::ProcessStatic<plat::Keep<SoundManager>> _instance;
    // The live service; when none is recorded, the first one found in the loaded scenes.
    static plat::Ref<SoundManager> Instance();

    plat::Ref<plat::AudioSource> audioSource;  // own object's source, taken at the first frame
    plat::Ref<plat::AudioSource> MainMenuSound;
    plat::Ref<plat::AudioSource> DrillSound, CutterSound, TreeCutter, CraneSound, Nos;
    std::shared_ptr<plat::AudioClip> failedClip, pausedClip, completeClip, PlantsClip, ConnectHuk, purchaseSound,
        ButtonSound;

    void PlayButtonSound();
    void PlaySfx(const std::shared_ptr<plat::AudioClip>& clip);
    void StopSfx();
    void CraneSoundFun();
    void PlantsSound();

    std::string typeName() const override { return "SoundManager"; }

protected:
    void onCreate() override;
    void onStart() override;
};

}  // namespace game
