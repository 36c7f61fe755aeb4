#pragma once
#include <memory>
#include <string>

#include "platform/reflect/Reflection.h"

namespace plat {

// A control's scene binding to an operation, with an optional constant argument:
//   {"target": "@Level:GamePlayScript", "op": "GameStartFun"}
//   {"target": "@UI/Store", "op": "ShowRewardedAd", "arg": 3}      first component with that operation
//   {"target": "DatabaseManager", "op": "SetCash", "arg": 100}      a static operation
// The target, the operation and the argument are checked when the scene loads.
struct Binding {
    std::weak_ptr<Object> target;  // the component; empty for a static operation
    const TypeInfo* type = nullptr;
    const OpInfo* op = nullptr;
    Json arg;  // null: no argument
    bool hasArg = false;

    bool valid() const noexcept { return type && op; }
    // Calls the operation with the constant argument; without one, an operation
    // that takes an argument gets `eventValue` (a slider's value). A destroyed
    // target or a failing call is a Fault.
    void invoke(const Json* eventValue = nullptr) const;
    std::string describe() const;  // "GamePlayScript.GameStartFun(3)", for logs
};

template <>
struct Codec<Binding> {
    static Json read(const Binding& b);
    static std::string write(Binding& b, const Json& j, const ValueContext& ctx);
    static std::string kind() { return "Binding"; }
};

}  // namespace plat
