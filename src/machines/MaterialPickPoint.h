#pragma once
#include "platform/reflect/Reflection.h"
#include "platform/world/Behaviour.h"

namespace game {

// A load that sticks to the first "bucket" that touches it: it rides at the
// bucket's origin, no longer moved by physics, and stops touching anything.
class MaterialPickPoint : public plat::Behaviour {
public:
    static void describe(plat::Schema<MaterialPickPoint>&) {}
    std::string typeName() const override { return "MaterialPickPoint"; }

protected:
    void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace game
