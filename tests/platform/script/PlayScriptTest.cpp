/*
 * Covers how the script parser expands include lines into one flat command list. Files are served
 * from a map through the reader callback in PlaySource, so a test controls what exists and can see
 * which paths were asked for. The cases follow the path of an include: resolving it against the
 * including file, filling in {NAME} values, and refusing missing files, cycles and too much
 * nesting. Each command and each error must carry the file and line it came from, not those of the
 * main script.
 */
#include "platform/script/PlayScript.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {
using namespace plat;

// Scripts from a table of files instead of the disk; every read is recorded.
struct Files {
    // Keyed by the path the parser asks for after resolving it, so "../shared/opening.inc" from
    // levels/one.play must be stored as "shared/opening.inc".
    std::map<std::string, std::string> text;
    std::vector<std::string> reads;

    // The reader captures this, so the Files object must outlive the parse and stay where it is
    // while the parse runs. A path not in the map gives nullopt, which the parser reports as a
    // file it cannot read.
    PlaySource source(std::string file) {
        return {std::move(file), [this](const std::string& path) -> std::optional<std::string> {
                    reads.push_back(path);
                    auto it = text.find(path);
                    if (it == text.end()) return std::nullopt;
                    return it->second;
                }};
    }
    // The main text is handed over directly, so the main script does not show up in reads. at()
    // throws if a test forgot to add it.
    Result<PlayScript> parse(const std::string& main) { return PlayScript::parse(text.at(main), source(main)); }
};

// Flattens each command to "file:line source", so that one comparison checks order, origin and
// text together.
std::vector<std::string> where(const PlayScript& s) {
    std::vector<std::string> out;
    for (auto& c : s.commands) out.push_back(c.file + ":" + std::to_string(c.line) + " " + c.source);
    return out;
}

TEST(PlayScriptInclude, IncludedLinesStandInPlaceWithTheirOwnFileAndLine) {
    Files f;
    f.text["levels/one.play"] = "start\ninclude ../shared/opening.inc   # the menus\nexpect scene GamePlay\n";
    // Relative to the including file's folder, not to the main script's.
    f.text["shared/opening.inc"] = "# menus\nclick UI/Play\ninclude \"parts/mode.inc\"\n";
    f.text["shared/parts/mode.inc"] = "\nclick UI/Mode/First\n";
    auto s = f.parse("levels/one.play");
    ASSERT_TRUE(s) << s.error();
    EXPECT_EQ(where(s.value()), (std::vector<std::string>{
                                    "levels/one.play:1 start",
                                    "shared/opening.inc:2 click UI/Play",
                                    "shared/parts/mode.inc:2 click UI/Mode/First",
                                    "levels/one.play:3 expect scene GamePlay",
                                }));
    EXPECT_EQ(f.reads, (std::vector<std::string>{"shared/opening.inc", "shared/parts/mode.inc"}));
}

TEST(PlayScriptInclude, BadIncludesNameTheFileAndLineThatMetThem) {
    struct Case {
        std::map<std::string, std::string> files;
        const char* error;
    };
    // The error belongs to the line that fails, even two files down. In the cycle cases paths are
    // compared after tidying: sub/../b.inc appears in the chain as b.inc, so a detour through a
    // folder cannot hide a loop.
    const Case cases[] = {
        {{{"main.play", "start\ninclude gone.inc\n"}}, "main.play:2: cannot read included file gone.inc"},
        {{{"main.play", "include\n"}}, "main.play:1: expected include FILE [NAME=VALUE ...]"},
        {{{"main.play", "include a.inc b.inc\n"}},
         "main.play:1: expected include FILE [NAME=VALUE ...], got \"b.inc\""},
        // an error inside an included file is reported there, with its own line
        {{{"main.play", "start\ninclude a.inc\n"}, {"a.inc", "wait 1\n\njump 3\n"}},
         "a.inc:3: unknown command \"jump\""},
        {{{"main.play", "include a.inc\n"}, {"a.inc", "include sub/b.inc\n"}, {"sub/b.inc", "key sideways X\n"}},
         "sub/b.inc:1: expected key down|up|tap KEY, got \"sideways\""},
        {{{"main.play", "include a.inc\n"}, {"a.inc", "wait 1\ninclude a.inc\n"}},
         "a.inc:2: include cycle: main.play -> a.inc -> a.inc"},
        {{{"main.play", "include a.inc\n"}, {"a.inc", "include sub/../b.inc\n"}, {"b.inc", "include main.play\n"}},
         "b.inc:1: include cycle: main.play -> a.inc -> b.inc -> main.play"},
    };
    for (const auto& c : cases) {
        Files f;
        f.text = c.files;
        auto s = f.parse("main.play");
        ASSERT_FALSE(s) << c.error;
        EXPECT_EQ(s.error(), c.error);
    }
}

