#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationIK.h"
#include "platform/world/Behaviour.h"

namespace plat {

// A small state machine over clips, evaluated in the world's animation phase.
//
// Data (scene file): `clips` (inline clips), `states` (a name, the clip it
// plays, a speed, a layer), `layers` (a name, a weight, the state it starts
// in), `parameters` (bool or trigger) and `transitions` (from a state or "*"
// to a state when a parameter has a value; triggers are consumed when they
// fire a transition; the new state cross-fades in over `duration` seconds).
//
// Each layer plays one state (advancing by frame time x speed, looping when
// its clip loops, else holding at the end) and poses the children of this
// object; a higher layer blends over the lower ones by its weight. scrub()
// shows the current state at a normalised time and holds it there for that
// frame. A disabled controller, or one on an inactive object, leaves poses
// alone and does not advance.
class AnimationController : public Behaviour {
public:
    struct State {
        std::string name;
        std::string clip;  // name of one of `clips`
        float speed = 1;
        int layer = 0;
        static void describe(Schema<State>& s);
    };
    struct Layer {
        std::string name;
        float weight = 1;
        std::string defaultState;  // "" = the first state of the layer
        static void describe(Schema<Layer>& s);
    };
    struct Parameter {
        std::string name;
        std::string kind = "bool";  // "bool" or "trigger"
        bool value = false;
        static void describe(Schema<Parameter>& s);
    };
    struct Transition {
        std::string from = "*";
        std::string to;
        std::string parameter;
        bool value = true;
        float duration = 0;  // cross-fade seconds
        static void describe(Schema<Transition>& s);
    };

    std::vector<AnimationClip> clips;
    std::vector<State> states;
    std::vector<Layer> layers;
    std::vector<Parameter> parameters;
    std::vector<Transition> transitions;

    // --- parameters (unknown names are a Fault) ---
    void setBool(std::string_view name, bool v);
    bool getBool(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);

    // --- states ---
    // Switches a layer to a state at a normalised time (0 = start).
    void play(std::string_view state, int layer = 0, float normalizedTime = 0);
    // Blends from the layer's state into `state` over `seconds`.
    void crossFade(std::string_view state, float seconds, int layer = 0);
    // Shows the current state of `layer` at normalised time t (clamped to [0, 1]).
    void scrub(int layer, float t);
    std::string currentState(int layer = 0) const;
    float normalizedTime(int layer = 0) const;
    bool inTransition(int layer = 0) const;
    void setLayerWeight(int layer, float w);
    float layerWeight(int layer) const;
    int layerCount() const;
    // Index of the layer called `name`, or -1 when there is none.
    int layerIndex(std::string_view name) const;

    // By-name forms for bindings, clip events and play scripts.
    void playState(std::string state) { play(state); }
    int layerIndexOf(std::string name) const { return layerIndex(name); }
    void fireTrigger(std::string name) { setTrigger(name); }
    bool isOn() const { return enabled(); }
    void setOn(bool on) { setEnabled(on); }

    // One evaluation step (the animation subsystem calls it once per frame).
    void evaluate(float dt);

    // --- inverse kinematics ---
    // After the layers have posed the figure, the IK pass calls onAnimatorIK(0)
    // on the behaviours of this object, then moves each arm whose goal has a
    // weight so that its hand reaches the goal, and turns the head to the
    // look-at point. Goals keep their values until set again.
    IKArm leftArm, rightArm;  // child paths; unset arms are left alone
    std::string head;         // child path of the head; "" = no look-at
    void setIKPosition(AvatarIKGoal g, Vec3 p) { goal(g).position = p; }
    void setIKRotation(AvatarIKGoal g, Quat q) { goal(g).rotation = q; }
    void setIKPositionWeight(AvatarIKGoal g, float w);
    void setIKRotationWeight(AvatarIKGoal g, float w);
    const IKGoal& ikGoal(AvatarIKGoal g) const { return goals_[g == AvatarIKGoal::LeftHand ? 0 : 1]; }
    void setLookAtPosition(Vec3 p) { lookAt_ = p; }
    void setLookAtWeight(float w);
    Vec3 lookAtPosition() const { return lookAt_; }
    float lookAtWeight() const { return lookAtWeight_; }

    static void describe(Schema<AnimationController>& s);
    std::string typeName() const override { return "AnimationController"; }

protected:
    void onCreate() override;

private:
    struct Run {
        int state = -1;
        float time = 0;  // seconds into the state's clip
        int fromState = -1;
        float fromTime = 0;
        float fade = 0, fadeLength = 0;
        bool held = false;  // scrubbed this frame
        bool begun = false;
    };
    void prepare();
    int stateIndex(std::string_view name, int layer) const;
    const AnimationClip* clipOf(int state) const;
    Parameter& param(std::string_view name);
    const Parameter& param(std::string_view name) const;
    Run& run(int layer);
    const Run& run(int layer) const;
    void switchTo(Run& r, int state, float seconds, float fade);
    float advance(int state, float t, float dt, float* before) const;

    std::vector<Run> runs_;
    bool prepared_ = false;

    IKGoal& goal(AvatarIKGoal g) { return goals_[g == AvatarIKGoal::LeftHand ? 0 : 1]; }
    void applyIK();
    void solveArm(const IKArm& arm, const IKGoal& g);
    IKGoal goals_[2];
    Vec3 lookAt_{};
    float lookAtWeight_ = 0;
};

}  // namespace plat
