#pragma once
#include "platform/core/Handle.h"
#include "platform/data/Template.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace game {

// A small sand spot that a "bucket" picks up: a puff of sand, one of the
// level's five pick-ups (SandFun), the spot shrinks away and the sand in the
// machine's bucket grows; the spot is gone 2 s later.
class BucketScript : public plat::Behaviour {
public:
    plat::Template sandParticles;       // the puff, cloned at the spot
    plat::Ref<plat::SceneObject> Sand;  // the sand shown in the machine's bucket

    static void describe(plat::Schema<BucketScript>& s);
    std::string typeName() const override { return "BucketScript"; }

protected:
    void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace game
