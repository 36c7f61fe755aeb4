/*
 * Runs a fixed pool of particles: each late update ages and moves the live ones, then emits new
 * ones from a running fractional count. Starting from a stop resets the generator and the clocks,
 * so the same seed and steps repeat the same random draws. Dead slots stay in the pool for reuse,
 * so the vector keeps its size.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"

namespace plat {

void ParticleSystem::play() {
    // Calling play() while already playing keeps the clock and the random sequence but still fires
    // another burst.
    if (!playing_) {
        // A xorshift state of 0 would stay 0 forever, so seed 0 becomes 1.
        state_ = seed ? seed : 1;
        elapsed_ = 0;
        owed_ = 0;
    }
    playing_ = true;
    for (int i = 0; i < burst; ++i) emit();
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() {
    for (auto& p : pool_) p.alive = false;
}

int ParticleSystem::aliveCount() const {
    return static_cast<int>(std::count_if(pool_.begin(), pool_.end(), [](const Particle& p) { return p.alive; }));
}

void ParticleSystem::onEnable() {
    if (playOnEnable) play();
}

void ParticleSystem::onLateUpdate() { simulate(World::current().delta()); }

// xorshift32: small, fast and the same everywhere.
float ParticleSystem::random01() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::emit() {
    // A free slot, else the oldest particle makes room.
    int slot = -1;
    for (int i = 0; i < kPoolSize; ++i) {
        int k = (next_ + i) % kPoolSize;
        if (!pool_[static_cast<std::size_t>(k)].alive) {
            slot = k;
            break;
        }
    }
    if (slot < 0) {
        slot = 0;
        // Age is compared as a share of life: 0.5 s into 0.6 s gives way before 1 s into 2 s.
        for (int i = 1; i < kPoolSize; ++i)
            if (pool_[static_cast<std::size_t>(i)].age / pool_[static_cast<std::size_t>(i)].life >
                pool_[static_cast<std::size_t>(slot)].age / pool_[static_cast<std::size_t>(slot)].life)
                slot = i;
    }
    next_ = (slot + 1) % kPoolSize;
    constexpr float kDeg = std::numbers::pi_v<float> / 180.f;
    float theta = random01() * 2.f * std::numbers::pi_v<float>;
    // The square root keeps directions from bunching around the up axis.
    float tilt = std::sqrt(random01()) * std::clamp(spread, 0.f, 180.f) * kDeg;
    Vec3 local{std::sin(tilt) * std::cos(theta), std::cos(tilt), std::sin(tilt) * std::sin(theta)};
    Particle& p = pool_[static_cast<std::size_t>(slot)];
    const Transform* t = objectOrNull() ? &transform() : nullptr;
    p.position = t ? t->position() : Vec3{};
    p.velocity = (t ? t->rotation() * local : local) * (speed * (0.75f + 0.5f * random01()));
    p.age = 0;
    // The floor of 0.01 s keeps age / life defined even when lifetime is zero or negative.
    p.life = std::max(0.01f, lifetime * (0.8f + 0.4f * random01()));
    p.alive = true;
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : pool_) {
        if (!p.alive) continue;
        p.age += dt;
        if (p.age >= p.life) {
            p.alive = false;
            continue;
        }
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    if (!playing_) return;
    if (!looping && elapsed_ >= duration) {
        playing_ = false;
        return;
    }
    // A one-shot system emits only for what is left of duration: with 0.1 s left, a step of 0.25 s
    // at 20 per second owes 2 particles, not 5.
    float span = looping ? dt : std::min(dt, duration - elapsed_);
    elapsed_ += dt;
    if (looping && duration > 0) elapsed_ = std::fmod(elapsed_, duration);
    owed_ += std::max(0.f, emissionRate) * span;
    // The whole part is emitted and the fraction carried: 2.7 owed emits 2 and keeps 0.7. Anything
    // above the pool size is dropped, not saved for later steps.
    int n = std::min(static_cast<int>(owed_), kPoolSize);
    owed_ -= static_cast<float>(static_cast<int>(owed_));
    for (int i = 0; i < n; ++i) emit();
}

Color ParticleSystem::colorOf(const Particle& p) const {
    float k = std::clamp(p.age / p.life, 0.f, 1.f);
    Color base = drawnColor();
    return {(startColor.r + (endColor.r - startColor.r) * k) * base.r,
            (startColor.g + (endColor.g - startColor.g) * k) * base.g,
            (startColor.b + (endColor.b - startColor.b) * k) * base.b,
            (startColor.a + (endColor.a - startColor.a) * k) * base.a};
}

float ParticleSystem::sizeOf(const Particle& p) const { return size * (1.f - std::clamp(p.age / p.life, 0.f, 1.f)); }

void ParticleSystem::describe(Schema<ParticleSystem>& s) {
    s.field("color", &ParticleSystem::color);
    s.field("playOnEnable", &ParticleSystem::playOnEnable).field("looping", &ParticleSystem::looping);
    s.field("duration", &ParticleSystem::duration).field("emissionRate", &ParticleSystem::emissionRate);
    s.field("burst", &ParticleSystem::burst).field("lifetime", &ParticleSystem::lifetime);
    s.field("speed", &ParticleSystem::speed).field("spread", &ParticleSystem::spread);
    s.field("size", &ParticleSystem::size).field("gravity", &ParticleSystem::gravity);
    s.field("startColor", &ParticleSystem::startColor).field("endColor", &ParticleSystem::endColor);
    s.op("play", &ParticleSystem::play).op("stop", &ParticleSystem::stop).op("clear", &ParticleSystem::clear);
    s.op("isPlaying", &ParticleSystem::isPlaying);
}

GB_COMPONENT(ParticleSystem);

}  // namespace plat
