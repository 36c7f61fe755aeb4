#pragma once

namespace plat {
class SceneObject;
}  // namespace plat

namespace game {

// What breaking does to one piece of a rock, building or temple: the piece
// loses its tag and its body turns dynamic with no constraints, so it falls
// (a piece without a body gets one).
void loosenPiece(plat::SceneObject& piece);

// Switches off the colliders on the object itself (not on its pieces).
void disableOwnColliders(plat::SceneObject& o);

}  // namespace game
