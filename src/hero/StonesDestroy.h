#pragma once
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/ui/Image.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// A breakable rock whose children are its pieces. It breaks when its hit
// points fall below MinHealth, or when the shared stone bar
// (GamePlayScript.Stonefiller), filled at 0.1 per second while the beam is
// on a rock (isHealthDown), reads 1. Breaking destroys the first child at
// once, throws the other pieces with a random push and removes them 2 to
// 3.5 s later, switches the rock's collider off and completes the level.
// A rock breaks once: later hits change nothing.
class StonesDestroy : public plat::Behaviour {
public:
    int Health = 0;
    int MinHealth = 0;
    bool Broken = false;
    plat::Ref<plat::AudioSource> Demolishsound;
    float MinSize = 1, MaxSize = 1, size = 1;  // drawn at the first frame
    plat::Ref<plat::Image> fillbar;            // the stone bar, taken at the first frame
    plat::Ref<plat::SceneObject> ston;         // last rock struck by the beam
    // The beam is on a rock; shared by every rock.
    static inline plat::ProcessStatic<bool> isHealthDown{false};

    // A beam hit: remembers the rock; breaks it now when Health < MinHealth.
    void updateHealthContinue(plat::Ref<plat::SceneObject> other);
    // A cutter hit: one hit point.
    void UpdateHealth(plat::Ref<plat::SceneObject> other);
    void BreakStone();

    static void describe(plat::Schema<StonesDestroy>& s);
    std::string typeName() const override { return "StonesDestroy"; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void playSound();
};

}  // namespace game
