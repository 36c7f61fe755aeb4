#pragma once

namespace plat {

class Component;
class Transform;

// The camera a rig moves: the one it was given, else its own object when that
// carries a Camera, else the main camera's; nullptr when there is none.
Transform* pickCamera(const Component& rig, Transform* chosen);

}  // namespace plat
