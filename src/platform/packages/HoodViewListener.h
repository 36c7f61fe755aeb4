#pragma once

namespace plat {

// Implemented by a component on a hood-camera anchor. When the vehicle camera
// rig switches into its hood view, after it has parented the camera under the
// anchor, zeroed the camera's local pose and applied the hood field of view,
// it calls fixShake() on every listener there, then checkIfOrbit().
class HoodViewListener {
public:
    virtual ~HoodViewListener() = default;
    virtual void fixShake() = 0;
    virtual void checkIfOrbit() = 0;
};

}  // namespace plat
