#pragma once
#include <string>

#include "platform/anim/AnimationController.h"
#include "platform/core/Handle.h"
#include "platform/time/Routine.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// The greeting that opens a hero level: the worker walks to the meeting
// point at 1 unit per second while the camera moves towards CamTarget; there
// worker and character greet ("salam") and the camera turns to its framing
// point (CamTrans), where the panel shows. Continue (ActiveNext) plays the
// second greeting, blanks the screen and switches the level proper on with
// its objective 4 seconds later.
class WorkerScript : public plat::Behaviour {
public:
    plat::Ref<plat::SceneObject> target, CamTarget;
    bool moveToPos = true;
    plat::Ref<plat::AnimationController> W_Anim, C_Anim;
    plat::Ref<plat::SceneObject> Panel, CamTrans, Cam;
    float speed = 2;  // camera units per second while the worker walks
    plat::Ref<plat::SceneObject> EmptyPanel, AeroplaneData, NewLevel, Mans;

    void ActiveNext();

    static void describe(plat::Schema<WorkerScript>& s);
    std::string typeName() const override { return "WorkerScript"; }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    plat::Routine<> switchOver();
};

}  // namespace game
