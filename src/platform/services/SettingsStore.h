#pragma once
#include <climits>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The saved-progress store: ints and floats by case-sensitive key. Reads and
// writes are immediate in memory; commit() persists what changed since the last
// commit (the world calls it at the end of every frame and at quit).
//
// A key holds one value of one kind; writing it with the other kind replaces
// both. Reading across kinds converts: an int read as a float is the nearest
// float (exact up to 2^24); a float read as an int is truncated toward zero and
// clamped to the int range, and a NaN reads as the given default.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual int getInt(std::string_view key, int def = 0) const = 0;
    virtual void setInt(std::string_view key, int v) = 0;
    virtual float getFloat(std::string_view key, float def = 0.f) const = 0;
    virtual void setFloat(std::string_view key, float v) = 0;
    virtual bool has(std::string_view key) const = 0;
    virtual void commit() = 0;
    // Every key, sorted, for tools and tests.
    virtual std::vector<std::string> keys() const = 0;

protected:
    // One stored value, shared by the stores so they convert the same way.
    struct Value {
        bool isFloat = false;
        int i = 0;
        float f = 0.f;

        static Value ofInt(int v) { return Value{false, v, 0.f}; }
        static Value ofFloat(float v) { return Value{true, 0, v}; }

        int asInt(int def) const {
            if (!isFloat) return i;
            if (std::isnan(f)) return def;
            // 2^31 is exactly representable; anything at or past it saturates.
            if (f >= 2147483648.f) return INT_MAX;
            if (f <= -2147483648.f) return INT_MIN;
            return static_cast<int>(f);  // truncates toward zero
        }
        float asFloat() const { return isFloat ? f : static_cast<float>(i); }
    };
};

}  // namespace plat
