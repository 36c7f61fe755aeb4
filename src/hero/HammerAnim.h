#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/ui/Text.h"
#include "platform/world/Behaviour.h"
#include "platform/world/SceneObject.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// The player's hammer in the temple level. The swing clip's events switch
// IsHit on and off (only then does the head knock pieces off); DestroyCount
// counts broken temples from 0 at the first frame, shown in `count`.
class HammerAnim : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<HammerAnim>> instance;
    static inline plat::ProcessStatic<bool> IsHit{false};
    static inline plat::ProcessStatic<int> DestroyCount{0};
    plat::Ref<plat::SceneObject> TempleAreaPanel;
    plat::Ref<plat::Text> count;

    void HitTrue() { IsHit = true; }
    void HitFalse() { IsHit = false; }
    void UpdateCount();

    static void describe(plat::Schema<HammerAnim>& s);
    std::string typeName() const override { return "HammerAnim"; }

protected:
    void onCreate() override;
    void onStart() override;
};

}  // namespace game
