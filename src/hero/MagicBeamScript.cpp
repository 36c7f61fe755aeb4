/*
 * Switches a beam on and off through Shoot. With parentTrans set, a ready-made object is just
 * shown or hidden; otherwise three parts are created from the prefabs, laid out by ShootBeamInDir
 * and destroyed on stop. A first ray from the muzzle finds the target, and a second one from the
 * hero's position fixes where the visible beam ends. Hitting a stone also starts its damage, which
 * stopping ends through the flag shared with StonesDestroy.
 */
#include "hero/MagicBeamScript.h"

#include "hero/StonesDestroy.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/world/World.h"
#include "play/Describe.h"

namespace game {
using namespace plat;

namespace {
constexpr float kMissLength = 100.f;  // units of a beam that hits nothing
}  // namespace

void MagicBeamScript::onCreate() { instance = Keep<MagicBeamScript>(*this); }

void MagicBeamScript::Shoot(bool status) {
    if (!status) {
        if (parentTrans) {
            parentTrans->object().setActive(false);
        } else {
            // Tests each part on its own, so one that is unset is passed over.
            for (auto* r : {&beamStart, &beamEnd, &beam})
                if (*r) destroy(**r);
        }
        // Cleared on both stop paths, whether the beam was hidden or destroyed.
        StonesDestroy::isHealthDown = false;
        return;
    }
    if (parentTrans) {
        parentTrans->object().setActive(true);
        return;
    }
    Vec3 muzzle = StartPoint->position();
    // currentBeam must be a valid index in all three prefab lists, as they are read in parallel.
    beamStart = Ref<SceneObject>(instantiate(beamStartPrefab[currentBeam], muzzle, Quat::identity()));
    beamEnd = Ref<SceneObject>(instantiate(beamEndPrefab[currentBeam], Vec3{}, Quat::identity()));
    beam = Ref<SceneObject>(instantiate(beamLineRendererPrefab[currentBeam], Vec3{}, Quat::identity()));
    // The renderer may sit below the prefab's root. It must be found before ShootBeamInDir, which
    // uses it at once.
    line = Ref<LineRenderer>(beam->getInChildren<LineRenderer>(true));

    RaycastHit hit;
    if (!Physics::raycast(muzzle, transform().forward(), &hit)) return;
    Vec3 hero = transform().position();
    // The aim is recomputed from the hero's position to the point the muzzle ray struck, so both
    // rays head for the same point.
    ShootBeamInDir(hero, hit.point - hero);
    SceneObject& struck = hit.collider->object();
    if (!struck.compareTag("stones")) return;
    // The rock script may be on a parent of the struck collider. Without one, the tag alone causes
    // no damage.
    if (auto* rock = struck.getInParent<StonesDestroy>()) {
        rock->updateHealthContinue(Ref<SceneObject>(struck));
        StonesDestroy::isHealthDown = true;
    }
}

// Needs line, beamStart and beamEnd to be set. It lays the beam once per call and does not follow
// later movement.
void MagicBeamScript::ShootBeamInDir(Vec3 start, Vec3 dir) {
    line->setPointCount(2);
    line->setPoint(0, start);
    beamStart->transform().setPosition(start);

    RaycastHit hit;
    // The end is pulled back from the surface along the ray: a hit 10 units away with an offset of
    // 1 ends the beam at 9.
    Vec3 end = Physics::raycast(start, dir, &hit) ? hit.point - dir.normalized() * beamEndOffset
                                                  : transform().position() + dir * kMissLength;
    beamEnd->transform().setPosition(end);
    line->setPoint(1, end);
    // Both ends are turned towards each other, which needs their final positions, so this comes
    // after they are placed.
    beamStart->transform().lookAt(end);
    beamEnd->transform().lookAt(start);

    Material& m = line->material();
    // Ties the texture repeat to the beam's length so that it does not stretch: 9 units with a
    // textureLengthScale of 3 give 3 repeats.
    m.setTextureScale({Vec3::distance(end, start) / textureLengthScale, 1});
    Vec2 off = m.textureOffset();
    // Moves the texture on from its present offset by one frame's share: at a scroll speed of 8
    // and 0.02 s, x drops by 0.16.
    m.setTextureOffset({off.x - Time::delta() * textureScrollSpeed, off.y});
}

// The slider values are only stored here and take effect the next time ShootBeamInDir runs.
void MagicBeamScript::UpdateEndOffset() { beamEndOffset = endOffSetSlider->value(); }
void MagicBeamScript::UpdateScrollSpeed() { textureScrollSpeed = scrollSpeedSlider->value(); }

void MagicBeamScript::describe(Schema<MagicBeamScript>& s) {
    GB_STATIC(s, instance);
    GB_FIELD(s, beamStartPrefab);
    GB_FIELD(s, beamEndPrefab);
    GB_FIELD(s, beamLineRendererPrefab);
    GB_FIELD(s, currentBeam);
    GB_FIELD(s, beamStart);
    GB_FIELD(s, beamEnd);
    GB_FIELD(s, beam);
    GB_FIELD(s, line);
    GB_FIELD(s, beamEndOffset);
    GB_FIELD(s, textureScrollSpeed);
    GB_FIELD(s, textureLengthScale);
    GB_FIELD(s, endOffSetSlider);
    GB_FIELD(s, scrollSpeedSlider);
    GB_FIELD(s, StartPoint);
    GB_FIELD(s, parentTrans);
    GB_OP(s, Shoot);
    GB_OP(s, UpdateEndOffset);
    GB_OP(s, UpdateScrollSpeed);
}
GB_COMPONENT(MagicBeamScript);

}  // namespace game
