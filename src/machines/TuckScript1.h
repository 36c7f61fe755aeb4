#pragma once
#include "machines/TuckScriptBase.h"

namespace game {

// The dump truck of the single-stage levels: parking stops it where it stands
// and completes the level. Its gate limits come from the scene.
class TuckScript1 : public TuckScriptBase {
public:
    TuckScript1() : TuckScriptBase(ParkingRows::TuckScript1) {}

    static void describe(plat::Schema<TuckScript1>& s);
    std::string typeName() const override { return "TuckScript1"; }

protected:
    void parkAtFull(plat::Collider& park) override;
};

}  // namespace game
