/*
 * Keeps one control-scheme mark lit, first from the stored setting, later from ActiveTick calls.
 */
#include "play/PausedScript.h"

#include "platform/reflect/Reflection.h"
#include "platform/services/Settings.h"

namespace game {
using namespace plat;

void PausedScript::onStart() {
    int c = Settings::getInt("Controls");
    if (c >= 0 && c <= 2) ActiveTick(c);
}

void PausedScript::ActiveTick(int no) {
    // All marks go out first, so it does not matter which one was on before.
    for (auto& t : Ticks) t->setActive(false);
    Ticks[no]->setActive(true);
}

void PausedScript::describe(Schema<PausedScript>& s) {
    s.field("Ticks", &PausedScript::Ticks);
    s.op("ActiveTick", &PausedScript::ActiveTick);
}
GB_COMPONENT(PausedScript);

}  // namespace game
