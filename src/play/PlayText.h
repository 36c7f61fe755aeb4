#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/ui/Text.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// Types `_string` into its label at its first frame, then shows the "got it" control.
class PlayText : public plat::Behaviour {
public:
    plat::Ref<plat::Text> objectiveText;
    std::string _string;
    plat::Ref<plat::SceneObject> gotItButton;

    void PlayTextFun(std::string newText);

    static void describe(plat::Schema<PlayText>& s);
    std::string typeName() const override { return "PlayText"; }

protected:
    void onStart() override;
};

}  // namespace game
