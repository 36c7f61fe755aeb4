/*
 * Registers every chase tuning field by name with the reflection schema; `distance` is the live
 * value, so reading it during the slow-motion view includes the temporary widening.
 */
#include "camera/CameraSmoothFollowSettings.h"

#include "platform/reflect/Reflection.h"

namespace game {

void CameraSmoothFollowSettings::describe(plat::Schema<CameraSmoothFollowSettings>& s) {
    using S = CameraSmoothFollowSettings;
    s.field("distance", &S::distance);
    s.field("height", &S::height);
    s.field("viewHeightRatio", &S::viewHeightRatio);
    s.field("heightDamping", &S::heightDamping);
    s.field("rotationDamping", &S::rotationDamping);
    s.field("followVelocity", &S::followVelocity);
    s.field("velocityDamping", &S::velocityDamping);
}

}  // namespace game
