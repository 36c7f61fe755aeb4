#pragma once

namespace game {

// The shared shape of a parking task: while the machine's volume stays in its
// zone the bar rises at `rate` per second, otherwise it drains at the same
// rate; the bar is clamped to [0, 1]. The action at full is due in every
// physics step that finds the machine parked while the bar reads exactly 1.
// Pure logic: the owning component passes in the bar value and frame time.
//
//   void onUpdate() override { filler->setFillAmount(zone.step(filler->fillAmount(), Time::delta())); }
//   void onTriggerStay(Collider& c) override {
//       if (!c.object().compareTag(Tags::park)) return;
//       if (zone.stay(filler->fillAmount())) parkAtFull();
//   }
//   void onTriggerExit(Collider& c) override { if (c.object().compareTag(Tags::park)) zone.leave(); }
class ParkZone {
public:
    explicit ParkZone(float ratePerSecond) : rate_(ratePerSecond) {}

    // A frame: the bar's new fill, raised while parked, lowered otherwise (clamped).
    float step(float fill, float deltaSeconds) const;
    // A physics step in which the zone's volume stays: sets parked; true when the action at full is due.
    bool stay(float fill);
    // The zone's volume left.
    void leave() { ispark = false; }

    float rate() const noexcept { return rate_; }
    // Rising only (no draining while away), for zones without leave handling.
    bool risingOnly = false;
    bool ispark = false;

private:
    float rate_;
};

}  // namespace game
