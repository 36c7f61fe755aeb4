#pragma once
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/world/Behaviour.h"

namespace plat {

// Plays one clip on the children of its object, evaluated in the world's
// animation phase: from the start on play(), at `speed`, looping when the
// clip loops, else stopping at its end (the last pose stays). Fires the
// clip's events as playback passes them. Disabled or inactive, it holds.
class ClipPlayer : public Behaviour {
public:
    AnimationClip clip;
    float speed = 1;
    bool playOnStart = true;

    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }  // seconds into the clip

    void evaluate(float dt);

    static void describe(Schema<ClipPlayer>& s);
    std::string typeName() const override { return "ClipPlayer"; }

protected:
    void onCreate() override;
    void onStart() override;

private:
    bool playing_ = false;
    bool begun_ = false;
    float time_ = 0;
};

}  // namespace plat
