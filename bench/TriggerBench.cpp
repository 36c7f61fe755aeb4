// Trigger dispatch at scale: 1,000 static trigger volumes on a grid and 100
// kinematic bodies sweeping through them, one physics step per iteration
// (sync, simulate, write-back and the leave/enter/stay dispatch).
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/testing/Harness.h"

namespace {

class Counter : public plat::Behaviour {
public:
    // One total shared by all the movers, which is why it is reset by hand before timing.
    static inline long events = 0;

protected:
    void onTriggerEnter(plat::Collider&) override { ++events; }
    void onTriggerStay(plat::Collider&) override { ++events; }
    void onTriggerExit(plat::Collider&) override { ++events; }
};

void BM_TriggerDispatch1000x100(benchmark::State& state) {
    plat::testing::Harness h;
    for (int i = 0; i < 1000; ++i) {
        auto& v = h.object("Volume");
        v.setTag("park");
        // 40 columns by 25 rows, 2 apart: volume 85 sits at x = 10, z = 4. Sides of 1.5 leave gaps
        // of 0.5, so movers keep leaving and entering.
        v.transform().setPosition({static_cast<float>(i % 40) * 2.f, 0, static_cast<float>(i / 40) * 2.f});
        auto& b = v.add<plat::BoxCollider>();
        b.size = {1.5f, 1.5f, 1.5f};
        b.setTrigger(true);
    }
    std::vector<plat::SceneObject*> movers;
    for (int i = 0; i < 100; ++i) {
        auto& m = h.object("Mover");
        m.transform().setPosition({static_cast<float>(i % 10) * 8.f, 0, static_cast<float>(i / 10) * 5.f});
        m.add<plat::RigidBody>().setKinematic(true);
        m.add<plat::BoxCollider>();
        m.add<Counter>();
        movers.push_back(&m);
    }
    h.frames(2);
    // Drops the events of the two set-up frames, which belong to no timed step.
    Counter::events = 0;
    long steps = 0;
    for (auto _ : state) {
        // Each mover sweeps along x, back and forth, 6 m/s.
        float t = static_cast<float>(steps) / 64.f;
        // x is computed from the step count instead of added up, so no rounding error builds up; a
        // step moves a mover 6 / 64, about 0.09. At 78 fmod wraps it to 0: mover 9 starts at 72
        // and jumps back after 64 steps.
        for (std::size_t i = 0; i < movers.size(); ++i) {
            auto p = movers[i]->transform().position();
            p.x = std::fmod(static_cast<float>(i % 10) * 8.f + 6.f * t, 78.f);
            movers[i]->transform().setPosition(p);
        }
        h.frames(1);
        ++steps;
    }
    state.counters["events_per_step"] = static_cast<double>(Counter::events) / static_cast<double>(steps);
    // Unlike the event average, this is a snapshot of the pairs after the last step.
    state.counters["pairs"] = h.world().subsystem<plat::PhysicsWorld>()->triggerPairCount();
}
BENCHMARK(BM_TriggerDispatch1000x100)->Unit(benchmark::kMicrosecond);

}  // namespace
