#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/reflect/Reflection.h"

namespace plat {

// A parsed play script (see ScriptRunner for what the commands do). One
// command per line; '#' outside a quoted string starts a comment. Values are
// numbers, true/false or double-quoted strings ("a \"b\"" with \" and \\);
// a bare word is a string.
//
// `include FILE` reads FILE (relative to the folder of the script that names
// it) and its commands stand in place of the line, keeping their own file and
// line for messages. Includes nest up to kMaxIncludeDepth deep; a cycle or a
// file that cannot be read makes the script bad.
//
// `include FILE NAME=VALUE ...` also gives the file values: each {NAME} in its
// words (and in the files it includes) reads VALUE. A `default NAME VALUE` line
// gives the value used when the includer gives none; a {NAME} without a value
// makes the script bad. One opening or task can so serve levels whose objects
// or texts are named differently.
struct PlayToken {
    std::string text;
    bool quoted = false;
    // The token as a value: number, bool, or string.
    Json value() const;
};

struct PlayExpr {
    enum class Kind { Pref, Field, Text, Fill, Active, NotActive, Scene, Log, NotLog };
    Kind kind = Kind::Field;
    std::string subject;  // key, address, scene name or log substring
    std::string op;       // == != < <= > >= (Pref, Field, Text, Fill)
    PlayToken value;
    std::string source;  // the expression as written
};

struct PlayCommand {
    enum class Verb {
        Start,
        Load,
        Wait,
        Frames,
        Click,
        Press,
        Release,
        Slider,
        Drag,
        Axis,
        Key,
        Call,
        Set,
        PrefSet,
        AdsNext,
        Expect,
        Until,
        Screenshot
    };
    static constexpr int kVerbCount = static_cast<int>(Verb::Screenshot) + 1;

    Verb verb = Verb::Start;
    std::string file;  // the script the line is in (the main one or an included one)
    int line = 0;
    std::string source;           // the line without its comment
    std::vector<PlayToken> args;  // after the verb (after "pref set" / "ads next" / "key")
    std::string keyAction;        // Key: down, up, tap; PrefSet: int, float
    double number = 0;            // Wait / Frames / Slider value / Axis value / Until timeout (seconds)
    PlayExpr expr;                // Expect / Until
};

// Where a script's text came from, so includes can be found and messages name the file.
struct PlaySource {
    std::string file = "script";  // names the script in messages; its folder anchors includes
    // Reads an included file by path; nullopt when it cannot be read. Unset: from disk (readFile).
    std::function<std::optional<std::string>(const std::string& path)> read;
};

struct PlayScript {
    static constexpr int kMaxIncludeDepth = 8;
    // Limits far above any real script (the longest is about 25 KB and 600
    // lines), so a wrong or hostile file is refused instead of eating memory
    // or running for days.
    static constexpr std::size_t kMaxFileBytes = 4u << 20;
    static constexpr std::size_t kMaxLineBytes = 4096;
    static constexpr std::size_t kMaxWordBytes = 1024;  // one address, value or path
    static constexpr std::size_t kMaxCommands = 100000;
    static constexpr double kMaxSeconds = 3600;   // one wait or until timeout
    static constexpr double kMaxFrames = 230400;  // an hour at 64 frames a second

    std::vector<PlayCommand> commands;

    // A script file from disk: a regular file of at most kMaxFileBytes.
    static Result<std::string> readFile(const std::string& path);
    // The first problem as "FILE:LINE: what is wrong".
    static Result<PlayScript> parse(std::string_view text, const PlaySource& source = {});
    // Splits one line into tokens; false with `error` on an unterminated string.
    static bool tokenize(std::string_view line, std::vector<PlayToken>& out, std::string& error);
    static Result<PlayExpr> parseExpr(const std::vector<PlayToken>& tokens, std::size_t from, std::size_t to);
};

}  // namespace plat
