#pragma once
#include <string>
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/render/Renderer.h"

namespace plat {

// A polyline through its points (world space, or the object's local space).
class LineRenderer : public Renderer {
public:
    float width = 0.1f;  // metres
    bool useWorldSpace = true;

    int pointCount() const noexcept { return static_cast<int>(points_.size()); }
    // Growing fills with zeros; shrinking drops the tail.
    void setPointCount(int n);
    void setPoint(int i, Vec3 p);  // throws IndexOutOfRange
    Vec3 point(int i) const;       // throws IndexOutOfRange
    const std::vector<Vec3>& points() const noexcept { return points_; }

    std::string typeName() const override { return "LineRenderer"; }

private:
    std::vector<Vec3> points_;
};

}  // namespace plat
