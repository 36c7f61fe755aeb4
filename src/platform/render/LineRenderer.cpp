/*
 * Resizes and edits the polyline's point list; both accessors check the index against the current
 * count, so setPointCount must make room before setPoint can write.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Fault.h"

namespace plat {

// A negative count empties the line.
void LineRenderer::setPointCount(int n) { points_.resize(n < 0 ? 0 : static_cast<std::size_t>(n)); }

void LineRenderer::setPoint(int i, Vec3 p) {
    if (i < 0 || i >= pointCount())
        throw IndexOutOfRange("line point " + std::to_string(i) + " of " + std::to_string(pointCount()));
    points_[static_cast<std::size_t>(i)] = p;
}

Vec3 LineRenderer::point(int i) const {
    if (i < 0 || i >= pointCount())
        throw IndexOutOfRange("line point " + std::to_string(i) + " of " + std::to_string(pointCount()));
    return points_[static_cast<std::size_t>(i)];
}

}  // namespace plat
