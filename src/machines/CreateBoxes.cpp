/*
 * Createbox appends new instances to boxes and then names and parents the whole list; Deletebox
 * uses the same list to find what to destroy.
 */
#include "machines/CreateBoxes.h"

#include "platform/world/World.h"

namespace game {
using namespace plat;

void CreateBoxes::Createbox() {
    Vec3 origin = transform().localPosition();
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            // With width 3, height 2, xPos 2 and yPos 5, the first row lies at x offsets 0, 2 and
            // 4 with z offset 0, the second at z offset 5, and yDist ends at 10.
            Vec3 at{origin.x + xDist, origin.y, origin.z + yDist};
            boxes.push_back(Ref<SceneObject>(instantiate(box, at, Quat::identity())));
            xDist += xPos;
        }
        xDist = 0;
        yDist += yPos;
    }
    for (int i = 0; i < boxes.size(); ++i) {
        SceneObject& b = *boxes[i];
        b.name = std::to_string(i);
        b.transform().setParent(&transform());
    }
}

void CreateBoxes::Deletebox() {
    // A box that is already gone gives null here and is skipped.
    for (int i = 0; i < boxes.size(); ++i)
        if (SceneObject* b = boxes[i].tryGet()) World::current().destroyImmediate(*b);
    boxes.clear();
    xDist = 0;
    yDist = 0;
}

void CreateBoxes::describe(Schema<CreateBoxes>& s) {
    s.field("box", &CreateBoxes::box);
    s.field("height", &CreateBoxes::height);
    s.field("width", &CreateBoxes::width);
    s.field("xPos", &CreateBoxes::xPos);
    s.field("yPos", &CreateBoxes::yPos);
    s.field("xDist", &CreateBoxes::xDist);
    s.field("yDist", &CreateBoxes::yDist);
    s.field("boxes", &CreateBoxes::boxes);
    s.op("Createbox", &CreateBoxes::Createbox);
    s.op("Deletebox", &CreateBoxes::Deletebox);
}
GB_COMPONENT(CreateBoxes);

}  // namespace game
