#pragma once
#include "platform/core/Handle.h"
#include "platform/packages/ThirdPersonCharacter.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Routine.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace game {

// The hero's wheelbarrow. Its wheel turns with the hero's walking; pushed
// into a "park" spot it is set down, tipped (animation, pouring sand, the
// heap growing) and the level completes 3.1 s later.
class TrollyScript : public plat::Behaviour {
public:
    plat::Ref<plat::Transform> tire;
    plat::Ref<plat::Behaviour> bucketAnim;  // the tipping animation; enabled to play it
    plat::Ref<plat::SceneObject> sandParticles;
    plat::Ref<plat::SceneObject> FinalSandObj;
    plat::Ref<plat::SceneObject> bucketSandObj;
    bool isRotate = false;
    plat::Ref<plat::ThirdPersonCharacter> thirdPersonCharacter;  // found at the first frame

    // The hero's orbit camera, reached by name (quiet when the level has none).
    // Turn towards `angle` degrees while the turn flag is on.
    static void turnCamera(float angle);
    // The camera's reset: turn angle `angle`, and the turn flag off 0.5 s later.
    // The routine runs on the camera, so it outlives the caller's object.
    static void resetCamera(float angle);

    static void describe(plat::Schema<TrollyScript>& s);
    std::string typeName() const override { return "TrollyScript"; }

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(plat::Collider& other) override;

private:
    plat::Routine<> unload(plat::Ref<plat::Transform> spot);
};

}  // namespace game
