// Play scripts from untrusted bytes: the parser reports a line or succeeds, never crashes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/script/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // "include self.inc" reads the input again (a cycle once inside); other files are missing.
    // Nothing touches the disk.
    plat::PlaySource source{"fuzz.play", [text](const std::string& path) -> std::optional<std::string> {
                                if (path != "self.inc") return std::nullopt;
                                return std::string(text);
                            }};
    auto script = plat::PlayScript::parse(text, source);
    if (script) {
        for (auto& c : script.value().commands)
            for (auto& a : c.args) (void)a.value();
    }
    return 0;
}
