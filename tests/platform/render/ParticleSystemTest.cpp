/*
 * Checks emission, lifetime, motion and repeatability of particles by stepping a harness world or
 * calling simulate directly. Settings go in through the spawn callback, and results are read from
 * aliveCount() or the particle pool. The numbers rely on the fixed step, so changing the frame
 * length changes the expected counts.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/testing/Harness.h"

namespace plat {
namespace {

// Frames of 1/64 s throughout.
TEST(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAfterTheirLifetime) {
    testing::Harness h;
    auto& ps = h.spawn<ParticleSystem>("Dust", [](ParticleSystem& p) {
        p.emissionRate = 32;  // one every second frame
        p.lifetime = 10;
    });
    EXPECT_TRUE(ps.isPlaying());
    // 64 frames of 1/64 s make one second, which at 32 per second gives 32 particles.
    h.frames(64);
    EXPECT_EQ(ps.aliveCount(), 32);

    ps.stop();
    EXPECT_FALSE(ps.isPlaying());
    h.frames(64);
    EXPECT_EQ(ps.aliveCount(), 32);  // the ones out live on
    h.runFor(12.5);                  // lifetime 10 s × at most 1.2
    EXPECT_EQ(ps.aliveCount(), 0);
}

TEST(ParticleSystemTest, BurstOnceWithoutLoopingThenStopsAndThePoolCapsTheCount) {
    testing::Harness h;
    auto& ps = h.spawn<ParticleSystem>("Sparks", [](ParticleSystem& p) {
        p.looping = false;
        p.duration = 0.5f;
        p.burst = 10;
        p.emissionRate = 64;
        p.lifetime = 100;
    });
    // The burst is already out before any frame has run. With a lifetime of 100 s none of these
    // die during the test.
    EXPECT_EQ(ps.aliveCount(), 10);
    h.runFor(1);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.aliveCount(), 10 + 32);  // 0.5 s at 64 per second

    ps.burst = 1000;
    ps.play();
    // A burst of 1000 on top of the 42 alive must stop at the pool size.
    EXPECT_EQ(ps.aliveCount(), ParticleSystem::kPoolSize);
    ps.clear();
    EXPECT_EQ(ps.aliveCount(), 0);
}

TEST(ParticleSystemTest, StraightUpParticlesFollowGravityAndFadeToTheEndColour) {
    testing::Harness h;
    auto& ps = h.spawn<ParticleSystem>("Fountain", [](ParticleSystem& p) {
        p.spread = 0;
        p.burst = 1;
        p.emissionRate = 0;
        p.lifetime = 100;
        p.gravity = 10;
        p.size = 2;
        p.startColor = {1, 0, 0, 1};
        p.endColor = {0, 0, 1, 0};
    });
    ps.transform().setPosition({2, 1, 3});
    // Spawning already fired a burst at the old position. Clearing it and restarting with stop()
    // and play() leaves one particle that starts at the new position.
    ps.clear();
    ps.burst = 1;
    ps.stop();
    ps.play();
    ASSERT_EQ(ps.aliveCount(), 1);
    // A reference into the pool, not a copy, so the simulate calls below show up through it.
    const auto& p0 = *std::find_if(ps.particles().begin(), ps.particles().end(), [](auto& p) { return p.alive; });
    float v0 = p0.velocity.y;
    EXPECT_GT(v0, 0);
    EXPECT_FLOAT_EQ(p0.velocity.x, 0);
    // 64 steps of 1/64 s, velocity updated first: y = 1 + v0·1 − 10·(1/64)²·(64·65/2) = 1 + v0 − 5.078125.
    for (int i = 0; i < 64; ++i) ps.simulate(1.f / 64);
    EXPECT_NEAR(p0.position.y, 1 + v0 - 5.078125f, 1e-3f);
    EXPECT_NEAR(p0.position.x, 2, 1e-5f);
    EXPECT_NEAR(p0.velocity.y, v0 - 10, 1e-3f);

    ParticleSystem::Particle half = p0;
    // Changes a copy, leaving the live particle alone. Halfway from red to transparent blue gives
    // 0.5 for red, blue and alpha, and size 2 has come down to 1.
    half.age = half.life / 2;
    Color c = ps.colorOf(half);
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_FLOAT_EQ(ps.sizeOf(half), 1);
}

TEST(ParticleSystemTest, SameSeedGivesTheSameParticles) {
    auto run = [](std::uint32_t seed) {
        testing::Harness h;
        auto& ps = h.spawn<ParticleSystem>("Smoke", [seed](ParticleSystem& p) { p.seed = seed; });
        h.frames(40);
        std::vector<float> xs;
        // Folds x and z into one number per live particle, in pool order, so a change in position
        // or order shows as a difference.
        for (auto& p : ps.particles())
            if (p.alive) xs.push_back(p.position.x + p.position.z * 7);
        return xs;
    };
    auto a = run(7), b = run(7), c = run(8);
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace
}  // namespace plat
