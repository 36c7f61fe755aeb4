#pragma once
#include <vector>

#include "platform/services/Haptics.h"

namespace plat {

// Haptics without a device: keeps every impact asked for, in order.
class RecordingHaptics final : public Haptics {
public:
    void impact(Impact kind) override { impacts.push_back(kind); }
    int count(Impact kind) const {
        int n = 0;
        for (auto k : impacts) n += k == kind;
        return n;
    }

    std::vector<Impact> impacts;
};

}  // namespace plat
