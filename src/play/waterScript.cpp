/*
 * Turns the player's first contact with water into a game over, with the static InWater flag as
 * the latch.
 */
#include "play/waterScript.h"

#include "platform/physics/BoxCollider.h"
#include "platform/reflect/Reflection.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

void waterScript::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag(Tags::Player) || *GamePlayScript::InWater) return;
    // Set before ShowGameOver, so another Player collider entering afterwards returns at the check
    // above.
    GamePlayScript::InWater = true;
    object().require<BoxCollider>().setEnabled(false);
    (*GamePlayScript::instance)->ShowGameOver();
}

void waterScript::describe(Schema<waterScript>&) {}
GB_COMPONENT(waterScript);

}  // namespace game
