#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Handle.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainData.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class Text;
}  // namespace plat

namespace game {

// How deep the free mode's yard has been dug: at creation it keeps the height
// map the yard was loaded with (a digging tool edits a copy of its own), and
// whenever the yard's current map changes it finds the largest drop of any
// sample below the authored one, in world units, and shows it as
// "Dug 0.4 m". Raised ground does not count.
class DigDepthGauge : public plat::Behaviour {
public:
    plat::Ref<plat::Terrain> Yard;
    plat::Ref<plat::Text> DugText;  // optional
    float dugDepth = 0.f;           // metres, read by play scripts and tests

    // Deepest drop of `now` below `authored` in world units; 0 for maps of different sizes.
    static float deepestDrop(const plat::TerrainData& authored, const plat::TerrainData& now);

    static void describe(plat::Schema<DigDepthGauge>& s);
    std::string typeName() const override { return "DigDepthGauge"; }

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    std::shared_ptr<const plat::TerrainData> authored_;
    const plat::TerrainData* measured_ = nullptr;
    std::uint64_t measuredVersion_ = 0;
};

}  // namespace game
