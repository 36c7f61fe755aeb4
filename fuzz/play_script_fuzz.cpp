// Play scripts from untrusted bytes: parsed, then run against the game's own
// start scene on the fixed clock. The parser reports a line or succeeds, and the
// runner ends with 0, 1 or 2; neither crashes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/script/PlayScript.h"
#include "platform/script/ScriptRunner.h"
#include "platform/testing/Harness.h"

namespace {
std::shared_ptr<plat::Assets> assets() {
    static std::shared_ptr<plat::Assets> a = plat::Assets::create(GB_SOURCE_ASSETS);
    return a;
}

// Long waits say nothing new about the script and only slow the fuzzer down.
void shorten(plat::PlayScript& script) {
    using V = plat::PlayCommand::Verb;
    for (auto& c : script.commands) {
        if (c.verb == V::Wait || c.verb == V::Until) c.number = std::min(c.number, 0.25);
        if (c.verb == V::Frames) c.number = std::min(c.number, 16.0);
        if (c.verb == V::Drag && c.args.size() == 4) c.args[3].text = "2";
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // Includes would read the disk: the bytes are the whole script.
    plat::PlaySource source{"fuzz.play", [](const std::string&) { return std::optional<std::string>(); }};
    auto script = plat::PlayScript::parse(text, source);
    if (!script) return 0;
    for (auto& c : script.value().commands)
        for (auto& a : c.args) (void)a.value();
    shorten(script.value());
    if (script.value().commands.size() > 64) return 0;

    plat::testing::Harness h;
    auto lib = assets();
    plat::Assets::setCurrent(lib);
    plat::SceneLoader::install(lib);
    std::ostringstream out;
    plat::ScriptRunner runner(h.world(), lib, out, {"fuzz.play", "Start"});
    int code = runner.run(script.value());
    if (code < 0 || code > 2) __builtin_trap();
    return 0;
}
