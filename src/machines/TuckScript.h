#pragma once
#include "machines/TuckScriptBase.h"

namespace game {

// The dump truck. Parking it completes the level, or, with a second stage,
// sets it on the park spot, stops its driving and brings in SecondObj.
class TuckScript : public TuckScriptBase {
public:
    plat::Ref<plat::SceneObject> SecondObj;  // none: parking completes the level

    TuckScript() : TuckScriptBase(ParkingRows::TuckScript) {}

    void ActiveNext();

    static void describe(plat::Schema<TuckScript>& s);
    std::string typeName() const override { return "TuckScript"; }

protected:
    void beforeStart() override;
    void parkAtFull(plat::Collider& park) override;
    void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace game
