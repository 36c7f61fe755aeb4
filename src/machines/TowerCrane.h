#pragma once
#include <string>

#include "machines/TimelineCrane.h"

namespace plat {
template <class T>
class Schema;
class SceneObject;
class Transform;
}  // namespace plat

namespace game {

// Tower crane on three timelines: H1 (turret) follows slider 12 at 0.07 per
// second, H2 (trolley) slider 10 at 0.13, H3 (hook) slider 11 at 0.26 the
// other way round (slider up winds the hook up, towards 0). Its first frame
// shows the pendulum control set, hides the car controls and lights the
// camera button; it leaves the other control sets alone. With a CabView the
// camera button shows and switches the level camera between its chase view
// and the operator's view from the cab.
class TowerCrane : public TimelineCrane {
public:
    plat::Ref<plat::SceneObject> FakeCrane;  // not used
    plat::Ref<plat::Transform> CabView;      // where the operator looks from; turns with the jib
    static inline plat::ProcessStatic<float> sliderValue{0.f};

    TowerCrane();
    static void describe(plat::Schema<TowerCrane>& s);
    std::string typeName() const override { return "TowerCrane"; }

protected:
    void onStart() override;
};

}  // namespace game
