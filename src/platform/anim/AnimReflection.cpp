// Reflection of the animation components for scene files and play scripts.
#include "platform/anim/AnimationController.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/reflect/Reflection.h"

namespace plat {
namespace {

// The lambda runs while this constant is initialized, which makes the registrations happen without
// any explicit call; the value itself carries no information.
const bool registered = [] {
    Reflection::registerComponent<AnimationController>("AnimationController", [](Schema<AnimationController>& s) {
        using A = AnimationController;
        // Fields bind straight to the data members, and the quoted names are what scene files and
        // scripts use, so they must stay stable.
        s.field("clips", &A::clips).field("states", &A::states).field("layers", &A::layers);
        s.field("parameters", &A::parameters).field("transitions", &A::transitions);
        s.field("leftArm", &A::leftArm).field("rightArm", &A::rightArm).field("head", &A::head);
        // Goes through the accessors, so a write runs setOn just as the setEnabled operation below
        // does.
        s.property("enabled", &A::isOn, &A::setOn);
        s.op("play", &A::playState).op("setTrigger", &A::fireTrigger).op("setEnabled", &A::setOn);
        s.op("currentState", &A::currentState).op("normalizedTime", &A::normalizedTime);
        s.op("layerIndex", &A::layerIndexOf).op("layerWeight", &A::layerWeight);
    });
    // The clip, its speed and the start flag are data; playing, stopping and asking for the state
    // are operations.
    Reflection::registerComponent<ClipPlayer>("ClipPlayer", [](Schema<ClipPlayer>& s) {
        s.field("clip", &ClipPlayer::clip).field("speed", &ClipPlayer::speed);
        s.field("playOnStart", &ClipPlayer::playOnStart);
        s.op("play", &ClipPlayer::play).op("stop", &ClipPlayer::stop);
        s.op("isPlaying", &ClipPlayer::isPlaying).op("time", &ClipPlayer::time);
    });
    return true;
}();

}  // namespace
}  // namespace plat
