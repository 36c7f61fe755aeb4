#include "camera/CraneCameraFraming.h"

#include "platform/packages/VehicleCameraRig.h"
#include "platform/reflect/Reflection.h"

namespace game {
using namespace plat;

void CraneCameraFraming::onStart() {
    rig->chaseDistance = chaseDistance;
    rig->chaseHeight = chaseHeight;
    rig->lookHeight = lookHeight;
    rig->extraYaw = extraYaw;
    rig->useExtraYaw = true;
}

void CraneCameraFraming::describe(Schema<CraneCameraFraming>& s) {
    s.field("rig", &CraneCameraFraming::rig);
    s.field("chaseDistance", &CraneCameraFraming::chaseDistance);
    s.field("chaseHeight", &CraneCameraFraming::chaseHeight);
    s.field("lookHeight", &CraneCameraFraming::lookHeight);
    s.field("extraYaw", &CraneCameraFraming::extraYaw);
}
GB_COMPONENT(CraneCameraFraming);

}  // namespace game
