#pragma once
#include "machines/SandScriptBase.h"

namespace game {

// The sand model in the digger's bucket on a digging level: the terrain tool
// fills it (SandPickup) when its dig bar is full, and each activation of its
// object loads it too. Its dumps hand digging back to the terrain tool and
// raise the truck's load by 4 in height each time; the bucket's renderer stays
// on after the first dump.
class SandScriptWaterPool : public SandScriptBase {
public:
    plat::Ref<plat::SceneObject> fakesand;   // the loose sand shown while digging
    plat::Ref<plat::Behaviour> terrainTool;  // the digging tool on the bucket

    SandScriptWaterPool();

    void SandPickup();
    // Bound to a scene control: put the sand model away.
    void hideThis();

    static void describe(plat::Schema<SandScriptWaterPool>& s);
    std::string typeName() const override { return "SandScriptWaterPool"; }

protected:
    void onEnable() override;
    void beforeDump(bool first) override;
};

}  // namespace game
