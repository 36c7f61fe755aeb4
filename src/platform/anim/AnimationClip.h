#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/Reflection.h"

namespace plat {

class Transform;
class Component;

// Keyframed local poses of the children of an object, and named events.
// A track moves one property ("position", "rotation" as euler degrees, or
// "scale") of the child at `path` ("" is the animated object itself, "a/b"
// walks down). Between keys values are interpolated linearly (rotations by
// slerp); before the first key and after the last the end values hold.
// Times are seconds from 0 to `length`.
//
//   { "name": "boom", "length": 2, "tracks": [
//       { "path": "Arm", "property": "rotation", "keys": [ { "time": 0, "value": [0, 0, 0] },
//                                                         { "time": 2, "value": [-40, 0, 0] } ] } ],
//     "events": [ { "time": 2, "op": "BoomDown" } ] }
class AnimationClip {
public:
    struct Key {
        float time = 0;
        Vec3 value{};
        static void describe(Schema<Key>& s);
    };
    struct Track {
        std::string path;
        std::string property = "position";
        std::vector<Key> keys;
        static void describe(Schema<Track>& s);
    };
    // Calls the reflected operation `op` (no argument) of a component on the
    // animated object when playback passes `time`; `type` picks the component
    // when several have an operation of that name.
    struct Event {
        float time = 0;
        std::string op;
        std::string type;
        static void describe(Schema<Event>& s);
    };
    enum class Property { Position, Rotation, Scale };

    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;

    static void describe(Schema<AnimationClip>& s);
    // Reads and checks a clip: a known property, keys in time order, a positive length.
    static Result<AnimationClip> fromJson(const Json& j);
    // The same checks on a clip already filled (from a scene file): "" or the first problem.
    std::string validate() const;

    // The value of one track at `seconds` (clamped to the key range).
    static Vec3 valueAt(const Track& t, float seconds);
    static Property propertyOf(const Track& t);

    // Applies the pose at `seconds` to the children of `root`, blended over
    // their current local pose by `weight` (1 = the clip's pose alone).
    // Tracks whose path is missing are skipped.
    void apply(Transform& root, float seconds, float weight = 1.f) const;
    // Fires the events whose time lies in (from, to]; `from` < 0 includes time 0.
    void fireEvents(Component& owner, float from, float to) const;
};

}  // namespace plat
