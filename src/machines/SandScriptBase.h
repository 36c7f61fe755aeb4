#pragma once
#include "platform/core/Handle.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
class Collider;
}

namespace game {

// The digger's bucket loading the dump truck in two loads. Entering the
// truck's "truckbody" volume before the half mark dumps the first load (even
// with an empty bucket): the truck's bar runs from its fill to fill + 0.5 in
// 2 s; it must land on exactly 0.5 for the half mark, after which a bucket
// holding sand dumps the second load (0.5 to fill + 1, full after 1 s) and the
// level completes. SandScript loads the bucket from a sand heap,
// SandScriptWaterPool from the terrain tool; the table row and two hooks say
// how the rest differs.
class SandScriptBase : public plat::Behaviour {
public:
    plat::Ref<plat::Image> filler;  // the truck's load: GamePlayScript.Stonefiller
    bool halfFill = false;
    bool completeFill = false;
    plat::Ref<plat::ParticleSystem> sandParticles;
    plat::Ref<plat::SceneObject> SandObject;      // the load in the truck body
    plat::Ref<plat::SceneObject> sandrendrer;     // the sand in the bucket
    plat::Ref<plat::MeshRenderer> rendere;        // enabled while the bucket holds sand
    plat::Ref<plat::SceneObject> Arrow1, Arrow2;  // pointers to the heap and to the truck
    bool sandpick = true;

    // The truck's bar follows the dump animation; the half mark and the full bar act once each.
    void fillar(float val);

    static void describe(plat::Schema<SandScriptBase>& s);

    struct Row {
        bool rendererOffAfterFirstDump;  // the bucket shows empty after the first dump
        bool loadGrowsByFour;            // truck load: (1, height + 4, 1) instead of (x, 1 | 2, z)
    };

protected:
    explicit SandScriptBase(const Row& row) : row_(row) {}

    // Every entry, before the truck body is looked for.
    virtual void scoop(plat::Collider& /*other*/) {}
    // First steps of a dump (first or second).
    virtual void beforeDump(bool /*first*/) {}
    void takeFiller();

    void onTriggerEnter(plat::Collider& other) override;

private:
    void firstDump();
    void secondDump();
    void growLoad(bool second);
    Row row_;
};

}  // namespace game
