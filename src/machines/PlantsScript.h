#pragma once
#include <string>

#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// A seedling: a bucket ("bucket") that touches it collects it once (the
// level's planting count, PlantsFun) and it goes.
class PlantsScript : public plat::Behaviour {
public:
    static void describe(plat::Schema<PlantsScript>& s);
    std::string typeName() const override { return "PlantsScript"; }

protected:
    void onTriggerEnter(plat::Collider& other) override;

private:
    bool collected_ = false;
};

}  // namespace game
