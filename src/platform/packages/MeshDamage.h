#pragma once
#include <string>
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/world/Behaviour.h"

namespace plat {

// Dents of a body's mesh as one number: damage 0 (as made) .. 1 (fully
// dented). A MeshCollider on the same object follows it: its points move
// towards their centre by damage x dentDepth of their distance, and back on
// repair (the points at the first frame are the undamaged shape).
class MeshDamage : public Behaviour {
public:
    float damage = 0.f;      // 0..1
    float dentDepth = 0.2f;  // share of a point's distance from the centre at full damage

    void addDamage(float amount);
    // Takes `amount` of damage away (never below 0).
    void Repair(float amount);
    void repair(float amount) { Repair(amount); }

    std::string typeName() const override { return "MeshDamage"; }

protected:
    void onStart() override;

private:
    void applyToCollider();
    std::vector<Vec3> original_;
    bool haveOriginal_ = false;
};

}  // namespace plat
