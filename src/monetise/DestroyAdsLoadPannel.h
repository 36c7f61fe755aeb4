#pragma once
#include <string>

#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// A short-lived loading overlay: whenever its object becomes active it is destroyed 0.3 s later.
class DestroyAdsLoadPannel : public plat::Behaviour {
public:
    static void describe(plat::Schema<DestroyAdsLoadPannel>& s);

    static constexpr float kLifetime = 0.3f;  // seconds of simulation time

    std::string typeName() const override { return "DestroyAdsLoadPannel"; }

protected:
    void onEnable() override;
};

}  // namespace game
