#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/reflect/Reflection.h"
#include "platform/services/Analytics.h"
#include "platform/world/Behaviour.h"

namespace game {

// Owns the analytics service's start-up and survives every scene load. The
// first copy made becomes `instance`; a later copy destroys its own object
// at creation (and never reaches its first frame), leaving `instance` as it was.
class AnalyticsEvent : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<AnalyticsEvent>> instance;

    // "Mode " + mode + "Level " + level: "Mode FirstModeLevel 3".
    static std::string EventText(const std::string& ModeName, int levelNo);
    // Sends a progression event through the world's analytics service (none: nothing).
    static void Send(plat::Analytics::Status status, const std::string& ModeName, int levelNo);

    void GameStartEvent(std::string ModeName, int levelNo);
    void GameCompleteEvent(std::string ModeName, int levelNo);
    void GameFailEvent(std::string ModeName, int levelNo);

    static void describe(plat::Schema<AnalyticsEvent>& s);
    std::string typeName() const override { return "AnalyticsEvent"; }

protected:
    void onCreate() override;
    void onStart() override;
};

}  // namespace game
