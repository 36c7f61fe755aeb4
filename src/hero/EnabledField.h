#pragma once
#include "platform/reflect/Reflection.h"

namespace game {

// Scene files and scripts switch a hero component on and off with "enabled"
// (a patch's mover waits disabled until the hero hands the patch over).
template <class T>
void enabledField(plat::Schema<T>& s) {
    s.property("enabled", static_cast<bool (T::*)() const>(&T::enabled),
               static_cast<void (T::*)(bool)>(&T::setEnabled));
}

}  // namespace game
