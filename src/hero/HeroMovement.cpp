/*
 * Runs a cycle of three flags: MoveToPatchPos draws the patch to the hero, MoveToFinal walks it to
 * its place, and MoveToStart brings the hero back, which sets MoveToPatchPos again. nextNode
 * selects the current patch and place, and only release() advances it. speed drives every phase
 * and is changed by taps, the video reward and the decay at the end of each update.
 */
#include "hero/HeroMovement.h"

#include "hero/Move.h"
#include "platform/math/Mathf.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "play/Describe.h"
#include "play/GamePlayScript.h"

namespace game {
using namespace plat;

namespace {
constexpr float kReleaseDistance = 4.f;  // units from the patch's place
constexpr float kHomeDistance = 1.f;     // units from StartPosition
constexpr float kCarryWeight = 0.7f;
constexpr float kRestSpeed = 5.f;  // the speed decays down to this
constexpr float kVideoSpeed = 15.f;
}  // namespace

void HeroMovement::onCreate() {
    instance = Keep<HeroMovement>(*this);
    // The speed video is first offered 20 seconds after creation.
    callLater(&HeroMovement::ActiveVideoBtn, 20.f, "ActiveVideoBtn");
}

void HeroMovement::onStart() {
    GamePlayScript& gp = **GamePlayScript::instance;
    gp.CarControls->setActive(false);
    TapBtn->setActive(true);
    startRoutine(gp.ActiveTapHand(), "ActiveTapHand");

    nextNode = 0;
    MoveToPatchPos = true;
    // An anim that is already set is kept. The search may find none, which is why carryWeight
    // tests it.
    if (!anim) anim = Ref<AnimationController>(object().getInChildren<AnimationController>(true));

    // Patches and places are paired by child index. They are copied into lists because carrying
    // changes a patch's parent, and the original child indexes would shift.
    childCount = AllBuildingPatches->transform().childCount();
    BuildingPatches.clear();
    childPositions.clear();
    for (int i = 0; i < childCount; ++i) {
        BuildingPatches.push_back(Ref<SceneObject>(AllBuildingPatches->transform().child(i).object()));
        childPositions.push_back(Ref<SceneObject>(AllBuildingPositions->transform().child(i).object()));
    }
    carryWeight(kCarryWeight);
}

void HeroMovement::carryWeight(float w) {
    if (anim) anim->setLayerWeight(1, w);
}

void HeroMovement::onUpdate() {
    // Also protects the indexing below, since both lists are empty then.
    if (childCount == 0) return;  // nothing to build: the hero stands idle
    float dt = Time::delta();
    Transform& hero = transform();

    if (MoveToFinal) {
        Transform& place = childPositions[nextNode]->transform();
        // A fixed pace rather than easing: at speed 5 and 0.02 s the hero moves 0.1 units, and
        // never past the place.
        hero.setPosition(M::moveTowards(hero.position(), place.position(), speed * dt));
        Vec3 e = hero.eulerAngles();
        // Only the heading follows the place; pitch and roll stay the hero's own. At speed 5 and
        // 0.02 s the turn closes 10 percent of the remaining angle.
        hero.setEulerAngles({e.x, M::lerpAngle(e.y, place.eulerAngles().y, dt * speed), e.z});
        if (Vec3::distance(hero.position(), place.position()) < kReleaseDistance) release();
    } else if (MoveToStart) {
        Transform& home = StartPosition->transform();
        hero.setPosition(M::moveTowards(hero.position(), home.position(), speed * dt));
        hero.setRotation(M::rotateTowards(hero.rotation(), home.rotation(), speed * dt));
        // Only the distance decides the arrival, so the turn may still be unfinished when the next
        // pick-up begins.
        if (Vec3::distance(hero.position(), home.position()) < kHomeDistance) {
            MoveToStart = false;
            MoveToPatchPos = true;
            carryWeight(kCarryWeight);
        }
    }

    // A separate test rather than another else, so the pick-up starts in the same frame in which
    // the hero gets home.
    if (MoveToPatchPos) {
        Transform& patch = BuildingPatches[nextNode]->transform();
        Transform& anchor = PatchTargetPos->transform();
        // speed is added whole to the per-frame step: at speed 5 and 0.02 s the patch may move 5.1
        // units, and the rotation limit below is 6.6.
        patch.setPosition(M::moveTowards(patch.position(), anchor.position(), dt * 5 + speed));
        patch.setRotation(M::rotateTowards(patch.rotation(), anchor.rotation(), dt * 80 + speed));
        // Matching rotation alone ends the pick-up. The patch then becomes a child of the anchor
        // and so moves with the hero, and walking starts in the next frame.
        if (patch.rotation() == anchor.rotation()) {
            MoveToPatchPos = false;
            patch.setParent(&anchor);
            MoveToFinal = true;
        }
    }

    // Runs in all phases. A speed tapped up to 10 is back at 5 after about 5 seconds.
    if (speed > kRestSpeed && !IsDoubleSpeed) speed -= dt;
}

void HeroMovement::release() {
    SceneObject& patch = *BuildingPatches[nextNode];
    // Detached before the handover, so that the hero's further movement no longer drags the patch
    // while its Move takes it the rest of the way.
    patch.transform().setParent(nullptr);
    patch.require<Move>().handTo(*childPositions[nextNode]);
    carryWeight(0);
    MoveToFinal = false;
    // nextNode changes only after the patch and its place have been used. After the last patch all
    // three phase flags are false, so the hero stands still.
    if (nextNode < childCount - 1) {
        nextNode += 1;
        MoveToStart = true;
    } else {
        MoveToStart = false;
        (*GamePlayScript::instance)->ShowGameComplete();
    }
}

void HeroMovement::SpeedUp() {
    // Tested before adding, so with the defaults 9.5 becomes 10.5. After the video reward the
    // speed of 15 is already above the default limit and taps add nothing.
    if (speed < MaxSpeed) speed += IncreaseSpeed;
}

void HeroMovement::SuccessReward() {
    speed = kVideoSpeed;
    IsDoubleSpeed = true;
    TapBtn->setActive(false);
    WatchVideoSpeedBtn->setActive(false);
    Effect->setActive(true);
}

void HeroMovement::ActiveVideoBtn() { WatchVideoSpeedBtn->setActive(true); }

void HeroMovement::HideEffect() { Effect->setActive(true); }

void HeroMovement::describe(Schema<HeroMovement>& s) {
    GB_STATIC(s, instance);
    GB_FIELD(s, AllBuildingPositions);
    GB_FIELD(s, AllBuildingPatches);
    GB_FIELD(s, BuildingPatches);
    GB_FIELD(s, childPositions);
    GB_FIELD(s, TapBtn);
    GB_FIELD(s, WatchVideoSpeedBtn);
    GB_FIELD(s, PatchTargetPos);
    GB_FIELD(s, StartPosition);
    GB_FIELD(s, speed);
    GB_FIELD(s, MaxSpeed);
    GB_FIELD(s, IncreaseSpeed);
    GB_FIELD(s, anim);
    GB_FIELD(s, childCount);
    GB_FIELD(s, nextNode);
    GB_FIELD(s, MoveToFinal);
    GB_FIELD(s, MoveToStart);
    GB_FIELD(s, MoveToPatchPos);
    GB_FIELD(s, IsDoubleSpeed);
    GB_FIELD(s, Effect);
    GB_OP(s, SpeedUp);
    GB_OP(s, SuccessReward);
    GB_OP(s, ActiveVideoBtn);
    GB_OP(s, HideEffect);
}
GB_COMPONENT(HeroMovement);

}  // namespace game
