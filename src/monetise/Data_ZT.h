#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}

namespace game {

// Reward dispatch: the kind stored in AdType is paid by its handler when a
// rewarded video is reported as earned. Handlers are reached by class and
// operation name on the class's live static instance, so the screens that own
// them need not be linked in or loaded; a missing owner is logged and pays
// nothing. Lives on a persistent object of the first scene.
class Data_ZT : public plat::Behaviour {
public:
    // Pending reward kind; every video request writes it, a dispatch never clears it.
    static inline plat::ProcessStatic<int> AdType{0};
    // A rewarded video was watched to the end: pay the reward of AdType.
    static void RewardedAdWatched();

    // One step of a kind's handler: OWNER.OP(arg) on OWNER's live instance
    // (or a static operation). A kind may have several steps, run in order.
    struct RewardHandler {
        int kind = 0;
        std::string owner;
        std::string op;
        std::optional<int> arg;
        bool operator==(const RewardHandler&) const = default;
    };
    // The game's table, kinds 2 to 20.
    static const std::vector<RewardHandler>& defaultHandlers();
    // The table in use (tests swap in stand-ins; each test starts from the default).
    static const std::vector<RewardHandler>& handlers();
    static void setHandlers(std::vector<RewardHandler> table);

    static void describe(plat::Schema<Data_ZT>& s);
    std::string typeName() const override { return "Data_ZT"; }

protected:
    void onStart() override;

private:
    static inline plat::ProcessStatic<std::vector<RewardHandler>> table_{defaultHandlers()};
};

}  // namespace game
