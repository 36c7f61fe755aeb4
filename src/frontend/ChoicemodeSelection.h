#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// The mode panel and level grid of the selection screen. Its statics hand the
// chosen mode over to the level scene and outlive the screen.
class ChoicemodeSelection : public plat::Behaviour {
public:
    static void describe(plat::Schema<ChoicemodeSelection>& s);

    static inline plat::ProcessStatic<std::string> choiceModeName{"FirstMode"};
    static inline plat::ProcessStatic<bool> ischoicemode{false};
    static inline plat::ProcessStatic<int> modenum{0};
    // Stays readable after the screen is gone (totalLevelCount is read by the level).
    static inline plat::ProcessStatic<plat::Keep<ChoicemodeSelection>> instance;

    int totalLevelCount = 0;

    std::string typeName() const override { return "ChoicemodeSelection"; }
};

}  // namespace game
