#pragma once
#include "platform/core/Handle.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Routine.h"
#include "platform/ui/Image.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"
#include "play/ParkZone.h"

namespace game {

// The concrete mixer truck's pour: a park zone on its "drop" spot (the
// parking bar at 0.2 per second); the full bar fades the screen and starts the
// pour once: the mixer is set on the spot and held, the spot goes, the pour
// shows for 6 s while the bar fills as its progress, then the level completes.
class FillConcrete : public plat::Behaviour {
public:
    plat::Ref<plat::Image> filler;               // GamePlayScript.filler
    ParkZone zone{0.2f};                         // zone.ispark: the mixer stays on its drop spot
    bool isfill = false;                         // the pour has started
    plat::Ref<plat::SceneObject> ConcreteParti;  // the pouring effect

    static void describe(plat::Schema<FillConcrete>& s);
    std::string typeName() const override { return "FillConcrete"; }

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerStay(plat::Collider& other) override;
    void onTriggerExit(plat::Collider& other) override;

private:
    plat::Routine<> pour(plat::Ref<plat::SceneObject> spot);
    bool parked() const { return zone.ispark; }
    void setParked(bool on) { zone.ispark = on; }
};

}  // namespace game
