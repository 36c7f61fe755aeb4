#include "play/CharacterHandler.h"

#include "platform/core/Log.h"
#include "platform/packages/CameraShake.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"
#include "platform/world/World.h"
#include "play/GamePlayScript.h"
#include "store/Selection.h"

namespace game {
using namespace plat;

namespace {
// Points a followed-transform field ("target") of a package component at `t`:
// the orbit camera on `on`, or the scene's minimap. Quiet while the package
// is not registered.
void follow(SceneObject* on, std::string_view type, Transform& t) {
    const TypeInfo* info = Reflection::find(type);
    World* w = World::currentOrNull();
    if (!info || !w) return;
    Object* c = on ? detail::findComponent(*on, type, {}) : Reflection::firstLive(*w, *info);
    if (!c || !info->field("target")) return;
    Status s = Reflection::writeField(*c, "target", detail::refJson(&t.object()), worldContext(*w));
    if (!s) log("CharacterHandler: " + info->name + ".target: " + s.error());
}
}  // namespace

void CharacterHandler::onCreate() {
    int a = Settings::getInt("SelectedCharacter");
    if (*Selection::IsSuperHero) a = a + 1;
    playerNum = a;
    player = Ref<SceneObject>(instantiate(Characters[a]));
    // The templates are the hero panel's models, kept switched off there.
    player->setActive(true);

    Transform& followed = makeChild ? parent.get() : player->transform();
    if (makeChild) {
        player->transform().setParent(&parent.get());
        player->transform().setLocalPosition({0, 0, 0});
        player->transform().setLocalRotation(Quat::identity());
    }
    if (OrbitCamBasic) OrbitCamBasic->setActive(true);
    follow(OrbitCamBasic.tryGet(), "OrbitCamera", followed);
    follow(nullptr, "Minimap", followed);
    parent->object().setActive(true);
}

void CharacterHandler::onStart() {
    GamePlayScript& gp = **GamePlayScript::instance;
    gp.CarControls->setActive(false);
    gp.CarCam->setActive(false);
    // The level's shakes go to the hero's camera once the vehicle camera is off.
    if (OrbitCamBasic)
        if (auto* shake = OrbitCamBasic->getInChildren<CameraShake>(true)) gp.CamShake = Ref<CameraShake>(*shake);
}

void CharacterHandler::describe(Schema<CharacterHandler>& s) {
    s.field("Characters", &CharacterHandler::Characters);
    s.field("OrbitCamBasic", &CharacterHandler::OrbitCamBasic);
    s.field("makeChild", &CharacterHandler::makeChild);
    s.field("parent", &CharacterHandler::parent);
    s.field("player", &CharacterHandler::player);
    s.field("playerNum", &CharacterHandler::playerNum);
}
GB_COMPONENT(CharacterHandler);

}  // namespace game
