#pragma once
#include "platform/ads/AdTypes.h"

namespace plat {

// A banner of the primary network. It is shown once loaded.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void load(AdRequest request) = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
};

}  // namespace plat
