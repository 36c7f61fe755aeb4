/*
 * Registers every orbit tuning field by name with the reflection schema; no range is checked here,
 * and the limits take effect when CameraSteps::orbit clamps the pitch and the distance on each
 * orbit frame.
 */
#include "camera/CameraOrbitSettings.h"

#include "platform/reflect/Reflection.h"

namespace game {

void CameraOrbitSettings::describe(plat::Schema<CameraOrbitSettings>& s) {
    using S = CameraOrbitSettings;
    s.field("distance", &S::distance);
    s.field("horizontalSpeed", &S::horizontalSpeed);
    s.field("verticalSpeed", &S::verticalSpeed);
    s.field("distanceSpeed", &S::distanceSpeed);
    s.field("minVerticalAngle", &S::minVerticalAngle);
    s.field("maxVerticalAngle", &S::maxVerticalAngle);
    s.field("minDistance", &S::minDistance);
    s.field("maxDistance", &S::maxDistance);
    s.field("orbitDamping", &S::orbitDamping);
    s.field("distanceDamping", &S::distanceDamping);
}

}  // namespace game
