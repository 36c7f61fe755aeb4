/*
 * Runs the greeting from onUpdate and the change to the level from a timed routine. While
 * moveToPos is set, worker and camera each move to their own target; once the worker stands on
 * his, the flag is cleared and the camera goes to its framing point. ActiveNext starts switchOver,
 * which spaces its steps in seconds.
 */
#include "hero/WorkerScript.h"

#include "platform/math/Mathf.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "play/Describe.h"
#include "play/GamePlayScript.h"
#include "play/ObjectivePanelScript.h"

namespace game {
using namespace plat;

namespace {
constexpr float kWalk = 1.f;        // worker units per second
constexpr float kFrameMove = 3.f;   // camera units per second to its framing point
constexpr float kFrameTurn = 70.f;  // camera degrees per second
}  // namespace

void WorkerScript::onStart() { (*GamePlayScript::instance)->HideCarControls(); }

void WorkerScript::onUpdate() {
    float dt = Time::delta();
    Transform& worker = transform();
    Transform& cam = Cam->transform();
    if (moveToPos) {
        worker.setPosition(M::moveTowards(worker.position(), target->transform().position(), kWalk * dt));
        cam.setPosition(M::moveTowards(cam.position(), CamTarget->transform().position(), speed * dt));
    }
    // moveTowards ends on the target itself, so the exact comparison can succeed. While worker and
    // target stay put, this branch runs again in each later frame and carries the camera on.
    if (worker.position() == target->transform().position()) {
        // Without this the camera move of the walk would pull against the framing move below.
        moveToPos = false;
        W_Anim->setBool("salam", true);
        C_Anim->setBool("salam", true);
        Transform& frame = CamTrans->transform();
        cam.setPosition(M::moveTowards(cam.position(), frame.position(), kFrameMove * dt));
        cam.setRotation(M::rotateTowards(cam.rotation(), frame.rotation(), kFrameTurn * dt));
        // Only the position is tested: a camera 3 units and 140 degrees away shows the panel after
        // 1 s, while its turn takes 2 s.
        if (cam.position() == frame.position()) Panel->setActive(true);
    }
}

void WorkerScript::ActiveNext() { startRoutine(switchOver(), "switchOver"); }

Routine<> WorkerScript::switchOver() {
    W_Anim->setBool("salam1", true);
    C_Anim->setBool("salam1", true);
    co_await seconds(2.f);
    EmptyPanel->setActive(true);
    co_await seconds(1.f);
    // EmptyPanel has been up for a second by now and comes down a second later, in the same step
    // that swaps the level's objects.
    Cam->setActive(false);
    co_await seconds(1.f);
    EmptyPanel->setActive(false);
    AeroplaneData->setActive(false);
    NewLevel->setActive(true);
    Mans->setActive(false);
    (*ObjectivePanelScript::instance)->ShowObjectiveText(0);
}

void WorkerScript::describe(Schema<WorkerScript>& s) {
    GB_FIELD(s, target);
    GB_FIELD(s, CamTarget);
    GB_FIELD(s, moveToPos);
    GB_FIELD(s, W_Anim);
    GB_FIELD(s, C_Anim);
    GB_FIELD(s, Panel);
    GB_FIELD(s, CamTrans);
    GB_FIELD(s, Cam);
    GB_FIELD(s, speed);
    GB_FIELD(s, EmptyPanel);
    GB_FIELD(s, AeroplaneData);
    GB_FIELD(s, NewLevel);
    GB_FIELD(s, Mans);
    GB_OP(s, ActiveNext);
}
GB_COMPONENT(WorkerScript);

}  // namespace game
