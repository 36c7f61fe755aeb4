#pragma once
#include "platform/input/InputEvents.h"

namespace plat {

// Something that produces input: the window front end (from its OS events)
// or ScriptedInput (tests, play scripts). Polled once per frame in the
// input phase; it appends what happened since the last poll.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void poll(InputEvents& out) = 0;
};

}  // namespace plat
