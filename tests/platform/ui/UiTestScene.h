#pragma once
#include <string>

#include "platform/testing/Harness.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace plat::testing {

// A 1280×720 canvas "UI" and helpers to place rects on it by centre (y down).
struct UiTestScene {
    Harness h;
    Canvas& canvas = h.spawn<Canvas>("UI");

    // Centred at (cx, cy) in reference pixels, origin top-left, y down.
    template <class T>
    T& place(const std::string& name, float cx, float cy, float w, float h_, Transform* parent = nullptr) {
        auto& o = h.object(name, parent ? parent : &canvas.transform());
        auto& r = o.add<RectTransform>();
        r.anchorMin = r.anchorMax = {0, 1};  // top-left
        r.pivot = {0.5f, 0.5f};
        r.anchoredPosition = {cx, -cy};
        r.sizeDelta = {w, h_};
        o.add<Image>();
        return o.add<T>();
    }
};

}  // namespace plat::testing
