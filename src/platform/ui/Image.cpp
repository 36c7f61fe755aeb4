/*
 * Limits the fill fraction, with the first comparison negated so NaN lands in the zero branch.
 */
#include "platform/ui/Image.h"

namespace plat {

void Image::setFillAmount(float v) noexcept {
    if (!(v > 0.f))
        fill_ = 0.f;  // also NaN
    else if (v > 1.f)
        fill_ = 1.f;
    else
        fill_ = v;
}

}  // namespace plat
