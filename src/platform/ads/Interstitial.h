#pragma once
#include "platform/ads/AdTypes.h"
#include "platform/core/Event.h"

namespace plat {

// A full-screen ad of the primary network. One object serves one show.
class Interstitial {
public:
    virtual ~Interstitial() = default;
    virtual void load(AdRequest request) = 0;
    virtual bool loaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;

    Event<> closed;
};

}  // namespace plat
