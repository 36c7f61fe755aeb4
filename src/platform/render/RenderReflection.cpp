// Reflection of the render-side components for scene files.
#include "platform/reflect/Reflection.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace plat {
namespace {

// The lambda runs when this constant is initialised, so registration needs no explicit call; the
// returned true only gives the constant a value.
const bool registered = [] {
    // Both enums are registered ahead of the components whose fields use them, MeshRenderer::shape
    // and Camera::clear. Shape names are lower case, while the clear modes are capitalised.
    registerEnum<PrimitiveShape>({{"box", PrimitiveShape::Box},
                                  {"sphere", PrimitiveShape::Sphere},
                                  {"cylinder", PrimitiveShape::Cylinder},
                                  {"capsule", PrimitiveShape::Capsule},
                                  {"plane", PrimitiveShape::Plane},
                                  {"cone", PrimitiveShape::Cone}});
    registerEnum<Camera::Clear>({{"Sky", Camera::Clear::Sky},
                                 {"SolidColor", Camera::Clear::SolidColor},
                                 {"DepthOnly", Camera::Clear::DepthOnly}});

    Reflection::registerComponent<MeshRenderer>("MeshRenderer", [](Schema<MeshRenderer>& s) {
        s.field("shape", &MeshRenderer::shape);
        // The tint lives in the Renderer base, and each renderer type here lists it for itself.
        s.field("color", &MeshRenderer::color);
        s.field("castShadows", &MeshRenderer::castShadows);
    });
    Reflection::registerComponent<Camera>("Camera", [](Schema<Camera>& s) {
        s.field("fieldOfView", &Camera::fieldOfView).field("nearClip", &Camera::nearClip);
        s.field("farClip", &Camera::farClip).field("clear", &Camera::clear);
        s.field("clearColor", &Camera::clearColor).field("cullingMask", &Camera::cullingMask);
        s.field("depth", &Camera::depth);
        s.field("viewportRect", &Camera::viewportRect);
        s.field("orthographic", &Camera::orthographic).field("orthographicSize", &Camera::orthographicSize);
        s.field("round", &Camera::round).field("rimColor", &Camera::rimColor).field("rimWidth", &Camera::rimWidth);
        s.field("unlit", &Camera::unlit);
        // Layers go through a getter and setter pair instead of a data member, so a write runs the
        // setter's code.
        s.property("drawnLayers", &Camera::drawnLayers, &Camera::setDrawnLayers);
        s.property("hiddenLayers", &Camera::hiddenLayers, &Camera::setHiddenLayers);
    });
    // Only the look is registered; the points are private and are filled through setPointCount and
    // setPoint.
    Reflection::registerComponent<LineRenderer>("LineRenderer", [](Schema<LineRenderer>& s) {
        s.field("color", &LineRenderer::color).field("width", &LineRenderer::width);
        s.field("useWorldSpace", &LineRenderer::useWorldSpace);
    });
    // Light is a Behaviour, not a Renderer, so this colour is its own member and no material
    // multiplies it through drawnColor().
    Reflection::registerComponent<Light>("Light", [](Schema<Light>& s) {
        s.field("color", &Light::color).field("intensity", &Light::intensity);
        s.field("castShadows", &Light::castShadows);
    });
    // Settings only: the recorded points are run-time state, rebuilt by the late update from these
    // values.
    Reflection::registerComponent<TrailRenderer>("TrailRenderer", [](Schema<TrailRenderer>& s) {
        s.field("color", &TrailRenderer::color).field("emitting", &TrailRenderer::emitting);
        s.field("time", &TrailRenderer::time).field("width", &TrailRenderer::width);
        s.field("minVertexDistance", &TrailRenderer::minVertexDistance);
    });
    return true;
}();

}  // namespace
}  // namespace plat
