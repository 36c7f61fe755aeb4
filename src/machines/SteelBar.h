#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"
#include "platform/ui/Image.h"
#include "platform/world/Behaviour.h"
#include "platform/world/Transform.h"
#include "play/ParkZone.h"

namespace plat {
class Collider;
template <class T>
class Schema;
}  // namespace plat

namespace game {

// A steel bar carried on the crane hook and fixed in its "barPos" slot. The
// bar object carries a rigid body and a hinge joint to its pick point; fixing
// makes it a child of the slot at a set local pose, removes joint and body,
// the pick point, the slot's marker and box collider, and counts the bar.
//
// SteelBar, SteelBarForTruck, SteelBarRoof and TrainBar differ only in the
// row of the variant table they run (SteelBar.cpp): the counter text written
// at the first frame, whether the bar is fixed when the slot enters or in a
// stay with a full bar, how the shared bar Stonefiller moves, which counter
// is told, the local rotation in the slot and what of the slot is removed.
// A bar fixes once: later slot callbacks of the same step do nothing.
class SteelBar : public plat::Behaviour {
public:
    enum class Kind { Plain, ForTruck, Roof, Train };
    struct Variant {
        enum class Total { SpacedSlash, Slash, FixedFour, None };  // " / N", " /N", "4", nothing
        Total total;
        bool fixOnStay;           // else when the slot enters
        float rate;               // bar fill per second while parked; 0: the bar is not moved
        bool drains;              // the bar falls while away and a slot's leave clears ispark
        bool countsRoof;          // ObjectsManager.ShowTextRoof() instead of CheckCount()
        plat::Vec3 slotEuler;     // local rotation in the slot, degrees
        bool removeMarkerObject;  // the slot's whole first child, else its mesh renderer
        bool forTruck;            // ObjectsManager.ShowText(), then the bar is a root and the slot goes
    };
    static const Variant& variantOf(Kind k);

    SteelBar() : SteelBar(Kind::Plain) {}

    plat::Ref<plat::Image> filler;  // GamePlayScript.Stonefiller, taken at the first frame
    bool ispark = false;            // stays in a "barPos" slot (Roof, Train)
    plat::Ref<plat::Transform> Pickpoint;

    const Variant& variant() const noexcept { return *variant_; }
    bool isFixed() const noexcept { return fixed_; }

    static void describe(plat::Schema<SteelBar>& s);
    std::string typeName() const override { return "SteelBar"; }

protected:
    explicit SteelBar(Kind k);
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(plat::Collider& other) override;
    void onTriggerStay(plat::Collider& other) override;
    void onTriggerExit(plat::Collider& other) override;

private:
    void fixInSlot(plat::SceneObject& slot);
    const Variant* variant_;
    ParkZone zone_;
    bool fixed_ = false;
};

}  // namespace game
