/*
 * Counts how many seconds each load has been hidden and switches it on again once the count
 * reaches refillSeconds. The lists loads and empty_ run in parallel by index, and a count restarts
 * when its load is visible or the load's parent is inactive.
 */
#include "play/ConcreteRefill.h"

#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/world/SceneObject.h"

namespace game {
using namespace plat;

void ConcreteRefill::onUpdate() {
    // Resizing keeps the running counts and starts added entries at zero, so the index below stays
    // valid when loads changes length.
    empty_.resize(static_cast<std::size_t>(loads.size()), 0.f);
    for (int i = 0; i < loads.size(); ++i) {
        SceneObject* load = loads[i].tryGet();
        float& hidden = empty_[static_cast<std::size_t>(i)];
        // A machine model that is not in use (the other of standard and pro) is left alone.
        if (!load || !load->transform().parent() || !load->transform().parent()->object().activeInHierarchy()) {
            hidden = 0.f;
            continue;
        }
        if (load->activeSelf()) {
            hidden = 0.f;
            continue;
        }
        hidden += Time::delta();
        if (hidden >= refillSeconds) {
            load->setActive(true);
            hidden = 0.f;
        }
    }
}

void ConcreteRefill::describe(Schema<ConcreteRefill>& s) {
    s.field("loads", &ConcreteRefill::loads);
    s.field("refillSeconds", &ConcreteRefill::refillSeconds);
}
GB_COMPONENT(ConcreteRefill);

}  // namespace game
