// Play scripts from untrusted bytes: the parser reports a line or succeeds, never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/data/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto script = plat::PlayScript::parse(text);
    if (script) {
        for (auto& c : script.value().commands)
            for (auto& a : c.args) (void)a.value();
    }
    return 0;
}
