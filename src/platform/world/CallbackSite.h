#pragma once
#include <exception>
#include <string>
#include <string_view>

namespace plat {

class Component;

// The callback boundary's report, shared by the frame loop and the scheduler.
namespace detail {
// "<Type>.<op> on <object path>", or "World.<op>" without a component.
std::string callbackSite(const Component* c, std::string_view op);
// A Fault is logged as "fault: <what> in <where>", anything else as "error: ...".
void reportFault(const std::exception_ptr& e, const std::string& where);
}  // namespace detail

}  // namespace plat
