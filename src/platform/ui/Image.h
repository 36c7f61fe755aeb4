#pragma once
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/PixelImage.h"

namespace plat {

// A coloured panel or picture. `picture` names an image under assets/ (empty:
// a plain panel in `colour`). With type Filled only fillAmount of it shows,
// cut by fillMethod from fillOrigin.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left/Right; Vertical: Bottom/Top; Radial360: the edge it starts at.
    enum class FillOrigin { Left, Right, Bottom, Top };

    std::string picture;
    // A picture made at run time (a downloaded icon); drawn instead of `picture` when set.
    std::shared_ptr<const PixelImage> pixels;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;

    float fillAmount() const noexcept { return fill_; }
    // Clamped to [0, 1] on every write (NaN reads 0), so a full bar reads exactly 1.0f.
    void setFillAmount(float v) noexcept;

    std::string typeName() const override { return "Image"; }

private:
    float fill_ = 1;
};

}  // namespace plat
