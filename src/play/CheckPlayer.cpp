/*
 * Destroys its own scene object when a collider tagged as the player enters; other colliders are
 * ignored.
 */
#include "play/CheckPlayer.h"

#include "platform/physics/Collider.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

void CheckPlayer::onTriggerEnter(Collider& other) {
    if (other.object().compareTag(Tags::Player)) destroy(object());
}

void CheckPlayer::describe(Schema<CheckPlayer>&) {}
GB_COMPONENT(CheckPlayer);

}  // namespace game
