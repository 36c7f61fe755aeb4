/*
 * Reaches a static flag of another type through reflection, looking it up by name at each call.
 */
#include "machines/TerrainContact.h"

#include "platform/reflect/Reflection.h"
#include "platform/world/World.h"

namespace game {

namespace {
const plat::FieldInfo* flag() {
    const plat::TypeInfo* t = plat::Reflection::find("TerrainTool");
    return t ? t->staticField("isTerrain") : nullptr;
}
}  // namespace

bool TerrainContact::isTerrain() {
    const plat::FieldInfo* f = flag();
    if (!f) return false;
    // Any JSON value that is not a boolean reads as false instead of making get throw.
    plat::Json v = f->read(nullptr);
    return v.is_boolean() && v.get<bool>();
}

void TerrainContact::setIsTerrain(bool on) {
    if (const plat::FieldInfo* f = flag()) f->write(nullptr, plat::Json(on), plat::ValueContext{});
}

}  // namespace game
