#pragma once
#include "machines/RoadTaskCounter.h"
#include "platform/core/ProcessStatic.h"

namespace game {

// Road holes filled, on the task bar (emptied at the first frame). When the
// hero filled them, completing also ends the sprint and the mud power.
class SandFillerScript : public RoadTaskCounter {
public:
    static inline plat::ProcessStatic<plat::Keep<SandFillerScript>> Instance;
    float FillVal = 0;  // set to 0 at the first frame
    bool isCharacter = false;

    static void describe(plat::Schema<SandFillerScript>& s);
    std::string typeName() const override { return "SandFillerScript"; }

protected:
    void onStart() override;
    void complete() override;
};

}  // namespace game
