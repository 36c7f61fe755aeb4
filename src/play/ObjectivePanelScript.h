#pragma once
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/world/Behaviour.h"
#include "play/objectives.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// The level's objective dialog: types the objective text of the current mode
// and level, enables the confirm control when the text is in, and raises
// OnObjectiveActive when the player confirms. One per level scene.
class ObjectivePanelScript : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<ObjectivePanelScript>> instance;
    // Raised on each confirmation; no stored state, so a listener added later is not called.
    static inline plat::ProcessStatic<plat::Event<>> OnObjectiveActive;

    plat::Ref<plat::SceneObject> objectiveDial;
    plat::Ref<plat::Text> ObjectiveText;
    plat::Ref<plat::Button> OkBtn;
    objectives _objectives;
    objectives classicObjectives;  // one table: the classic list's 30 descriptions
    int curentLevel = 0;
    std::string story;

    void OkClicked();
    void showObjectForNextLevel(std::string str);
    // A level's second stage begins: show the dialog with the stage's text.
    void ShowObjectiveText(int no);
    void ShowObjectiveTextSecond(int no);

    static void describe(plat::Schema<ObjectivePanelScript>& s);
    std::string typeName() const override { return "ObjectivePanelScript"; }

protected:
    void onCreate() override;
    void onStart() override;

private:
    // Clears the label, locks the confirm control and types `story`.
    void startTyping();
    void showStage(int no);
};

}  // namespace game
