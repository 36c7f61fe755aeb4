#pragma once
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
class Collider;
}  // namespace plat

namespace game {

// A building whose children are its pieces. Each piece knocked off costs one
// hit point and reports demageVal = 1 / (Health - MinHealth) to the health
// bar; below MinHealth it collapses (Demolish): every piece falls and goes
// 2.5 to 4 s later, and the level completes 2 s on. DestroyBuilding collapses
// it at once (the detonation of the bomb level): dust, pieces gone after 4 to
// 8 s, completion 4 s on. A building collapses once. The player walking into
// its volume switches its box collider off and hides the see-through model.
class BuildingHealth : public plat::Behaviour {
public:
    int Health = 0;
    int MinHealth = 0;
    bool Broken = false;
    plat::Ref<plat::AudioSource> Demolishsound;  // the building's own, taken at the first frame
    plat::Ref<plat::SceneObject> DestroyParti;
    plat::Ref<plat::SceneObject> TransBuilding;
    float demageVal = 0;

    void UpdateHealth(plat::Ref<plat::SceneObject> other);
    void Demolish();
    void DestroyBuilding();
    void GameCompete();
    void GameCoplete();

    static void describe(plat::Schema<BuildingHealth>& s);
    std::string typeName() const override { return "BuildingHealth"; }

protected:
    void onStart() override;
    void onTriggerEnter(plat::Collider& other) override;

private:
    void playSound();
    void takeSound();
};

}  // namespace game
