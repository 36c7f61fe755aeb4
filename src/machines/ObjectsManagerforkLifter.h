#pragma once
#include "machines/ObjectsManagerBase.h"
#include "platform/core/ProcessStatic.h"

namespace game {

// Counts delivered crates. Counting never brings in an object; the crate
// being fixed on the forks asks for its own (ActiveNextObject).
class ObjectsManagerforkLifter : public ObjectsManagerBase {
public:
    static inline plat::ProcessStatic<plat::Keep<ObjectsManagerforkLifter>> instance;

    void ShowText();
    void ActiveNextObject();

    static void describe(plat::Schema<ObjectsManagerforkLifter>& s);
    std::string typeName() const override { return "ObjectsManagerforkLifter"; }

protected:
    void setInstance() override { instance = plat::Keep<ObjectsManagerforkLifter>(*this); }
};

}  // namespace game
