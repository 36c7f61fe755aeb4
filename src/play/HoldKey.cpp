#include "play/HoldKey.h"

#include "platform/input/Input.h"
#include "platform/reflect/Reflection.h"
#include "platform/ui/HoldButton.h"
#include "platform/world/SceneObject.h"

namespace game {
using namespace plat;

void HoldKey::onUpdate() {
    auto* button = object().get<HoldButton>();
    if (!button || key <= 0) return;
    if (!held_ && Input::getKey(key)) {
        held_ = button->press();
    } else if (held_ && !Input::getKey(key)) {
        held_ = false;
        button->release();
    }
}

void HoldKey::onDisable() {
    // The button lets go of its presses itself when it is disabled with us.
    if (held_)
        if (auto* button = object().get<HoldButton>()) button->release();
    held_ = false;
}

void HoldKey::describe(Schema<HoldKey>& s) { s.field("key", &HoldKey::key); }
GB_COMPONENT(HoldKey);

}  // namespace game
