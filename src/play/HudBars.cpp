/*
 * Turns plants, sand loads and carried objects into changes of the level's filler or counter, and
 * requests completion at a target. Planting and sand share sandCount and Stonefiller, so both
 * advance one bar. Eased fills return through the level's FillFillerBar.
 */
#include "play/HudBars.h"

#include <memory>
#include <string>

#include "platform/time/Tween.h"
#include "play/GamePlayScript.h"
#include "sound/SoundManager.h"

namespace game {
using namespace plat;

namespace {
constexpr float kPlantStep = 0.01f;
constexpr float kSandStep = 0.2f;
}  // namespace

void HudBars::setFill(float fill) { level_.Stonefiller->setFillAmount(fill); }

void HudBars::tweenFill(float from, float to) {
    // The tween holds no ownership of the level; the lock fails once it is freed, and destroyed()
    // covers a level still referenced elsewhere.
    std::weak_ptr<Object> self = level_.weak_from_this();
    tweenValue(level_.object(), from, to).label("FillFillerBar").onUpdate([self](float v) {
        auto p = self.lock();
        if (p && !p->destroyed()) static_cast<GamePlayScript*>(p.get())->FillFillerBar(v);
    });
}

void HudBars::fillAndComplete() {
    // Set before completing, so further plants or loads stop at their GameComplete check.
    GamePlayScript::GameComplete = true;
    tweenFill(level_.Stonefiller->fillAmount(), 1.f);
    level_.ShowGameComplete();
}

void HudBars::plant() {
    level_.StoneFillerBg->setActive(true);
    if (auto* sm = SoundManager::Instance().tryGet()) sm->PlantsSound();
    level_.sandCount += 1;
    level_.Stonefiller->setFillAmount(level_.Stonefiller->fillAmount() + kPlantStep);
    if (level_.sandCount < kPlantsToFill || *GamePlayScript::GameComplete) return;
    fillAndComplete();
}

void HudBars::sand() {
    level_.StoneFillerBg->setActive(true);
    level_.sandCount += 1;
    float f = level_.Stonefiller->fillAmount();
    tweenFill(f, f + kSandStep);
    // The count decides, not the bar, which is still easing here.
    if (level_.sandCount < kSandToFill || *GamePlayScript::GameComplete) return;
    level_.Sprint(false);
    fillAndComplete();
}

void HudBars::countObject() {
    level_.count += 1;
    level_.objectsCounter->text = std::to_string(level_.count);
    if (level_.count == level_.TotalCount) level_.ShowGameComplete();
}

}  // namespace game
