#include "frontend/CharacterSelection.h"

#include "platform/core/Reflection.h"

namespace game {

void CharacterSelection::describe(plat::Schema<CharacterSelection>& s) {
    s.staticField("IsSuperHero", &IsSuperHero);
}
GB_COMPONENT(CharacterSelection);

}  // namespace game
