/*
 * Runs one state machine per layer over named clips and writes the resulting pose, then the IK
 * corrections, to the object's children. onCreate registers the controller with the world's
 * AnimationSystem, which calls evaluate once per frame. For each layer, lowest first, evaluate
 * takes at most one transition, advances the Run, fires clip events and applies the clips; applyIK
 * then works on the finished pose. play, crossFade and scrub only change a Run, so their effect
 * shows at the next evaluate. runs_ is parallel to layers and is built once by prepare, which
 * evaluate and run() call first.
 */
#include "platform/anim/AnimationController.h"

#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Fault.h"
#include "platform/math/Mathf.h"
#include "platform/world/SceneObject.h"
#include "platform/world/World.h"

namespace plat {

// The quoted names are the keys used in scene data, so renaming one breaks existing scenes even if
// the member keeps its name.
void AnimationController::State::describe(Schema<State>& s) {
    s.field("name", &State::name).field("clip", &State::clip).field("speed", &State::speed);
    s.field("layer", &State::layer);
}
void AnimationController::Layer::describe(Schema<Layer>& s) {
    s.field("name", &Layer::name).field("weight", &Layer::weight).field("defaultState", &Layer::defaultState);
}
void AnimationController::Parameter::describe(Schema<Parameter>& s) {
    s.field("name", &Parameter::name).field("kind", &Parameter::kind).field("value", &Parameter::value);
}
void AnimationController::Transition::describe(Schema<Transition>& s) {
    s.field("from", &Transition::from).field("to", &Transition::to).field("parameter", &Transition::parameter);
    s.field("value", &Transition::value).field("duration", &Transition::duration);
}

void AnimationController::onCreate() {
    AnimationSystem::of(World::current()).add(*this);
    // A bad clip is reported at creation with its index, /clips/1 for the second one, rather than
    // during playback.
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (auto e = clips[i].validate(); !e.empty())
            throw Fault("AnimationController on " + path() + ": /clips/" + std::to_string(i) + e);
}

// --- set-up ---

void AnimationController::prepare() {
    // The work is done once, so a state chosen by play() before the first evaluate is kept. Layers
    // added afterwards have no Run, and run() rejects their index.
    if (prepared_) return;
    prepared_ = true;
    // Without declared layers a single full-weight layer 0 is made, which is where states belong
    // by default.
    if (layers.empty()) layers.push_back(Layer{"Base", 1, ""});
    runs_.assign(layers.size(), Run{});
    for (std::size_t l = 0; l < layers.size(); ++l) {
        int s = layers[l].defaultState.empty() ? -1 : stateIndex(layers[l].defaultState, static_cast<int>(l));
        // An empty or unknown default falls back to the first state of the layer. A layer without
        // states keeps -1, and evaluate skips it.
        if (s < 0)
            for (std::size_t i = 0; i < states.size(); ++i)
                if (states[i].layer == static_cast<int>(l)) {
                    s = static_cast<int>(i);
                    break;
                }
        runs_[l].state = s;
    }
}

// Names are looked up per layer, so the same name in layers 0 and 1 gives two different indices.
// The first match wins; -1 means none.
int AnimationController::stateIndex(std::string_view name, int layer) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name && states[i].layer == layer) return static_cast<int>(i);
    return -1;
}

// Null covers both no state (-1) and a state whose clip name matches nothing, so callers must test
// for it. The pointer leads into `clips` and must not be kept across a change to that vector.
const AnimationClip* AnimationController::clipOf(int state) const {
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    for (auto& c : clips)
        if (c.name == states[static_cast<std::size_t>(state)].clip) return &c;
    return nullptr;
}

AnimationController::Parameter& AnimationController::param(std::string_view name) {
    for (auto& p : parameters)
        if (p.name == name) return p;
    throw Fault("AnimationController on " + path() + " has no parameter \"" + std::string(name) + "\"");
}
// The cast only shares the lookup; the non-const overload modifies nothing itself.
const AnimationController::Parameter& AnimationController::param(std::string_view name) const {
    return const_cast<AnimationController*>(this)->param(name);
}

// Throws for an index outside the layers, so the public methods pass their argument on unchecked.
AnimationController::Run& AnimationController::run(int layer) {
    prepare();
    if (layer < 0 || layer >= static_cast<int>(runs_.size()))
        throw IndexOutOfRange("AnimationController on " + path() + ": no layer " + std::to_string(layer));
    return runs_[static_cast<std::size_t>(layer)];
}
// Casts const away because the first access may have to build runs_.
const AnimationController::Run& AnimationController::run(int layer) const {
    return const_cast<AnimationController*>(this)->run(layer);
}

