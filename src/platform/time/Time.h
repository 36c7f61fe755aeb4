#pragma once

namespace plat::Time {

// Frame time in simulation seconds (raw x time scale); inside physics-step
// and trigger callbacks it is the physics step.
float delta();
// The physics step, seconds.
float fixedDelta();
// Smoothed frame time (equals delta() on the fixed clock).
float smoothDelta();
// Unscaled frame time, seconds.
float unscaledDelta();
// Simulation seconds since the world started (scaled; stands still at scale 0).
float sinceStart();
// Unscaled seconds since the world started.
float realSinceStart();
float scale();
// 0 freezes simulation time, physics, delayed calls, routines and tweens; UI still works.
void setScale(float s);
int frameCount();
// True while physics-step or trigger callbacks run.
bool inPhysicsStep();

}  // namespace plat::Time
