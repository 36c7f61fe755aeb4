#pragma once
#include <string>

#include "platform/reflect/Reflection.h"
#include "platform/world/Behaviour.h"

namespace game {

// Plays the particle system on its object when a volume tagged `Checktag`
// enters while a terrain tool touches the terrain.
class SandParticleScript : public plat::Behaviour {
public:
    std::string Checktag;

    static void describe(plat::Schema<SandParticleScript>& s);
    std::string typeName() const override { return "SandParticleScript"; }

protected:
    void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace game
