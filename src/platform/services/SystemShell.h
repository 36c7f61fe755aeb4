#pragma once
#include <string>

#include "platform/services/Shell.h"

namespace plat {

// The desktop shell: opens addresses with xdg-open (fork/exec, no shell, the
// address as one argument; the opener runs detached and is not waited for).
// Headless, it only logs what it would open. quit() sets a flag the frame loop
// reads.
class SystemShell final : public Shell {
public:
    explicit SystemShell(bool headless, std::string opener = "xdg-open");

    bool openUrl(std::string_view url) override;
    void quit() override;
    bool quitRequested() const override { return quit_; }

private:
    bool headless_;
    std::string opener_;
    bool quit_ = false;
};

}  // namespace plat
