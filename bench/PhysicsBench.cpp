// Step cost of our physics layer against bare Bullet on the same 500 dynamic
// boxes (50 towers of 10 on a ground box, never sleeping, 1/64 s steps), and
// ray casts per second against a scene of boxes on terrain.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/testing/Harness.h"

namespace {

constexpr float kStep = 1.f / 64;
// At 1/64 s a step this is one simulated second, in which the stacked boxes close the 0.01 gaps
// they start with before timing begins.
constexpr int kWarmUp = 64;

// Start position of box i, for i from 0 to 499: ten boxes a tower, towers in 5 rows of 10. Box 237
// is level 7 of tower 23, which gives x = 3 * 3 - 15 = -6, y = 0.5 + 7.07 = 7.57 and z = 2 * 3 -
// 7.5 = -1.5. Both worlds place their boxes through this, so they start alike.
plat::Vec3 towerBox(int i) {
    int tower = i / 10, level = i % 10;
    return {static_cast<float>(tower % 10) * 3.f - 15.f, 0.5f + static_cast<float>(level) * 1.01f,
            static_cast<float>(tower / 10) * 3.f - 7.5f};
}

// The world keeps pointers to the dispatcher, broadphase, solver, configuration and shapes and
// owns none of them. They are declared first or beside it so that they outlive its use; keep this
// order when adding members.
struct BareBullet {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // Bullet takes half extents, so this is the 80 x 1 x 80 ground of OurLayer, and with its
    // centre at y = -0.5 its top lies at 0.
    btBoxShape groundShape{{40, 0.5f, 40}};
    btBoxShape boxShape{{0.5f, 0.5f, 0.5f}};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::unique_ptr<btCollisionObject> ground;

    BareBullet() {
        world.setGravity({0, -9.81f, 0});
        ground = std::make_unique<btCollisionObject>();
        ground->setCollisionShape(&groundShape);
        ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5f, 0}));
        ground->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        world.addCollisionObject(ground.get());
        btVector3 inertia;
        // The boxes share one shape and a mass of 1, so a single inertia serves all 500.
        boxShape.calculateLocalInertia(1, inertia);
        for (int i = 0; i < 500; ++i) {
            plat::Vec3 p = towerBox(i);
            // With no motion state, the body takes its pose from m_startWorldTransform.
            btRigidBody::btRigidBodyConstructionInfo ci(1, nullptr, &boxShape, inertia);
            ci.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), {p.x, p.y, p.z});
            ci.m_friction = 0.6f;
            auto b = std::make_unique<btRigidBody>(ci);
            b->setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(b.get());
            bodies.push_back(std::move(b));
        }
    }
    // The bodies and the ground are declared after the world and so are destroyed before it; they
    // have to leave it here, or its destructor would still hold pointers to freed objects.
    ~BareBullet() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
        world.removeCollisionObject(ground.get());
    }
    // Zero substeps makes Bullet advance by exactly the time passed, in one step, with no
    // accumulator or interpolation, so each call costs one step.
    void step() { world.stepSimulation(kStep, 0, kStep); }
};

// The same scene built from components: sizes here are full extents, where BareBullet gives
// halves, and sleeping is off for each body so that the load does not fall as towers settle.
struct OurLayer {
    plat::testing::Harness h;
    OurLayer() {
        auto& g = h.object("Ground");
        g.transform().setPosition({0, -0.5f, 0});
        g.add<plat::BoxCollider>().size = {80, 1, 80};
        for (int i = 0; i < 500; ++i) {
            auto& o = h.object("Box");
            o.transform().setPosition(towerBox(i));
            o.add<plat::RigidBody>().setSleepAllowed(false);
            o.add<plat::BoxCollider>();
        }
    }
    void step() { h.frames(1); }  // frame = one physics step
};

void BM_Bare500Boxes(benchmark::State& state) {
    BareBullet b;
    for (int i = 0; i < kWarmUp; ++i) b.step();
    for (auto _ : state) b.step();
}
BENCHMARK(BM_Bare500Boxes)->Unit(benchmark::kMicrosecond);

void BM_Layer500Boxes(benchmark::State& state) {
    OurLayer o;
    for (int i = 0; i < kWarmUp; ++i) o.step();
    for (auto _ : state) o.step();
}
BENCHMARK(BM_Layer500Boxes)->Unit(benchmark::kMicrosecond);

// Both in one run, alternating blocks of steps, so machine noise hits both alike.
void BM_LayerOverBareRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    // These totals run over all iterations, so the counters are averages of the whole run.
    double bareNs = 0, ourNs = 0;
    long steps = 0;
    for (auto _ : state) {
        // New worlds in each iteration put both sides back at the same starting layout.
        BareBullet b;
        OurLayer o;
        for (int i = 0; i < kWarmUp; ++i) {
            b.step();
            o.step();
        }
        // Eight blocks of 16 give 128 timed steps a side. Both worlds advance equally, so paired
        // blocks cover the same stretch of simulated time. The time the benchmark itself reports
        // also holds construction and warm-up; only the counters isolate the steps.
        for (int block = 0; block < 8; ++block) {
            auto t0 = Clock::now();
            for (int i = 0; i < 16; ++i) b.step();
            auto t1 = Clock::now();
            for (int i = 0; i < 16; ++i) o.step();
            auto t2 = Clock::now();
            bareNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
            ourNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
            steps += 16;
        }
    }
    state.counters["bare_us_per_step"] = bareNs / static_cast<double>(steps) / 1000.0;
    state.counters["layer_us_per_step"] = ourNs / static_cast<double>(steps) / 1000.0;
    // Both sides ran the same number of steps, so the totals divide directly; above 1 the layer
    // costs more than bare Bullet.
    state.counters["ratio"] = ourNs / bareNs;
}
BENCHMARK(BM_LayerOverBareRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RaycastsPerSecond(benchmark::State& state) {
    plat::testing::Harness h;
    auto data = std::make_shared<plat::TerrainData>(257, plat::Vec3{200, 20, 200});
    plat::TerrainData::Patch p(257, std::vector<float>(257));
    // Rows are z and columns x; the wave keeps the samples between 0.05 and 0.15.
    for (int z = 0; z < 257; ++z)
        for (int x = 0; x < 257; ++x)
            p[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)] = 0.1f + 0.05f * std::sin(x * 0.1f + z * 0.07f);
    data->setHeights(0, 0, p);
    h.object("Ground").add<plat::TerrainCollider>().setData(data);
    // A fixed seed repeats the same boxes and ray origins in every run, which keeps results
    // comparable.
    plat::Random::seed(7);
    for (int i = 0; i < 500; ++i) {
        auto& o = h.object("Box");
        o.transform().setPosition({plat::Random::range(0.f, 200.f), 6, plat::Random::range(0.f, 200.f)});
        o.add<plat::BoxCollider>().size = {2, 2, 2};
    }
    // One frame lets the physics world take in the new colliders before the first ray.
    h.frames(1);
    std::vector<plat::Vec3> origins;
    // Origins are drawn beforehand to keep random numbers out of the timing. The count must stay a
    // power of two, since the loop wraps with a mask: 1024 & 1023 is 0.
    for (int i = 0; i < 1024; ++i)
        origins.push_back({plat::Random::range(0.f, 200.f), 30, plat::Random::range(0.f, 200.f)});
    std::size_t i = 0, hits = 0;
    plat::RaycastHit hit;
    for (auto _ : state) {
        hits += plat::Physics::raycast(origins[i++ & 1023], plat::Vec3::down(), &hit, 100.f) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["rays_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RaycastsPerSecond);

}  // namespace
