#pragma once
#include <string>

#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Applies the pointer's visibility and lock every frame, so whatever else
// changed them is put back while this component runs.
class CursorAdministration : public plat::Behaviour {
public:
    static void describe(plat::Schema<CursorAdministration>& s);

    bool Visibility = true;
    bool Locked = false;  // held at the window centre

    std::string typeName() const override { return "CursorAdministration"; }

protected:
    void onUpdate() override;
};

}  // namespace game
