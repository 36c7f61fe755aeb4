#pragma once
#include <string>

namespace plat {

// A sound: headless it is only a name and a length; the window synthesises
// its samples from the recipe of the same name in assets/audio/.
struct AudioClip {
    std::string name;
    float length = 1.f;  // seconds
};

}  // namespace plat
