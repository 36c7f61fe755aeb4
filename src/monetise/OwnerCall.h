#pragma once
#include <string>
#include <string_view>

#include "platform/reflect/Reflection.h"

namespace game {

// Reaches a class's live static instance and its operations by name, so a
// caller needs no header of the class (its screen may be written later, or
// not be loaded at all).
class OwnerCall {
public:
    OwnerCall() = delete;

    // The object behind TYPE's static `instance` (or `Instance`, `_instance`)
    // when it is set and not destroyed; else nullptr and `why` says what is missing.
    static plat::Object* liveInstance(std::string_view type, std::string* why = nullptr);
    // Calls TYPE.op (a static operation, or on the live instance). "" when it
    // ran, else why not (no such class, no live instance, no such operation, a
    // bad argument). A Fault raised by the operation itself passes through.
    static std::string call(std::string_view type, std::string_view op, const plat::Json* arg = nullptr);
    // As call(), but a missing owner is a MissingReference (it aborts the caller).
    static void require(std::string_view type, std::string_view op, const plat::Json* arg = nullptr);
    // The object a reference field of TYPE's live instance points at; MissingReference when absent.
    static plat::SceneObject& requireObjectField(std::string_view type, std::string_view field);
};

}  // namespace game
