/*
 * Plays its object's particles when two conditions hold at the moment of entry: the tag matches
 * and TerrainContact reports terrain contact. Contact that begins after the entry starts nothing.
 */
#include "machines/SandParticleScript.h"

#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/world/SceneObject.h"
#include "play/TerrainContact.h"

namespace game {

void SandParticleScript::onTriggerEnter(plat::Collider& other) {
    if (other.object().compareTag(Checktag) && *TerrainContact::isTerrain)
        object().require<plat::ParticleSystem>().play();
}

void SandParticleScript::describe(plat::Schema<SandParticleScript>& s) {
    s.field("Checktag", &SandParticleScript::Checktag);
}

GB_COMPONENT(SandParticleScript);

}  // namespace game
