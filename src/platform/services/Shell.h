#pragma once
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace plat {

// Whether openUrl may open `url`: an http: or https: address (scheme in any
// case) with a host, and no spaces or control characters. Everything else
// (file:, javascript:, ftp:, a bare path) is refused.
inline bool isOpenableUrl(std::string_view url) {
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme;
    for (char c : url.substr(0, colon)) scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (scheme != "http" && scheme != "https") return false;
    std::string_view rest = url.substr(colon + 1);
    if (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/') return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

// isOpenableUrl, with the log line every shell writes when it refuses.
inline bool admitUrl(std::string_view url) {
    if (isOpenableUrl(url)) return true;
    log("shell: refused to open \"" + std::string(url) + "\" (only http and https addresses are opened)");
    return false;
}

// Leaving the game for the outside world: web and store pages, quitting.
class Shell {
public:
    virtual ~Shell() = default;
    // Opens an http: or https: address; anything else is refused with a log
    // line. Returns whether it was opened (handed to the opener).
    virtual bool openUrl(std::string_view url) = 0;
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;
};

}  // namespace plat
