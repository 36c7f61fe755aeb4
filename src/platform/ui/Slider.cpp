/*
 * Constrains values on both write and read, so a changed range takes effect without a new write.
 */
#include "platform/ui/Slider.h"

#include <cmath>

namespace plat {

float Slider::constrain(float v) const {
    // Sorting the bounds lets minValue exceed maxValue; NaN then falls to the lower one.
    float lo = minValue < maxValue ? minValue : maxValue;
    float hi = minValue < maxValue ? maxValue : minValue;
    if (std::isnan(v)) v = lo;
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::setValue(float v) {
    // Compares constrained values, so a write clamped back to the current value fires nothing.
    float before = value();
    value_ = constrain(v);
    if (value_ != before) onValueChanged.invoke(*this, "onValueChanged", value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Reversed bounds work too: from 10 to 0, value 5 gives -5 / -10 = 0.5.
    return (value() - minValue) / (maxValue - minValue);
}

void Slider::setNormalizedValue(float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::letGo() {
    if (springBack) setValue(restValue);
}

}  // namespace plat
