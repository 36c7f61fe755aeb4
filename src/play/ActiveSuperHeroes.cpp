/*
 * Starting the component publishes it as the static instance and switches on the level
 * controller's video button. ActiveSuperHeroOnVideo then raises the flag that lets onUpdate carry
 * the heroes towards the target frame by frame; before that, an update returns at once.
 */
#include "play/ActiveSuperHeroes.h"

#include "monetise/OwnerCall.h"
#include "platform/math/Mathf.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/world/SceneObject.h"

namespace game {

void ActiveSuperHeroes::onStart() {
    instance = plat::Keep<ActiveSuperHeroes>(*this);
    // The level controller's hero-video control offers the fly-in.
    OwnerCall::requireObjectField("GamePlayScript", "VideoBtnForHero").setActive(true);
}

void ActiveSuperHeroes::onUpdate() {
    if (!moveHero) return;
    plat::Transform& t = SuperHeroes->transform();
    // Speed times the frame's delta keeps the pace independent of frame rate: speed 10 and a 0.02
    // s frame allow a step of 0.2. Both positions are local, so they match up when the two
    // transforms share a parent space.
    t.setLocalPosition(plat::M::moveTowards(t.localPosition(), target->localPosition(), speed * plat::Time::delta()));
}

void ActiveSuperHeroes::ActiveSuperHeroOnVideo() {
    moveHero = true;
    SuperHeroes->setActive(true);
}

void ActiveSuperHeroes::describe(plat::Schema<ActiveSuperHeroes>& s) {
    s.staticField("instance", &instance);
    s.field("SuperHeroes", &ActiveSuperHeroes::SuperHeroes);
    s.field("target", &ActiveSuperHeroes::target);
    s.field("speed", &ActiveSuperHeroes::speed);
    s.field("moveHero", &ActiveSuperHeroes::moveHero);
    s.op("ActiveSuperHeroOnVideo", &ActiveSuperHeroes::ActiveSuperHeroOnVideo);
}
GB_COMPONENT(ActiveSuperHeroes);

}  // namespace game
