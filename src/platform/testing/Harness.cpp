/*
 * Builds a fresh world for a test around recording services and a fixed clock, steps it frame by
 * frame, and reports surplus error lines when it ends. Process statics are reset on both sides of
 * a harness's life, so state doesn't leak from one test to the next. The error handler is shared
 * by the whole process and outlives each harness.
 */
#include "platform/testing/Harness.h"

#include <cmath>

#include "platform/ads/SimulatedAds.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessStatic.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiDriver.h"

namespace plat::testing {
namespace {
// Built on first use, so a static initialiser in another source file can install a handler at any
// point.
std::function<void(const std::string&)>& handler() {
    static std::function<void(const std::string&)> h;
    return h;
}
}  // namespace

void setUnexpectedErrorHandler(std::function<void(const std::string&)> h) { handler() = std::move(h); }

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options o) {
    resetProcessStatics();
    Log::clear();
    settings_ = std::make_shared<MemorySettingsStore>();
    shell_ = std::make_shared<RecordingShell>();
    analytics_ = std::make_shared<RecordingAnalytics>();
    ads_ = SimulatedAds::create();
    Services s;
    s.settings = settings_;
    s.shell = shell_;
    s.analytics = analytics_;
    s.ads = ads_;
    s.videoAds = ads_;
    auto clock = std::make_unique<FixedClock>(o.frame);
    // The world takes ownership of the clock below; this plain pointer is valid only while world_
    // lives.
    clock_ = clock.get();
    o.world.physicsStep = o.world.physicsStep > 0 ? o.world.physicsStep : o.frame;
    world_ = std::make_unique<World>(std::move(s), std::move(clock), o.world);
    // The same engine parts the program runs with.
    InputSystem::of(*world_);
    PhysicsWorld::of(*world_);
    UiDriver::of(*world_);
}

Harness::~Harness() {
    // The world goes first so that errors logged during its teardown are counted too.
    world_.reset();
    int errors = Log::errorCount();
    if (errors > expectedErrors_ && handler()) {
        std::string msg =
            std::to_string(errors) + " error line(s) logged, " + std::to_string(expectedErrors_) + " expected:";
        for (auto& l : Log::lines())
            if (l.rfind("error: ", 0) == 0) msg += "\n  " + l;
        handler()(msg);
    }
    resetProcessStatics();
}

void Harness::frames(int n) {
    for (int i = 0; i < n; ++i) world_->frame();
}

void Harness::runFor(double seconds) {
    // The small subtraction keeps rounding noise just above a whole number from adding a frame. At
    // 1/64 s, 0.1 s gives 6.4 and so 7 frames.
    int n = static_cast<int>(std::ceil(seconds / clock_->frame() - 1e-9));
    frames(n);
}

void Harness::load(std::string_view scene) {
    world_->requestLoad(scene, false);
    frames(1);
}

SceneObject& Harness::at(std::string_view path) {
    if (auto* o = world_->findPath(path)) return *o;
    throw MissingReference("missing reference: no object at " + std::string(path));
}

}  // namespace plat::testing
