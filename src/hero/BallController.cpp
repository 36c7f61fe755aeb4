/*
 * Turns axis input into torque on the ball each frame and adds an upward push on a click.
 */
#include "hero/BallController.h"

#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/Camera.h"
#include "play/Describe.h"

namespace game {
using namespace plat;

namespace {
constexpr float kHop = 200.f;  // newtons over one step
}  // namespace

void BallController::onUpdate() {
    // Torque acts about an axis: Vertical goes on x to roll along z, and Horizontal is negated on
    // z to roll towards x.
    Vec3 axes{Input::getAxis("Vertical"), 0, -Input::getAxis("Horizontal")};
    Camera* cam = Camera::main();
    // Without a main camera the axes count as world directions.
    Vec3 torque = (cam ? cam->transform().transformDirection(axes) : axes) * speed;
    rigid->addTorque(torque);
    if (Input::getKeyDown(KeyCode::Mouse0)) rigid->addForce(Vec3::up() * kHop);
}

void BallController::describe(Schema<BallController>& s) {
    GB_FIELD(s, rigid);
    GB_FIELD(s, speed);
}
GB_COMPONENT(BallController);

}  // namespace game