TEST(PlayScriptInclude, ValuesFillTheIncludedWordsAndDefaultsStandIn) {
    Files f;
    // The quotes go round the whole NAME=VALUE word, since the value has spaces in it. The second
    // include gives no values, so the same file must then fall back on its defaults; nothing may
    // be left over from the first.
    f.text["main.play"] =
        "include task.inc LEVEL=Classic09 \"GOAL=Load the truck\"\n"
        "include task.inc\n";
    // The default gives way to the includer's value; nested includes see the values too.
    f.text["task.inc"] =
        "default LEVEL Level8\n"
        "default GOAL \"Load two pallets\"\n"
        "until text Objective == \"{GOAL}\" timeout 10\n"
        "include part.inc\n";
    // {LEVEL} is replaced wherever it stands, also twice in one word. Braces round something that
    // is not a name are kept as plain text.
    f.text["part.inc"] = "expect active {LEVEL}/Task/{LEVEL}Hint\nexpect text Label == \"{not a name}\"\n";
    auto s = f.parse("main.play");
    ASSERT_TRUE(s) << s.error();
    EXPECT_EQ(where(s.value()), (std::vector<std::string>{
                                    "task.inc:3 until text Objective == \"Load the truck\" timeout 10",
                                    "part.inc:1 expect active Classic09/Task/Classic09Hint",
                                    "part.inc:2 expect text Label == \"{not a name}\"",
                                    "task.inc:3 until text Objective == \"Load two pallets\" timeout 10",
                                    "part.inc:1 expect active Level8/Task/Level8Hint",
                                    "part.inc:2 expect text Label == \"{not a name}\"",
                                }));

    // Names are upper case, so level=1 is refused as a malformed word. A {LEVEL} without a value
    // is an error at the line that uses it, not an empty string.
    const std::pair<std::map<std::string, std::string>, const char*> bad[] = {
        {{{"main.play", "include a.inc\n"}, {"a.inc", "click {LEVEL}/Ok\n"}},
         "a.inc:1: {LEVEL} has no value: give it as include FILE LEVEL=VALUE, or a default line in the file"},
        {{{"main.play", "include a.inc level=1\n"}, {"a.inc", "frames 1\n"}},
         "main.play:1: expected include FILE [NAME=VALUE ...], got \"level=1\""},
        {{{"main.play", "default LEVEL\n"}}, "main.play:1: expected default NAME VALUE"},
    };
    for (const auto& [files, error] : bad) {
        Files g;
        g.text = files;
        auto t = g.parse("main.play");
        ASSERT_FALSE(t) << error;
        EXPECT_EQ(t.error(), error);
    }
}

TEST(PlayScriptInclude, NestingStopsAtTheDepthLimit) {
    // main -> d1 -> d2 -> ... each file includes the next.
    auto chain = [](int depth) {
        // Returning Files by value is fine here, because no reader holding its address exists
        // until parse is called on the result.
        Files f;
        f.text["main.play"] = "include d1.inc\n";
        // With depth 2, d1.inc includes d2.inc, and d2.inc holds the single command.
        for (int i = 1; i <= depth; ++i)
            f.text["d" + std::to_string(i) + ".inc"] =
                i < depth ? "include d" + std::to_string(i + 1) + ".inc\n" : "frames 1\n";
        return f;
    };
    // Exactly at the limit: main.play includes d1.inc and so on down to d8.inc, and the command in
    // d8.inc must come through.
    Files ok = chain(PlayScript::kMaxIncludeDepth);
    auto s = ok.parse("main.play");
    ASSERT_TRUE(s) << s.error();
    ASSERT_EQ(s.value().commands.size(), 1u);
    EXPECT_EQ(s.value().commands[0].file, "d8.inc");

    // One file more. The blame falls on d8.inc, whose first line asks for the ninth level.
    Files deep = chain(PlayScript::kMaxIncludeDepth + 1);
    auto t = deep.parse("main.play");
    ASSERT_FALSE(t);
    EXPECT_EQ(t.error(), "d8.inc:1: includes nested deeper than 8");
}

}  // namespace
