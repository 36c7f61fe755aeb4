#include "platform/time/Time.h"

#include "platform/world/World.h"

namespace plat::Time {
namespace {
World* w() { return World::currentOrNull(); }
}  // namespace

float delta() { return w() ? w()->delta() : 0.f; }
float fixedDelta() { return w() ? w()->fixedDelta() : 0.f; }
float smoothDelta() { return w() ? (w()->inPhysicsStep() ? w()->fixedDelta() : w()->delta()) : 0.f; }
float unscaledDelta() { return w() ? w()->unscaledDelta() : 0.f; }
float sinceStart() { return w() ? static_cast<float>(w()->simTime()) : 0.f; }
float realSinceStart() { return w() ? static_cast<float>(w()->realTime()) : 0.f; }
float scale() { return w() ? w()->timeScale() : 1.f; }
void setScale(float s) {
    if (w()) w()->setTimeScale(s);
}
int frameCount() { return w() ? static_cast<int>(w()->frameCount()) : 0; }
bool inPhysicsStep() { return w() && w()->inPhysicsStep(); }

}  // namespace plat::Time
