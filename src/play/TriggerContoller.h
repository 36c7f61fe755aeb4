#pragma once
#include "platform/world/Behaviour.h"

namespace plat {
class SceneObject;
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Camera-path titles and a repair zone: while the camera is inside, shows the
// titles it is set for (and at the end the "YouWon" banner); while the player
// is inside a repair zone, repairs its damage. Leaving hides the titles.
class TriggerContoller : public plat::Behaviour {
public:
    bool Trigger_Text1 = false;
    bool Trigger_Text2 = false;
    bool Trigger_Text3 = false;
    bool Trigger_Text4_End = false;
    bool Trigger_Repair = false;

    // Where the camera goes when the end title shows (world units).
    static constexpr float kEndX = 2.2f, kEndY = 4.f, kEndZ = -3.f;
    static constexpr float kRepairAmount = 0.5f;

    // What a body inside the volume does, and what leaving does (the trigger
    // callbacks pass the other collider's object).
    void bodyInside(plat::SceneObject& other);
    void bodyLeft(plat::SceneObject& other);

    // The object of the collider a trigger callback reports.
    static plat::SceneObject& otherObject(plat::Collider& other);

    static void describe(plat::Schema<TriggerContoller>& s);
    std::string typeName() const override { return "TriggerContoller"; }

protected:
    void onTriggerEnter(plat::Collider& other) override;
    void onTriggerStay(plat::Collider& other) override;
    void onTriggerExit(plat::Collider& other) override;
};

}  // namespace game
