#pragma once
#include "machines/ObjectsManagerBase.h"
#include "platform/core/ProcessStatic.h"

namespace game {

// Counts placed loads (bars on a truck, pipes, roof bars) and cut trees;
// each count below the total brings in the next object.
class ObjectsManager : public ObjectsManagerBase {
public:
    static inline plat::ProcessStatic<plat::Keep<ObjectsManager>> instance;

    void ShowText();
    void ShowTextRoof();
    void ShowTextTree();

    static void describe(plat::Schema<ObjectsManager>& s);
    std::string typeName() const override { return "ObjectsManager"; }

protected:
    void setInstance() override { instance = plat::Keep<ObjectsManager>(*this); }

private:
    void placed(bool showCounter);
};

}  // namespace game
