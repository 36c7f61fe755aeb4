#pragma once
#include <string>

#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Diagnostics: every frame, each touch over an interface element logs the
// event system's name and then "UI".
class ButtonSoundScript : public plat::Behaviour {
public:
    static void describe(plat::Schema<ButtonSoundScript>& s);

    static constexpr const char* kEventSystemName = "EventSystem";

    std::string typeName() const override { return "ButtonSoundScript"; }

protected:
    void onUpdate() override;
};

}  // namespace game
