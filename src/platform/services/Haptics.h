#pragma once

namespace plat {

struct Services;

// Short vibrations: the window rumbles a connected game controller, headless
// runs record the calls. Game code calls the static helpers, which are quiet
// while no world runs.
class Haptics {
public:
    enum class Impact { Light, Medium, Heavy };

    virtual ~Haptics() = default;
    virtual void impact(Impact kind) = 0;

    // A medium impact on the running world's haptics.
    static void mediumImpact();
    // The services' haptics; a recorder is put in when none was given.
    static Haptics& of(Services& s);
};

}  // namespace plat
