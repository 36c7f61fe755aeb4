#pragma once
#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/world/Behaviour.h"

namespace plat {

// Base of everything the window draws. The drawn colour is `color` times the
// material's colour. material() gives this renderer its own copy of the shared
// material on first use (so editing it leaves other renderers alone);
// sharedMaterial() edits the one others may share.
class Renderer : public Behaviour {
public:
    Color color = Color::white();

    Material& material();
    Material& sharedMaterial();
    void setSharedMaterial(std::shared_ptr<Material> m);
    // Whatever is drawn: the own copy, else the shared one, else null.
    const Material* drawnMaterial() const noexcept { return own_ ? own_.get() : shared_.get(); }
    Color drawnColor() const;

private:
    std::shared_ptr<Material> shared_;
    std::unique_ptr<Material> own_;
};

}  // namespace plat
