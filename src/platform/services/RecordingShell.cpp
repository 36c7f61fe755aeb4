/*
 * Applies the shared address check before recording, so a refused url is logged but not added to
 * `opened`.
 */
#include "platform/services/RecordingShell.h"

namespace plat {

bool RecordingShell::openUrl(std::string_view url) {
    if (!admitUrl(url)) return false;
    log("shell: open " + std::string(url));
    opened.emplace_back(url);
    return true;
}

void RecordingShell::quit() {
    log("shell: quit");
    ++quits;
}

}  // namespace plat
