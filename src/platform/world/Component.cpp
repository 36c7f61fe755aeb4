/*
 * Gives a component checked access to its owner and derives its type name and path; object()
 * throws once the component is destroyed, and transform() relies on that check.
 */
#include "platform/world/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/world/SceneObject.h"

namespace plat {

SceneObject& Component::object() const {
    if (!owner_ || destroyed_) detail::throwMissing("component was destroyed");
    return *owner_;
}

Transform& Component::transform() const { return object().transform(); }

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> dem(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string n = status == 0 && dem ? dem.get() : mangled;
    // Keeps what follows the last "::", so plat::Slider becomes Slider.
    auto colon = n.rfind("::");
    return colon == std::string::npos ? n : n.substr(colon + 2);
}

std::string Component::path() const { return owner_ ? owner_->path() : std::string("<detached>"); }

}  // namespace plat
