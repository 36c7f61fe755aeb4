/*
 * Shows short-lived messages and hints by changing a level widget, waiting in a routine and
 * changing it back. The truck and tap hints share istreehandActive, which nothing here resets.
 */
#include "play/HudMessages.h"

#include "platform/packages/CameraShake.h"
#include "play/GamePlayScript.h"

namespace game {
using namespace plat;

namespace {
constexpr float kMessageSeconds = 2.f;
constexpr float kFadeSeconds = 1.5f;
constexpr float kShakeStress = 0.15f;
constexpr float kTruckHandSeconds = 3.f;
constexpr float kTapHandSeconds = 2.f;  // before and after the tree hint is armed
}  // namespace

void HudMessages::show(std::string s) { level_.startRoutine(showFor(std::move(s)), "ShowText"); }

Routine<> HudMessages::showFor(std::string s) {
    level_.objText->text = s;
    co_await seconds(kMessageSeconds);
    level_.objText->text.clear();
}

void HudMessages::fade() { level_.startRoutine(fadeRoutine(), "Fading"); }

Routine<> HudMessages::fadeRoutine() {
    level_.FadePanel->setActive(true);
    co_await seconds(kFadeSeconds);
    level_.FadePanel->setActive(false);
}

void HudMessages::shake() { level_.CamShake->addStress(kShakeStress); }

Routine<> HudMessages::truckHand() {
    // Only the first run shows the hand; with the flag already set, the routine still waits 3 s
    // and then hides it.
    if (!level_.istreehandActive) {
        level_.istreehandActive = true;
        level_.TruckHand->setActive(true);
    }
    co_await seconds(kTruckHandSeconds);
    level_.TruckHand->setActive(false);
}

Routine<> HudMessages::tapHand() {
    co_await seconds(kTapHandSeconds);
    // Set after 2 s, so a truck hint starting later stays hidden; the routine itself ends at 4 s.
    level_.istreehandActive = true;
    co_await seconds(kTapHandSeconds);
}

}  // namespace game
