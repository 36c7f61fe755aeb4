/*
 * Formats level progress as text and hands it to the world's analytics service. One instance
 * outlives scene loads: onCreate claims the static slot or destroys the newcomer, and onStart
 * initializes the service. The three event methods differ in status alone and go through the
 * static Send, which needs no instance.
 */
#include "play/AnalyticsEvent.h"

#include "platform/world/World.h"

namespace game {
using namespace plat;

std::string AnalyticsEvent::EventText(const std::string& ModeName, int levelNo) {
    return "Mode " + ModeName + "Level " + std::to_string(levelNo);
}

void AnalyticsEvent::Send(Analytics::Status status, const std::string& ModeName, int levelNo) {
    World* w = World::currentOrNull();
    if (!w || !w->services().analytics) return;
    w->services().analytics->progression(status, EventText(ModeName, levelNo));
}

void AnalyticsEvent::onCreate() {
    if (*instance && (*instance).get() != this) {
        destroy(object());
        // Leaving here keeps the dying copy from overwriting the slot below and from being marked
        // to survive loads.
        return;
    }
    instance = Keep<AnalyticsEvent>(*this);
    keepAcrossLoads(object());
}

void AnalyticsEvent::onStart() {
    if (auto& a = World::current().services().analytics) a->initialize();
}

void AnalyticsEvent::GameStartEvent(std::string ModeName, int levelNo) {
    Send(Analytics::Status::Start, ModeName, levelNo);
}
void AnalyticsEvent::GameCompleteEvent(std::string ModeName, int levelNo) {
    Send(Analytics::Status::Complete, ModeName, levelNo);
}
void AnalyticsEvent::GameFailEvent(std::string ModeName, int levelNo) {
    Send(Analytics::Status::Fail, ModeName, levelNo);
}

void AnalyticsEvent::describe(Schema<AnalyticsEvent>& s) { s.staticField("instance", &instance); }

GB_COMPONENT(AnalyticsEvent);

}  // namespace game
