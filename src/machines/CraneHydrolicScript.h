#pragma once
#include <string>

#include "machines/TimelineCrane.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// Hydraulic crane on three timelines driven by the mobile-crane sliders:
// H1 by slider 3 at 0.42 per second, H2 by slider 4 at 0.2, H3 by slider 5
// at 0.26. It starts at H1 0.5, H2 1, H3 1 and shows no control set.
class CraneHydrolicScript : public TimelineCrane {
public:
    static inline plat::ProcessStatic<float> sliderValue{0.f};

    CraneHydrolicScript();
    static void describe(plat::Schema<CraneHydrolicScript>& s);
    std::string typeName() const override { return "CraneHydrolicScript"; }

protected:
    void onStart() override;
};

}  // namespace game
