#pragma once
#include "platform/core/ProcessStatic.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

class CharacterSelection : public plat::Behaviour {
public:
    static void describe(plat::Schema<CharacterSelection>& s);

    // Play a superhero rather than the plain hero.
    static inline plat::ProcessStatic<bool> IsSuperHero{false};

    std::string typeName() const override { return "CharacterSelection"; }
};

}  // namespace game
