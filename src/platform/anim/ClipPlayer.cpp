/*
 * Steps a single clip through time, fires its events and poses the object's children; play()
 * restarts from 0, so stop() is not a pause.
 */
#include "platform/anim/ClipPlayer.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/math/Mathf.h"
#include "platform/world/World.h"

namespace plat {

void ClipPlayer::onCreate() { AnimationSystem::of(World::current()).add(*this); }

void ClipPlayer::onStart() {
    if (playOnStart) play();
}

void ClipPlayer::play() {
    playing_ = true;
    begun_ = false;
    time_ = 0;
}

void ClipPlayer::stop() { playing_ = false; }

void ClipPlayer::evaluate(float dt) {
    if (!playing_) return;
    float from = begun_ ? time_ : -1;
    begun_ = true;
    float next = time_ + dt * speed;
    if (clip.loop && clip.length > 0 && next >= clip.length) {
        // Split at the wrap: in a 2 s clip, a step from 1.9 to 2.1 fires (1.9, 2] and then 0 to
        // 0.1.
        clip.fireEvents(*this, from, clip.length);
        time_ = M::repeat(next, clip.length);
        clip.fireEvents(*this, -1, time_);
    } else {
        time_ = M::clamp(next, 0.f, clip.length);
        clip.fireEvents(*this, from, time_);
        // time_ is read after the events, so one that calls play() keeps the player running.
        if (!clip.loop && time_ >= clip.length) playing_ = false;
    }
    clip.apply(transform(), time_);
}

}  // namespace plat
