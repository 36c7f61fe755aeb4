/*
 * Switches a panel between two ways of drawing, changing the camera object and the canvas mode
 * together. Opening follows from onEnable, but closing needs a call to DeActivePannel: disabling
 * the component does not undo the switch.
 */
#include "frontend/CanvasCameraHandling.h"

#include "platform/reflect/Reflection.h"
#include "platform/ui/Canvas.h"
#include "platform/world/SceneObject.h"

namespace game {
using namespace plat;

void CanvasCameraHandling::onEnable() {
    camera->setActive(true);
    canvas->renderMode = Canvas::RenderMode::CameraSpace;
}

void CanvasCameraHandling::DeActivePannel() {
    camera->setActive(false);
    canvas->renderMode = Canvas::RenderMode::Overlay;
}

void CanvasCameraHandling::describe(Schema<CanvasCameraHandling>& s) {
    s.field("camera", &CanvasCameraHandling::camera);
    s.field("canvas", &CanvasCameraHandling::canvas);
    s.op("DeActivePannel", &CanvasCameraHandling::DeActivePannel);
}
GB_COMPONENT(CanvasCameraHandling);

}  // namespace game
