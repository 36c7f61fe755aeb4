#pragma once
#include "machines/SandScriptBase.h"

namespace game {

// The bucket scooping a sand heap: entering a "sand" volume while scooping is
// allowed fills the bucket, shrinks the heap and curls the bucket; the dumps
// into the truck are SandScriptBase's.
class SandScript : public SandScriptBase {
public:
    plat::Ref<plat::SceneObject> GroundMeshObject;  // the heap on the ground

    SandScript();

    // Bound to the stage's continue control: the road stage of a road level follows.
    void activeNextLevel();

    static void describe(plat::Schema<SandScript>& s);
    std::string typeName() const override { return "SandScript"; }

protected:
    void onStart() override;
    void scoop(plat::Collider& other) override;
};

}  // namespace game
