#pragma once
#include "platform/core/ProcessStatic.h"

namespace game {

// Ad switches set at start-up.
class AdsIds_ZT {
public:
    // The device model names a maker whose phones lack the primary network.
    static inline plat::ProcessStatic<bool> isHuaweiDevice{false};
    // Interstitials may be requested at start-up.
    static inline plat::ProcessStatic<bool> AdsStatus{false};
};

}  // namespace game
