#pragma once
#include "platform/services/Analytics.h"
#include "platform/services/Files.h"

namespace plat {

// Analytics kept on disk: one JSON object per line in analytics.jsonl in the
// data directory, appended as events happen:
//   {"event":"initialize","seq":1}
//   {"event":"progression","status":"start","text":"Mode FirstModeLevel 3","seq":2}
// seq counts events of this run from 1. Each event is one whole line (see
// Files::appendLine), even on a full disk. A write that fails is logged and
// dropped (analytics never stops the game).
class FileAnalytics final : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit FileAnalytics(Files& files);
    void initialize() override;
    void progression(Status s, std::string_view text) override;

private:
    void append_(std::string line);
    Files& files_;
    long long seq_ = 0;
};

}  // namespace plat
