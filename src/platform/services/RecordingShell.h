#pragma once
#include <string>
#include <vector>

#include "platform/services/Shell.h"

namespace plat {

// The shell for tests: records accepted addresses and quit calls, opens nothing.
class RecordingShell final : public Shell {
public:
    bool openUrl(std::string_view url) override;
    void quit() override;
    bool quitRequested() const override { return quits > 0; }

    std::vector<std::string> opened;
    int quits = 0;
};

}  // namespace plat