// --- parameters ---

void AnimationController::setBool(std::string_view name, bool v) { param(name).value = v; }
bool AnimationController::getBool(std::string_view name) const { return param(name).value; }
void AnimationController::setTrigger(std::string_view name) { param(name).value = true; }
void AnimationController::resetTrigger(std::string_view name) { param(name).value = false; }

// --- states ---

void AnimationController::switchTo(Run& r, int state, float seconds, float fade) {
    // Only one source state is kept: a cross-fade begun during another drops the older source and
    // starts from the state that was fading in. A zero fade, or no current state, cuts at once and
    // cancels a running fade.
    if (fade > 0 && r.state >= 0) {
        r.fromState = r.state;
        r.fromTime = r.time;
        r.fade = 0;
        r.fadeLength = fade;
    } else {
        r.fromState = -1;
    }
    r.state = state;
    r.time = seconds;
    // Makes the next evaluate start its event range at -1, so that an event at time 0 fires.
    r.begun = false;
}

void AnimationController::play(std::string_view state, int layer, float normalizedTime) {
    Run& r = run(layer);
    int s = stateIndex(state, layer);
    if (s < 0) throw Fault("AnimationController on " + path() + " has no state \"" + std::string(state) + "\"");
    const AnimationClip* c = clipOf(s);
    // Normalised time is scaled by the clip length: 0.25 of a 4 s clip starts at 1 s. A state
    // without a clip starts at 0.
    switchTo(r, s, c ? M::clamp01(normalizedTime) * c->length : 0, 0);
}

void AnimationController::crossFade(std::string_view state, float seconds, int layer) {
    Run& r = run(layer);
    int s = stateIndex(state, layer);
    if (s < 0) throw Fault("AnimationController on " + path() + " has no state \"" + std::string(state) + "\"");
    switchTo(r, s, 0, seconds);
}

void AnimationController::scrub(int layer, float t) {
    Run& r = run(layer);
    const AnimationClip* c = clipOf(r.state);
    if (!c) throw Fault("AnimationController on " + path() + ": layer " + std::to_string(layer) + " has no clip");
    r.time = M::clamp01(t) * c->length;
    // The next evaluate shows this time without advancing the state or firing its events, then
    // clears the flag, so holding a pose takes a scrub before each evaluate.
    r.held = true;
}

std::string AnimationController::currentState(int layer) const {
    const Run& r = run(layer);
    return r.state >= 0 ? states[static_cast<std::size_t>(r.state)].name : std::string();
}

float AnimationController::normalizedTime(int layer) const {
    const Run& r = run(layer);
    const AnimationClip* c = clipOf(r.state);
    return c && c->length > 0 ? r.time / c->length : 0;
}

bool AnimationController::inTransition(int layer) const { return run(layer).fromState >= 0; }

void AnimationController::setLayerWeight(int layer, float w) {
    // Called for its range check and for prepare(), which may create the layer that is indexed
    // next.
    run(layer);
    layers[static_cast<std::size_t>(layer)].weight = M::clamp01(w);
}
float AnimationController::layerWeight(int layer) const {
    run(layer);
    return layers[static_cast<std::size_t>(layer)].weight;
}
int AnimationController::layerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == name) return static_cast<int>(i);
    return -1;
}
int AnimationController::layerCount() const {
    const_cast<AnimationController*>(this)->prepare();
    return static_cast<int>(runs_.size());
}

// --- evaluation ---

// Seconds into `state` after `dt`; `before` gets the wrapped-from time when a loop wraps (else -2).
float AnimationController::advance(int state, float t, float dt, float* before) const {
    const AnimationClip* c = clipOf(state);
    *before = -2;
    if (!c) return t;
    float next = t + dt * states[static_cast<std::size_t>(state)].speed;
    if (c->loop && c->length > 0) {
        // With length 2, t = 1.9 and a step of 0.2, next is 2.1: `before` gets 1.9 and the result
        // is 0.1.
        if (next >= c->length || next < 0) {
            *before = t;
            next = M::repeat(next, c->length);
        }
        return next;
    }
    // A clip that does not loop holds at its end, or at 0 when the speed is negative.
    return M::clamp(next, 0.f, c->length);
}

