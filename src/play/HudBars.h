#pragma once

namespace game {

class GamePlayScript;

// The level's progress bars and counters: the stone filler that planting and
// sand fill (full completes the level, once) and the carried-objects counter
// (reaching TotalCount completes it). It works on its level's widgets
// (Stonefiller, StoneFillerBg, objectsCounter) and counts (sandCount, count);
// the level owns it and forwards its operations here.
class HudBars {
public:
    static constexpr int kPlantsToFill = 100;  // each plant adds 0.01
    static constexpr int kSandToFill = 5;      // each load adds 0.2, eased over a second

    explicit HudBars(GamePlayScript& level) : level_(level) {}
    HudBars(const HudBars&) = delete;
    HudBars& operator=(const HudBars&) = delete;

    void setFill(float fill);
    void plant();
    void sand();
    void countObject();

private:
    // Eases the filler from `from` to `to` over a second; it stops with the level's object.
    void tweenFill(float from, float to);
    void fillAndComplete();

    GamePlayScript& level_;
};

}  // namespace game
