/*
 * Switches a scene object on when the objective dialog is confirmed. Enabling adds a listener to
 * the panel's static event, disabling removes it by its token, and in between each confirmation
 * leads to ActiveObject.
 */
#include "play/LevelScript.h"

#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"
#include "play/ObjectivePanelScript.h"

namespace game {

void LevelScript::onEnable() {
    std::weak_ptr<plat::Object> self = weak_from_this();
    // The lambda holds only a weak pointer, so the subscription does not keep this component
    // alive; lock() gives null once it is gone.
    listening_ = ObjectivePanelScript::OnObjectiveActive->add([self] {
        auto p = std::static_pointer_cast<LevelScript>(self.lock());
        // Each listener is its own callback boundary: one missing reference stops only itself.
        if (p && !p->destroyed()) plat::World::current().guard(p.get(), "ActiveObject", [&] { p->ActiveObject(); });
    });
}

void LevelScript::onDisable() {
    if (listening_) ObjectivePanelScript::OnObjectiveActive->remove(listening_);
    // Zero stands for "not subscribed", so a repeated onDisable removes nothing.
    listening_ = 0;
}

void LevelScript::ActiveObject() { ObjectToActive->setActive(true); }

void LevelScript::describe(plat::Schema<LevelScript>& s) {
    s.field("ObjectToActive", &LevelScript::ObjectToActive);
    s.op("ActiveObject", &LevelScript::ActiveObject);
}
GB_COMPONENT(LevelScript);

}  // namespace game
