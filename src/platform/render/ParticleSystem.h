#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/render/Renderer.h"

namespace plat {

template <class T>
class Schema;

// A small burst-and-stream emitter: particles leave the object's position in
// a cone around its up axis, fall under gravity and fade and shrink over
// their lifetime. State only (the window draws each live particle as a
// camera-facing quad). The simulation runs in the late phase on simulation
// time from its own seeded generator, so the same run gives the same
// particles headless and in the window.
class ParticleSystem : public Renderer {
public:
    static constexpr int kPoolSize = 256;  // particles alive at once, at most

    bool playOnEnable = true;
    bool looping = true;
    float duration = 1.f;       // seconds of emission per loop
    float emissionRate = 20.f;  // particles per second while emitting
    int burst = 0;              // particles emitted at once when play() starts
    float lifetime = 1.f;       // seconds
    float speed = 3.f;          // metres per second at emission
    float spread = 25.f;        // degrees off the up axis
    float size = 0.2f;          // metres across at birth; 0 at death
    float gravity = 9.81f;      // metres per second squared, down
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    std::uint32_t seed = 1;

    struct Particle {
        Vec3 position, velocity;
        float age = 0;   // seconds
        float life = 1;  // seconds
        bool alive = false;
    };

    void play();
    // Stops emitting; particles already out live on (clear() removes them).
    void stop();
    void clear();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const noexcept { return playing_ && (looping || elapsed_ < duration); }
    int aliveCount() const;
    // The fixed pool; dead slots have alive = false.
    const std::vector<Particle>& particles() const noexcept { return pool_; }
    // Advances by dt seconds (the late phase calls it with the frame's simulation time).
    void simulate(float dt);
    // Colour and size of a live particle at its age.
    Color colorOf(const Particle& p) const;
    float sizeOf(const Particle& p) const;

    std::string typeName() const override { return "ParticleSystem"; }
    static void describe(Schema<ParticleSystem>& s);

protected:
    void onEnable() override;
    void onLateUpdate() override;

private:
    void emit();
    float random01();

    std::vector<Particle> pool_ = std::vector<Particle>(kPoolSize);
    bool playing_ = false;
    float elapsed_ = 0;  // seconds since play() (within the loop)
    float owed_ = 0;     // fractional particles carried to the next step
    std::uint32_t state_ = 1;
    int next_ = 0;  // pool slot tried first
};

}  // namespace plat
