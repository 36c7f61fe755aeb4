#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace plat {

// Base of scene objects and components. Reference-counted through
// std::shared_ptr; the world owns live ones, Keep<T> owns from outside.
// A destroyed object keeps its plain fields readable while anything holds it.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::string name;

    bool destroyed() const noexcept { return destroyed_; }
    // Creation sequence number; dispatch runs in this order.
    std::uint64_t serial() const noexcept { return serial_; }

protected:
    friend class World;
    friend class SceneObject;
    bool destroyed_ = false;
    std::uint64_t serial_ = 0;
};

}  // namespace plat
