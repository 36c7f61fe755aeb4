#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace plat {

// A value between minValue and maxValue, dragged along its rect.
// Every write clamps to [minValue, maxValue] and, with wholeNumbers, rounds
// to the nearest integer (halves away from zero). onValueChanged fires with
// the new value only when the value changes. With springBack the value
// returns to restValue when the user lets go (firing onValueChanged).
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    bool springBack = false;
    float restValue = 0;

    UiEvent<float> onValueChanged;

    float value() const { return constrain(value_); }
    void setValue(float v);
    void setValueWithoutNotify(float v) { value_ = constrain(v); }
    // 0..1 along the range.
    float normalizedValue() const;
    void setNormalizedValue(float t);
    // What the user letting go does: back to restValue when springBack.
    void letGo();

    std::string typeName() const override { return "Slider"; }

private:
    float constrain(float v) const;
    float value_ = 0;
};

}  // namespace plat
