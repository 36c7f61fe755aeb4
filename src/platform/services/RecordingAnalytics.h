#pragma once
#include <string>
#include <vector>

#include "platform/services/Analytics.h"

namespace plat {

// Analytics for tests: remembers initialisation and every progression event in order.
class RecordingAnalytics final : public Analytics {
public:
    struct Entry {
        Status status;
        std::string text;
    };

    void initialize() override;
    void progression(Status s, std::string_view text) override;

    std::vector<Entry> events;
    bool initialized = false;
};

}  // namespace plat
