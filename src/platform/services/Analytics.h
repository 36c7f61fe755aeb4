#pragma once
#include <string_view>

namespace plat {

// Progression events (a level started, completed, failed) for the analytics service.
class Analytics {
public:
    enum class Status { Start, Complete, Fail };
    virtual ~Analytics() = default;
    virtual void initialize() = 0;
    virtual void progression(Status s, std::string_view text) = 0;
};

}  // namespace plat
