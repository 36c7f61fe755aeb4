#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/data/Template.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace game {

// A level-layout helper: Createbox() lays `height` rows of `width` copies of
// `box`, xPos apart along x and yPos apart along z from this object's local
// position, then names the boxes by index and puts them under this object.
// The running offsets are not reset, so a second Createbox() goes on beyond
// the first grid; Deletebox() removes the boxes at once and resets them.
class CreateBoxes : public plat::Behaviour {
public:
    plat::Template box;
    int height = 0;
    int width = 0;
    float xPos = 1, yPos = 1;
    float xDist = 0, yDist = 0;
    plat::List<plat::Ref<plat::SceneObject>> boxes;

    void Createbox();
    void Deletebox();

    static void describe(plat::Schema<CreateBoxes>& s);
    std::string typeName() const override { return "CreateBoxes"; }
};

}  // namespace game
