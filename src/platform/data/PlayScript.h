#pragma once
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
struct PlayToken {
    std::string text;
    bool quoted = false;
    // The token as a value: number, bool, or string.
    Json value() const;
};

struct PlayExpr {
    enum class Kind { Pref, Field, Text, Fill, Active, NotActive, Scene, Log };
    Kind kind = Kind::Field;
    std::string subject;  // key, address, scene name or log substring
    std::string op;       // == != < <= > >= (Pref, Field, Text, Fill)
    PlayToken value;
    std::string source;   // the expression as written
};

struct PlayCommand {
    enum class Verb {
        Start, Load, Wait, Frames, Click, Press, Release, Slider, Drag, Axis, Key,
        Call, Set, PrefSet, AdsNext, Expect, Until, Screenshot
    };
    Verb verb = Verb::Start;
    int line = 0;
    std::string source;               // the line without its comment
    std::vector<PlayToken> args;      // after the verb (after "pref set" / "ads next" / "key")
    std::string keyAction;            // Key: down, up, tap; PrefSet: int, float
    double number = 0;                // Wait / Frames / Slider value / Axis value / Until timeout (seconds)
    PlayExpr expr;                    // Expect / Until
};

struct PlayScript {
    std::vector<PlayCommand> commands;

    // The first problem as "LINE: what is wrong" (the runner adds the file name).
    static Result<PlayScript> parse(std::string_view text);
    // Splits one line into tokens; false with `error` on an unterminated string.
    static bool tokenize(std::string_view line, std::vector<PlayToken>& out, std::string& error);
    static Result<PlayExpr> parseExpr(const std::vector<PlayToken>& tokens, std::size_t from, std::size_t to);
};

}  // namespace plat
