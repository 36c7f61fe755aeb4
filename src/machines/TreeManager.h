#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/reflect/Reflection.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace game {

// The level's trees; ActiveNext shows Trees[count]. Nothing advances count:
// the scene decides which trees show.
class TreeManager : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<TreeManager>> instance;

    int count = 0;
    int totlaCount = 0;
    plat::List<plat::Ref<plat::SceneObject>> Trees;

    void ActiveNext() { Trees[count]->setActive(true); }

    static void describe(plat::Schema<TreeManager>& s);
    std::string typeName() const override { return "TreeManager"; }

protected:
    void onCreate() override { instance = plat::Keep<TreeManager>(*this); }
};

}  // namespace game
