#pragma once
#include "platform/time/Routine.h"

namespace game {

class GamePlayScript;

// The offer a minute before time runs out: five more minutes for 500 cash or
// for a video, or give up. It works on its level's widgets (TimeUpDialouge,
// CashText, NoCashimage, timeUpbar), its lessTime flag and the countdown
// (GamePlayScript::currentTime); the level owns it and forwards its bound
// operations here. The offer shows once per level unless an extension is
// taken, which arms it again.
class TimeUpOffer {
public:
    static constexpr int kPrice = 500;               // cash
    static constexpr float kExtensionSeconds = 300;  // both extensions add five minutes
    static constexpr float kShowAt = 60;             // seconds left when the offer shows

    explicit TimeUpOffer(GamePlayScript& level) : level_(level) {}
    TimeUpOffer(const TimeUpOffer&) = delete;
    TimeUpOffer& operator=(const TimeUpOffer&) = delete;

    // A frame of the running countdown: shows the offer when kShowAt is reached.
    void tick();
    void show();
    // Pays kPrice for the extension; short of cash, shows the no-cash notice for 1.5 s.
    void buy();
    // The extension video: asks for reward kind 3, which ends in extendOnVideo.
    void requestVideo();
    void extendOnVideo();
    // Gives up: the level fails.
    void decline();
    void setBar(float fill);

private:
    void extend();
    plat::Routine<> noCashNotice();

    GamePlayScript& level_;
};

}  // namespace game
