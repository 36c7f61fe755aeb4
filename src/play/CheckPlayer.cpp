#include "play/CheckPlayer.h"

#include "machines/Tags.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"

namespace game {
using namespace plat;

void CheckPlayer::onTriggerEnter(Collider& other) {
    if (other.object().compareTag(Tags::Player)) destroy(object());
}

void CheckPlayer::describe(Schema<CheckPlayer>&) {}
GB_COMPONENT(CheckPlayer);

}  // namespace game
