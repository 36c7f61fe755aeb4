#pragma once
#include <deque>
#include <string>

#include "platform/math/Vec3.h"
#include "platform/render/Renderer.h"

namespace plat {

// A ribbon left behind its object while emitting. Points are recorded after
// the frame's motion (late phase) on simulation time, so headless runs keep
// the same trail the window draws.
class TrailRenderer : public Renderer {
public:
    bool emitting = true;
    float time = 1.f;                // seconds a point lives
    float width = 0.3f;              // metres at the head; tapers to 0
    float minVertexDistance = 0.1f;  // metres between recorded points

    struct Point {
        Vec3 position;
        double born;  // simulation seconds
    };
    // Oldest first.
    const std::deque<Point>& points() const noexcept { return points_; }
    void clear() { points_.clear(); }

    std::string typeName() const override { return "TrailRenderer"; }

protected:
    void onLateUpdate() override;

private:
    std::deque<Point> points_;
};

}  // namespace plat
