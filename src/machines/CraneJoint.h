#pragma once

namespace plat {
class Transform;
}

namespace game {

// The joint moves the crane components share. Angles are signed degrees (a
// reading a in [0, 360) counts as a - 360 above 180); a move adds `step` to
// the joint's current angle, clamps the sum into [lo, hi] and writes the
// joint's local rotation with the two other Euler components at 0 — so a
// joint found beyond its limits snaps to the nearest one on its first move.
class CraneJoint {
public:
    // About the local x axis; returns the pitch written.
    static float pitch(plat::Transform& joint, float step, float lo, float hi);
    // About the local vertical axis; returns the yaw written.
    static float yaw(plat::Transform& joint, float step, float lo, float hi);
    // The vehicle camera rig shows the machine turned by `degrees` about the
    // vertical (its extra yaw, switched on); nothing when no rig is live.
    static void turnCameraRig(float degrees);
};

}  // namespace game
