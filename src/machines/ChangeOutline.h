#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/packages/OutlineEffect.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// A load's highlight. While isChange and not isPicked, the outline's width
// pulses between 1 and 4 (a 2-second round trip on simulation time). The
// fork's touch ("Picked") hides the highlight's object.
class ChangeOutline : public plat::Behaviour {
public:
    bool isChange = false;
    bool isPicked = false;
    plat::Ref<plat::OutlineEffect> outline;

    static void describe(plat::Schema<ChangeOutline>& s);
    std::string typeName() const override { return "ChangeOutline"; }

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace game
