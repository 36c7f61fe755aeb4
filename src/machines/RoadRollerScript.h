#pragma once
#include "machines/RoadTaskCounter.h"
#include "platform/core/ProcessStatic.h"

namespace game {

// Road heaps flattened by the roller, on the parking bar; each plays the
// plants sound.
class RoadRollerScript : public RoadTaskCounter {
public:
    static inline plat::ProcessStatic<plat::Keep<RoadRollerScript>> Instance;

    static void describe(plat::Schema<RoadRollerScript>& s);
    std::string typeName() const override { return "RoadRollerScript"; }

protected:
    void onStart() override;
    void beforeCount() override;
    void complete() override;
};

}  // namespace game
