#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/data/Template.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Transform.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Puts the chosen hero in a hero level. When created it clones
// Characters[a], a = stored "SelectedCharacter" (+ 1 for a superhero; index
// 0 is the plain hero), optionally under `parent` at local pose zero; the
// orbit camera and the minimap follow `parent` (with makeChild) or the
// player. The clone and the orbit camera are switched on (the templates are
// the hero panel's models, kept off there). At its first frame it hides the
// vehicle controls and camera, and the level's camera shakes (CamShake) go to
// the orbit camera's shake receiver when it has one.
// An index beyond Characters is a fault: the list must cover every hero.
class CharacterHandler : public plat::Behaviour {
public:
    plat::List<plat::Template> Characters;
    plat::Ref<plat::SceneObject> OrbitCamBasic;  // the third-person orbit camera
    bool makeChild = false;
    plat::Ref<plat::Transform> parent;
    plat::Ref<plat::SceneObject> player;  // the clone
    int playerNum = 0;

    static void describe(plat::Schema<CharacterHandler>& s);
    std::string typeName() const override { return "CharacterHandler"; }

protected:
    void onCreate() override;
    void onStart() override;
};

}  // namespace game
