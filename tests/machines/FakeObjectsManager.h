#pragma once
// A stand-in for the object manager of the truck and crane levels while it
// is not in the build: registered under its name only when no real one is.
// ShowText()/ShowTextRoof() count one placement and complete at the total.
#include "play/GamePlayScript.h"
#include "platform/core/ProcessStatic.h"
#include "platform/core/Reflection.h"
#include "platform/world/Behaviour.h"

namespace game::testing {

class FakeObjectsManager : public plat::Behaviour {
public:
    static inline plat::ProcessStatic<plat::Keep<FakeObjectsManager>> instance;
    int TotalObjectsCount = 0;
    int ObjectCount = 0;

    void ShowText() {
        ObjectCount += 1;
        if (ObjectCount == TotalObjectsCount) (*GamePlayScript::instance)->ShowGameComplete();
    }
    void ShowTextRoof() { ShowText(); }

    static void describe(plat::Schema<FakeObjectsManager>& s) {
        s.staticField("instance", &FakeObjectsManager::instance);
        s.op("ShowText", &FakeObjectsManager::ShowText);
        s.op("ShowTextRoof", &FakeObjectsManager::ShowTextRoof);
    }
    std::string typeName() const override { return "ObjectsManager"; }

    // False when the real manager is registered (the test then has nothing to stand in for).
    static bool install() {
        if (const auto* t = plat::Reflection::find("ObjectsManager")) {
            auto probe = std::make_shared<FakeObjectsManager>();
            return t->isInstance(probe.get());
        }
        return plat::Reflection::registerComponent<FakeObjectsManager>("ObjectsManager");
    }

protected:
    void onCreate() override { instance = plat::Keep<FakeObjectsManager>(*this); }
};

}  // namespace game::testing
