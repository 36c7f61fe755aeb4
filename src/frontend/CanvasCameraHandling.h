#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
class Canvas;
}  // namespace plat

namespace game {

// A panel that draws through a camera of its own while shown: enabling it
// turns the camera's object on and the canvas to camera space;
// DeActivePannel turns the camera off and the canvas back to a plain overlay.
class CanvasCameraHandling : public plat::Behaviour {
public:
    static void describe(plat::Schema<CanvasCameraHandling>& s);

    plat::Ref<plat::SceneObject> camera;  // the panel camera's object
    plat::Ref<plat::Canvas> canvas;

    void DeActivePannel();

    std::string typeName() const override { return "CanvasCameraHandling"; }

protected:
    void onEnable() override;
};

}  // namespace game
