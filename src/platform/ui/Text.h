#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace plat {

// A label. fontSize in reference pixels. Labels let the pointer through
// unless told otherwise, so a caption on a button never steals its clicks.
class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCentre,
        UpperRight,
        MiddleLeft,
        MiddleCentre,
        MiddleRight,
        LowerLeft,
        LowerCentre,
        LowerRight
    };

    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 24;
    Alignment alignment = Alignment::MiddleCentre;

    std::string typeName() const override { return "Text"; }
};

}  // namespace plat