void AnimationController::evaluate(float dt) {
    prepare();
    for (std::size_t l = 0; l < runs_.size(); ++l) {
        Run& r = runs_[l];
        if (r.state < 0) continue;
        // Transitions of this layer, in table order; the first that holds fires.
        for (auto& t : transitions) {
            int to = stateIndex(t.to, static_cast<int>(l));
            // Skipping the current state keeps a bool that stays true from restarting it every
            // frame. A target that has no state in this layer is no error; the row is passed over.
            if (to < 0 || to == r.state) continue;
            if (t.from != "*" && t.from != states[static_cast<std::size_t>(r.state)].name) continue;
            Parameter* p = nullptr;
            for (auto& q : parameters)
                if (q.name == t.parameter) p = &q;
            if (!p || p->value != t.value) continue;
            // The first layer to fire on a trigger consumes it, so higher layers, which come later
            // in the same pass, no longer see it set.
            if (p->kind == "trigger") p->value = false;
            switchTo(r, to, 0, t.duration);
            break;
        }
        const AnimationClip* clip = clipOf(r.state);
        if (!r.held && clip) {
            // -1 takes in events at time 0 on the first step. Later ranges exclude r.time itself,
            // which the step before already covered.
            float from = r.begun ? r.time : -1;
            float wrappedFrom = -2;
            r.time = advance(r.state, r.time, dt, &wrappedFrom);
            if (wrappedFrom > -2) {
                // A wrap is fired as two ranges: going from 1.9 to 0.1 in a 2 s clip covers (1.9,
                // 2] and then 0 to 0.1.
                clip->fireEvents(*this, from, clip->length);
                clip->fireEvents(*this, -1, r.time);
            } else {
                clip->fireEvents(*this, from, r.time);
            }
        }
        r.begun = true;
        r.held = false;
        float w = layers[l].weight;
        if (r.fromState >= 0) {
            float ignored;
            // The outgoing clip keeps moving during the fade but fires no events.
            r.fromTime = advance(r.fromState, r.fromTime, dt, &ignored);
            r.fade += dt;
            float k = r.fadeLength > 0 ? M::clamp01(r.fade / r.fadeLength) : 1.f;
            // The outgoing pose must go down first, because the incoming one blends over it. With
            // w = 1 and 0.1 s into a 0.4 s fade, k is 0.25, so a position is three quarters old
            // and one quarter new.
            if (const AnimationClip* fc = clipOf(r.fromState)) fc->apply(transform(), r.fromTime, w);
            if (clip) clip->apply(transform(), r.time, w * k);
            if (k >= 1) r.fromState = -1;
        } else if (clip) {
            clip->apply(transform(), r.time, w);
        }
    }
    applyIK();
}

// --- inverse kinematics ---

void AnimationController::setIKPositionWeight(AvatarIKGoal g, float w) { goal(g).positionWeight = M::clamp01(w); }
void AnimationController::setIKRotationWeight(AvatarIKGoal g, float w) { goal(g).rotationWeight = M::clamp01(w); }
void AnimationController::setLookAtWeight(float w) { lookAtWeight_ = M::clamp01(w); }

void AnimationController::applyIK() {
    World& world = World::current();
    auto components = object().components();  // a callback may add or remove components
    // Tested for each component in turn because an earlier callback may have destroyed or disabled
    // a later one. The callbacks run before the solves, so goals set in them move the arms in the
    // same frame.
    for (auto& c : components)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b != this && !b->destroyed() && b->isActiveAndEnabled())
            world.callAnimatorIK(*b, 0);
    solveArm(leftArm, goals_[0]);
    solveArm(rightArm, goals_[1]);
    // A head path that names no child is skipped, whereas such an arm path raises a Fault once its
    // goal has weight.
    if (!head.empty() && lookAtWeight_ > 0)
        if (Transform* h = transform().find(head)) lookAt(*h, lookAt_, lookAtWeight_);
}

void AnimationController::solveArm(const IKArm& arm, const IKGoal& g) {
    if (!arm.isSet() || (g.positionWeight <= 0 && g.rotationWeight <= 0)) return;
    Transform* upper = transform().find(arm.upper);
    Transform* lower = transform().find(arm.lower);
    Transform* hand = transform().find(arm.hand);
    if (!upper || !lower || !hand) throw Fault("AnimationController on " + path() + ": an arm path names no child");
    solveTwoBone(*upper, *lower, *hand, g.position, g.positionWeight);
    // Comes after the two-bone solve, since turning the upper and lower arm turns the hand as
    // well.
    if (g.rotationWeight > 0) hand->setRotation(M::slerp(hand->rotation(), g.rotation, g.rotationWeight));
}

}  // namespace plat
