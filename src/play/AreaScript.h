#pragma once
#include <string>

#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// A delivery area. At the first frame it sets the level's total to
// TotalObjectsCount and shows the counter "/ N". Each "Object" or "stones"
// body that enters is let go (made a root object, a carried tree's hand
// told to reverse), retagged "Untagged" and counted with CheckCount(); the
// new tag means it never counts again.
class AreaScript : public plat::Behaviour {
public:
    int TotalObjectsCount = 0;
    int ObjectCount = 0;

    static void describe(plat::Schema<AreaScript>& s);
    std::string typeName() const override { return "AreaScript"; }

protected:
    void onStart() override;
    void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace game
