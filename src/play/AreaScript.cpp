#include "play/AreaScript.h"

#include "platform/physics/Collider.h"
#include "platform/reflect/Reflection.h"
#include "play/Forward.h"
#include "play/GamePlayScript.h"
#include "play/Tags.h"

namespace game {
using namespace plat;

namespace {
// The carrying hand's component of the tree levels, when the body hangs in one.
Object* treePickedOn(Transform* t) {
    if (!t) return nullptr;
    return detail::findComponent(t->object(), "TreePicked", {});
}
}  // namespace

void AreaScript::onStart() {
    ObjectCount = 0;
    GamePlayScript& gp = **GamePlayScript::instance;
    gp.TotalCount = TotalObjectsCount;
    gp.TotalobjectsCounterText->text = "/ " + std::to_string(TotalObjectsCount);
    gp.CountObjectPanel->setActive(true);
}

void AreaScript::onTriggerEnter(Collider& other) {
    SceneObject& body = other.object();
    if (!body.compareTag(Tags::Object) && !body.compareTag(Tags::stones)) return;
    // The tree levels' hand lets go: its animation parameter "reverse" goes true.
    if (Object* picked = treePickedOn(body.transform().parent())) callOn(picked, "ReverseHand");
    body.transform().setParent(nullptr);
    body.setTag(Tags::Untagged);
    (*GamePlayScript::instance)->CheckCount();
}

void AreaScript::describe(Schema<AreaScript>& s) {
    s.field("TotalObjectsCount", &AreaScript::TotalObjectsCount);
    s.field("ObjectCount", &AreaScript::ObjectCount);
}
GB_COMPONENT(AreaScript);

}  // namespace game
