/*
 * Reads keyframe clips from JSON, samples them onto a Transform tree and raises their timed
 * events. fromJson fills a clip through the describe tables and then runs validate, whose rules
 * the sampling relies on, above all keys in time order. apply and fireEvents keep no playback
 * state and read neither length nor loop, so the caller supplies the times and handles wrapping.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/math/Quat.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace plat {

void AnimationClip::Key::describe(Schema<Key>& s) { s.field("time", &Key::time).field("value", &Key::value); }
void AnimationClip::Track::describe(Schema<Track>& s) {
    s.field("path", &Track::path).field("property", &Track::property).field("keys", &Track::keys);
}
void AnimationClip::Event::describe(Schema<Event>& s) {
    s.field("time", &Event::time).field("op", &Event::op).field("type", &Event::type);
}
void AnimationClip::describe(Schema<AnimationClip>& s) {
    s.field("name", &AnimationClip::name).field("length", &AnimationClip::length);
    s.field("loop", &AnimationClip::loop).field("tracks", &AnimationClip::tracks);
    s.field("events", &AnimationClip::events);
}

// Returns the first problem as a path into the document with a message, or an empty string for a
// valid clip.
std::string AnimationClip::validate() const {
    // Written as a negation so that NaN is rejected too.
    if (!(length > 0)) return "/length: expected a positive number of seconds";
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Track& t = tracks[i];
        std::string at = "/tracks/" + std::to_string(i);
        if (t.property != "position" && t.property != "rotation" && t.property != "scale")
            return at + "/property: expected one of position, rotation, scale, got \"" + t.property + "\"";
        if (t.keys.empty()) return at + "/keys: expected at least one key";
        // Equal times are allowed and make a step: sampled exactly there, the later key wins.
        for (std::size_t k = 1; k < t.keys.size(); ++k)
            if (t.keys[k].time < t.keys[k - 1].time)
                return at + "/keys/" + std::to_string(k) + "/time: keys must be in time order";
    }
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i].op.empty()) return "/events/" + std::to_string(i) + "/op: expected an operation name";
    return {};
}

Result<AnimationClip> AnimationClip::fromJson(const Json& j) {
    AnimationClip c;
    ValueContext ctx;
    if (auto e = Codec<AnimationClip>::write(c, j, ctx); !e.empty()) return Result<AnimationClip>::failure(e);
    if (auto e = c.validate(); !e.empty()) return Result<AnimationClip>::failure(e);
    return Result<AnimationClip>(std::move(c));
}

// Any other name falls through to Position; validate rejects such names beforehand.
AnimationClip::Property AnimationClip::propertyOf(const Track& t) {
    if (t.property == "rotation") return Property::Rotation;
    if (t.property == "scale") return Property::Scale;
    return Property::Position;
}

Vec3 AnimationClip::valueAt(const Track& t, float seconds) {
    if (t.keys.empty()) return {};
    // Holds the end values outside the keyed range. These two returns also ensure that the search
    // below finds a key after the first, so stepping back one is valid.
    if (seconds <= t.keys.front().time) return t.keys.front().value;
    if (seconds >= t.keys.back().time) return t.keys.back().value;
    auto hi = std::upper_bound(t.keys.begin(), t.keys.end(), seconds, [](float s, const Key& k) { return s < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    // For example, keys at 0 and 2 seconds sampled at 0.5 give 0.25, so values 0 and 8 blend to 2.
    float f = span > 0 ? (seconds - lo->time) / span : 1.f;
    // Rotation keys are Euler angles; they are blended as quaternions and returned as Euler
    // angles, which apply converts once more.
    if (propertyOf(t) == Property::Rotation)
        return M::slerp(Quat::euler(lo->value), Quat::euler(hi->value), f).eulerAngles();
    return M::lerp(lo->value, hi->value, f);
}

// Blends from the target's current pose towards the clip, so when several clips are applied in
// turn their order matters. A position of 4 with a clip value of 10 and weight 0.25 becomes 5.5.
void AnimationClip::apply(Transform& root, float seconds, float weight) const {
    weight = M::clamp01(weight);
    if (weight <= 0) return;
    for (const Track& t : tracks) {
        Transform* target = t.path.empty() ? &root : root.find(t.path);
        // A path that finds nothing is skipped, so the other tracks still apply.
        if (!target || t.keys.empty()) continue;
        Vec3 v = valueAt(t, seconds);
        switch (propertyOf(t)) {
            case Property::Position: target->setLocalPosition(M::lerp(target->localPosition(), v, weight)); break;
            case Property::Rotation:
                target->setLocalRotation(M::slerp(target->localRotation(), Quat::euler(v), weight));
                break;
            case Property::Scale: target->setLocalScale(M::lerp(target->localScale(), v, weight)); break;
        }
    }
}

void AnimationClip::fireEvents(Component& owner, float from, float to) const {
    if (events.empty() || to <= from) return;
    SceneObject& obj = owner.object();
    for (const Event& e : events) {
        // The step excludes its start and includes its end, so an event at 1.0 fires in the step
        // 0.9 to 1.0 and not again in 1.0 to 1.1. A negative from marks the start of play and lets
        // an event at 0 fire.
        bool due = from < 0 ? (e.time >= 0 && e.time <= to) : (e.time > from && e.time <= to);
        if (!due) continue;
        World::current().guard(&owner, "animation event " + e.op, [&] {
            // Only the first live component that matches the type, if one is given, and has the
            // operation is called; with no match, the throw below reports it.
            for (auto& c : obj.components()) {
                if (c->destroyed()) continue;
                const TypeInfo* t = Reflection::typeOf(*c);
                if (!t || (!e.type.empty() && t->name != e.type)) continue;
                const OpInfo* op = t->op(e.op);
                if (!op) continue;
                ValueContext ctx = worldContext(World::current());
                if (auto err = Reflection::call(*t, c.get(), *op, nullptr, ctx); !err.empty()) throw Fault(err);
                return;
            }
            throw Fault("animation event: no component on " + obj.path() + " has an operation \"" + e.op + "\"");
        });
    }
}

}  // namespace plat
