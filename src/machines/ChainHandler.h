#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class MeshRenderer;
class VehicleController;
}  // namespace plat

namespace game {

// Scrolls its renderer's texture ("_MainTex") with the vehicle: offset x =
// seconds since start x speed (km/h) x scrollSpeedmove, y = 0 (track chains).
class ChainHandler : public plat::Behaviour {
public:
    float scrollSpeedmove = 0.5f;
    plat::Ref<plat::MeshRenderer> meshrenderer;  // own renderer, taken at the first frame
    plat::Ref<plat::VehicleController> cantroller;

    static void describe(plat::Schema<ChainHandler>& s);
    std::string typeName() const override { return "ChainHandler"; }

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace game
