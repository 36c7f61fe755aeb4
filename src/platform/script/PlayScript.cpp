/*
 * Turns script text into a flat list of checked commands. parse() hands the text to parseText,
 * which goes line by line: tokenize splits the words, default and include lines are handled on the
 * spot, and parseCommand finds any other verb in kVerbs and runs its parser. Includes recurse with
 * the same Expansion, so their commands land in place in one shared list. The first error ends the
 * whole parse, and an error in a line carries its file and line number.
 */
#include "platform/script/PlayScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>

#include "platform/core/TextFile.h"

namespace plat {
namespace {

// The whole string must be one finite number: "", "5x", "inf" and "1e999" all fail. `out` may have
// been written even when this returns false.
bool parseNumber(std::string_view s, double& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    // from_chars does not accept a leading plus, so it is skipped by hand.
    if (*b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

bool isOp(std::string_view s) { return s == "==" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">="; }

// Rebuilds tokens [from, to) as text for messages. Quotes and escapes are put back, while comments
// and the original spacing are gone.
std::string join(const std::vector<PlayToken>& t, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) s += ' ';
        if (t[i].quoted) {
            s += '"';
            for (char c : t[i].text) {
                if (c == '"' || c == '\\') s += '\\';
                s += c;
            }
            s += '"';
        } else {
            s += t[i].text;
        }
    }
    return s;
}

}  // namespace

Json PlayToken::value() const {
    // Quotes force a string: "5" in quotes stays text, while a bare 5 becomes a number.
    if (quoted) return text;
    if (text == "true") return true;
    if (text == "false") return false;
    if (text == "null") return nullptr;
    // A dot or an exponent marks a floating value: 3 becomes an integer, while 3.0 and 3e0 stay
    // doubles.
    bool integral = !text.empty() && text.find_first_of(".eE") == std::string::npos;
    double d = 0;
    if (parseNumber(text, d)) {
        // Below this bound a double holds every whole number exactly, so the cast loses nothing;
        // larger integers stay doubles.
        if (integral && std::fabs(d) < 9.0e15) return static_cast<long long>(d);
        return d;
    }
    return text;
}

bool PlayScript::tokenize(std::string_view line, std::vector<PlayToken>& out, std::string& error) {
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // A # outside quotes ends the line, even straight after a word.
        if (c == '#') break;
        PlayToken t;
        // Quotes open a string only at the start of a token; inside a bare word, as in a"b, the
        // quote is an ordinary character.
        if (c == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // A backslash takes the next character as it is: \" gives a quote, and \n gives
                // the letter n, not a line break.
                if (d == '\\' && i < line.size()) d = line[i++];
                t.text += d;
            }
            if (!closed) {
                error = "unterminated string";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                t.text += line[i++];
        }
        out.push_back(std::move(t));
    }
    return true;
}

// Reads tokens [from, to); `from` must not exceed `to`, or the unsigned count wraps round.
Result<PlayExpr> PlayScript::parseExpr(const std::vector<PlayToken>& t, std::size_t from, std::size_t to) {
    using R = Result<PlayExpr>;
    PlayExpr e;
    e.source = join(t, from, to);
    std::size_t n = to - from;
    if (n == 0) return R::failure("missing expression");
    const PlayToken& head = t[from];
    // `subjectAt` lets both shapes share the check: in pref coins >= 5 the subject follows the
    // keyword, in Player.hp > 0 the head is itself the subject.
    auto comparison = [&](PlayExpr::Kind kind, std::size_t subjectAt) -> R {
        // KIND SUBJECT OP VALUE
        if (to - subjectAt != 3)
            return R::failure("expected " + head.text + " SUBJECT OP VALUE in \"" + e.source + "\"");
        if (!isOp(t[subjectAt + 1].text) || t[subjectAt + 1].quoted)
            return R::failure("unknown comparison \"" + t[subjectAt + 1].text + "\" (== != < <= > >=)");
        e.kind = kind;
        e.subject = t[subjectAt].text;
        e.op = t[subjectAt + 1].text;
        e.value = t[subjectAt + 2];
        return e;
    };
    // A quoted head matches no keyword, so "log" in quotes ends up as an unknown expression.
    if (!head.quoted) {
        if (head.text == "pref") return comparison(PlayExpr::Kind::Pref, from + 1);
        if (head.text == "text") return comparison(PlayExpr::Kind::Text, from + 1);
        if (head.text == "fill") return comparison(PlayExpr::Kind::Fill, from + 1);
        if (head.text == "active" || head.text == "!active" || head.text == "scene" || head.text == "log" ||
            head.text == "!log") {
            if (n != 2) return R::failure("expected " + head.text + " followed by one value in \"" + e.source + "\"");
            e.kind = head.text == "active"    ? PlayExpr::Kind::Active
                     : head.text == "!active" ? PlayExpr::Kind::NotActive
                     : head.text == "scene"   ? PlayExpr::Kind::Scene
                     : head.text == "log"     ? PlayExpr::Kind::Log
                                              : PlayExpr::Kind::NotLog;
            e.subject = t[from + 1].text;
            return e;
        }
    }
    // Tried after the keywords. Without a dot in the head or exactly three tokens, the general
    // message below is given.
    if (n == 3 && !head.quoted && head.text.find('.') != std::string::npos)
        return comparison(PlayExpr::Kind::Field, from);
    return R::failure("unknown expression \"" + e.source +
                      "\" (pref KEY OP V, TYPE.FIELD OP V, text ADDR OP \"s\", fill ADDR OP V, active ADDR, "
                      "!active ADDR, scene NAME, log \"s\")");
}

// --- commands: one parser per verb ---

namespace {
using V = PlayCommand::Verb;

// One line on its way to a command: its tokens, the command and the first problem.
struct Line {
    // Token 0 is the verb, so arguments count from 1. Both references belong to the caller and
    // must outlive this object.
    const std::vector<PlayToken>& tok;
    PlayCommand& c;
    std::string err;

    // Needs at least one token, or the subtraction wraps; parseText skips empty lines before any
    // command is parsed.
    std::size_t argCount() const { return tok.size() - 1; }  // after the verb
    const std::string& word(std::size_t i) const { return tok[i].text; }
    // Returns false so a parser can write `check || fail(...)` and return the result directly.
    bool fail(std::string why) {
        err = std::move(why);
        return false;
    }
    bool arity(std::size_t want, const std::string& usage) { return argCount() == want || fail("expected " + usage); }
    bool number(std::size_t i, const char* what, double& out) {
        if (i < tok.size() && !tok[i].quoted && parseNumber(tok[i].text, out)) return true;
        return fail(std::string("expected ") + what + (i < tok.size() ? ", got \"" + tok[i].text + "\"" : ""));
    }
    // The command's arguments are the tokens from `from` on.
    void args(std::size_t from) {
        // A line that is too short leaves the arguments empty, so parsers may call this before
        // checking the count.
        if (from < tok.size()) c.args.assign(tok.begin() + static_cast<long>(from), tok.end());
    }
};

bool whole(double v, double min, double max) { return v >= min && v == std::floor(v) && v <= max; }

// Seconds for wait and until: not negative, at most an hour.
bool seconds(Line& l, std::size_t i, const char* what, const char* negative) {
    // The value lands in the command's `number`, the field that parseCheck fills with its default
    // beforehand.
    if (!l.number(i, what, l.c.number)) return false;
    if (l.c.number < 0) return l.fail(negative);
    if (l.c.number > PlayScript::kMaxSeconds)
        return l.fail("expected at most " + formatNumber(PlayScript::kMaxSeconds, false) + " seconds, got \"" +
                      l.word(i) + "\"");
    return true;
}
std::string framesUsage(const char* what) {
    return std::string("expected a whole number of frames") + what + ", at most " +
           formatNumber(PlayScript::kMaxFrames, false);
}

bool parseStart(Line& l) { return l.arity(0, "start"); }
bool parseLoad(Line& l) {
    l.args(1);
    return l.arity(1, "load SCENE");
}
bool parseWait(Line& l) { return l.arity(1, "wait SECONDS") && seconds(l, 1, "seconds", "negative wait"); }
bool parseFrames(Line& l) {
    // Zero frames is allowed here, while drag needs at least 1.
    return l.arity(1, "frames N") && l.number(1, "a frame count", l.c.number) &&
           (whole(l.c.number, 0, PlayScript::kMaxFrames) || l.fail(framesUsage("")));
}
// click, press, release
bool parseControl(Line& l) {
    l.args(1);
    return l.arity(1, l.word(0) + " ADDR");
}
bool parseSlider(Line& l) {
    l.args(1);
    return l.arity(2, "slider ADDR VALUE") && l.number(2, "a slider value", l.c.number);
}
bool parseDrag(Line& l) {
    // The numbers are parsed only to check them; the command keeps all four arguments as tokens
    // and leaves `number` alone.
    l.args(1);
    double dx, dy, frames;
    return l.arity(4, "drag ADDR DX DY FRAMES") && l.number(2, "DX", dx) && l.number(3, "DY", dy) &&
           l.number(4, "a frame count", frames) &&
           (whole(frames, 1, PlayScript::kMaxFrames) || l.fail(framesUsage(" (1 or more)")));
}
bool parseAxis(Line& l) {
    l.args(1);
    return l.arity(2, "axis NAME VALUE") && l.number(2, "an axis value", l.c.number);
}
bool parseKey(Line& l) {
    // The action goes into keyAction and only the key into the arguments: key down Space gives
    // "down" and {Space}.
    l.args(2);
    if (!l.arity(2, "key down|up|tap KEY")) return false;
    l.c.keyAction = l.word(1);
    const auto& a = l.c.keyAction;
    return a == "down" || a == "up" || a == "tap" || l.fail("expected key down|up|tap KEY, got \"" + a + "\"");
}
bool parseCall(Line& l) {
    l.args(1);
    return (l.argCount() >= 1 && l.argCount() <= 2) || l.fail("expected call TYPE.OP [ARG]");
}
bool parseSet(Line& l) {
    l.args(1);
    return l.arity(2, "set TYPE.FIELD VALUE");
}
// pref set KEY int|float VALUE
bool parsePref(Line& l) {
    // The count is tested first, which keeps word(1) and word(3) in range.
    bool shaped = l.argCount() == 4 && l.word(1) == "set" && (l.word(3) == "int" || l.word(3) == "float");
    if (!shaped) return l.fail("expected pref set KEY int|float VALUE");
    auto& c = l.c;
    c.keyAction = l.word(3);
    // Key and value become the two arguments, and keyAction holds the type word: pref set coins
    // int 5 gives "int", {coins, 5} and number 5.
    c.args = {l.tok[2], l.tok[4]};
    bool isInt = c.keyAction == "int";
    if (!l.number(4, isInt ? "an integer" : "a number", c.number)) return false;
    // An integer may be written as 5.0, but it must have no fraction and its size may not exceed
    // 2147483647.
    if (isInt && (c.number != std::floor(c.number) || std::fabs(c.number) > 2147483647.0))
        return l.fail("expected an integer, got \"" + l.word(4) + "\"");
    return true;
}
bool parseAds(Line& l) {
    // Skips "next", so the outcome is the first argument.
    l.args(2);
    bool ok = l.argCount() == 2 && l.word(1) == "next" &&
              (l.word(2) == "earned" || l.word(2) == "skipped" || l.word(2) == "failed" || l.word(2) == "unavailable");
    return ok || l.fail("expected ads next earned|skipped|failed|unavailable");
}
// expect EXPR, until EXPR [timeout S]
bool parseCheck(Line& l) {
    std::size_t end = l.tok.size();
    l.c.number = 10;  // seconds an until waits by default
    const auto& t = l.tok;
    // Only an unquoted timeout in the second-last place counts. In until scene Menu timeout 5,
    // `end` becomes 3, so the expression is scene Menu and `number` is 5. For until timeout 5 the
    // range is empty and parseExpr reports a missing expression.
    if (l.c.verb == V::Until && t.size() >= 3 && !t[t.size() - 2].quoted && t[t.size() - 2].text == "timeout") {
        if (!seconds(l, t.size() - 1, "timeout seconds", "negative timeout")) return false;
        end = t.size() - 2;
    }
    auto e = PlayScript::parseExpr(t, 1, end);
    if (!e) return l.fail(e.error());
    l.c.expr = std::move(e.value());
    return true;
}
bool parseScreenshot(Line& l) {
    l.args(1);
    return l.arity(1, "screenshot FILE");
}

// Ties a word in the script to its verb and the function that checks its arguments.
struct VerbEntry {
    std::string_view name;
    V verb;
    bool (*parse)(Line&);
};
// Searched from the top by exact name. Verbs with the same argument shape share a parser: click,
// press and release differ only in the verb stored.
constexpr VerbEntry kVerbs[] = {
    {"start", V::Start, parseStart},
    {"load", V::Load, parseLoad},
    {"wait", V::Wait, parseWait},
    {"frames", V::Frames, parseFrames},
    {"click", V::Click, parseControl},
    {"press", V::Press, parseControl},
    {"release", V::Release, parseControl},
    {"slider", V::Slider, parseSlider},
    {"drag", V::Drag, parseDrag},
    {"axis", V::Axis, parseAxis},
    {"key", V::Key, parseKey},
    {"call", V::Call, parseCall},
    {"set", V::Set, parseSet},
    {"pref", V::PrefSet, parsePref},
    {"ads", V::AdsNext, parseAds},
    {"expect", V::Expect, parseCheck},
    {"until", V::Until, parseCheck},
    {"screenshot", V::Screenshot, parseScreenshot},
};

std::string at(const std::string& file, int line, const std::string& what) {
    return file + ":" + std::to_string(line) + ": " + what;
}

Result<PlayCommand> parseCommand(const std::vector<PlayToken>& tok, const std::string& file, int lineNo) {
    using R = Result<PlayCommand>;
    // Reads the first token straight away, so the caller must pass at least one.
    if (tok[0].quoted) return R::failure(at(file, lineNo, "expected a command, got a string"));
    auto entry = std::find_if(std::begin(kVerbs), std::end(kVerbs), [&](auto& e) { return e.name == tok[0].text; });
    if (entry == std::end(kVerbs)) return R::failure(at(file, lineNo, "unknown command \"" + tok[0].text + "\""));
    PlayCommand c;
    // Must be set before the parser runs: parseCheck reads the verb to tell until from expect.
    c.verb = entry->verb;
    c.file = file;
    c.line = lineNo;
    c.source = join(tok, 0, tok.size());
    Line l{tok, c, {}};
    if (!entry->parse(l)) return R::failure(at(file, lineNo, l.err));
    return c;
}

// --- includes ---

std::string normalPath(const std::filesystem::path& p) { return p.lexically_normal().generic_string(); }

// A script being read, includes expanded in place.
using Params = std::map<std::string, std::string, std::less<>>;

// State shared by the whole recursion. `open` works as a stack: include pushes a path before
// reading the file's lines and pops it afterwards.
struct Expansion {
    const PlaySource& source;
    PlayScript script;
    std::vector<std::string> open;  // the files being read, outermost first
};

// Declared ahead because include and parseText call each other.
Status parseText(Expansion& x, std::string_view text, const std::string& file, Params params);

// An upper-case letter, then upper-case letters, digits or underscores: A_1 passes, while coin and
// _A do not.
bool isParamName(std::string_view n) {
    if (n.empty() || n[0] < 'A' || n[0] > 'Z') return false;
    return std::all_of(n.begin(), n.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
}

// Replaces every {NAME} in a word with the value the file was given.
Status substitute(std::string& text, const Params& params, const std::string& file, int lineNo) {
    // The result is built apart from the input, so inserted values are not scanned again: a value
    // that contains {B} stays as written.
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t open = text.find('{', pos);
        std::size_t close = open == std::string::npos ? open : text.find('}', open);
        // A brace that opens no valid name is copied as plain text and the search resumes just
        // after it: with B=7, {a{B} becomes {a7.
        if (close == std::string::npos || !isParamName(std::string_view(text).substr(open + 1, close - open - 1))) {
            std::size_t end = open == std::string::npos ? text.size() : open + 1;
            out.append(text, pos, end - pos);
            pos = end;
            continue;
        }
        std::string name = text.substr(open + 1, close - open - 1);
        auto it = params.find(name);
        if (it == params.end())
            return failure(at(file, lineNo,
                              "{" + name + "} has no value: give it as include FILE " + name +
                                  "=VALUE, or a default line in the file"));
        out.append(text, pos, open - pos);
        out += it->second;
        pos = close + 1;
    }
    text = std::move(out);
    return success();
}

Status include(Expansion& x, const std::vector<PlayToken>& tok, const std::string& file, int lineNo,
               const Params& outer) {
    if (tok.size() < 2) return failure(at(file, lineNo, "expected include FILE [NAME=VALUE ...]"));
    // The included file sees its includer's values, and the ones this line gives over them.
    Params params = outer;
    // The first = splits the pair, so A=x=y gives A the value x=y, and A= gives an empty one. A
    // value with spaces needs quotes around the whole pair, as in "A=b c".
    for (std::size_t i = 2; i < tok.size(); ++i) {
        std::size_t eq = tok[i].text.find('=');
        if (eq == std::string::npos || !isParamName(std::string_view(tok[i].text).substr(0, eq)))
            return failure(at(file, lineNo, "expected include FILE [NAME=VALUE ...], got \"" + tok[i].text + "\""));
        params[tok[i].text.substr(0, eq)] = tok[i].text.substr(eq + 1);
    }
    // Paths are relative to the including file's folder. Normalising makes sub/../a and a compare
    // equal in the cycle check.
    std::string path = normalPath(std::filesystem::path(file).parent_path() / tok[1].text);
    // Only files still being read count, so a script may include the same file twice in a row.
    if (std::find(x.open.begin(), x.open.end(), path) != x.open.end()) {
        std::string chain;
        for (auto& f : x.open) chain += f + " -> ";
        return failure(at(file, lineNo, "include cycle: " + chain + path));
    }
    // `open` also holds the outermost script, so its size is one more than the current include
    // depth.
    if (static_cast<int>(x.open.size()) > PlayScript::kMaxIncludeDepth)
        return failure(at(file, lineNo, "includes nested deeper than " + std::to_string(PlayScript::kMaxIncludeDepth)));
    std::optional<std::string> text;
    // A supplied reader replaces the disk completely; when it returns nothing, the file counts as
    // unreadable and the disk is not tried.
    if (x.source.read) {
        text = x.source.read(path);
        if (!text) return failure(at(file, lineNo, "cannot read included file " + path));
    } else {
        auto disk = PlayScript::readFile(path);
        // A missing file is recognised by the end of the error text, so this test depends on the
        // wording used by readTextFile.
        if (!disk && disk.error().ends_with(": no such file"))
            return failure(at(file, lineNo, "cannot read included file " + path));
        if (!disk) return failure(at(file, lineNo, "cannot include " + disk.error()));
        text = std::move(disk.value());
    }
    // Text from a supplied reader has not been measured before this point.
    if (text->size() > PlayScript::kMaxFileBytes)
        return failure(
            at(file, lineNo, "included file " + path + " is more than " + describeSize(PlayScript::kMaxFileBytes)));
    x.open.push_back(path);
    // The status is held until the path is popped, so `open` is restored on failure as well.
    Status st = parseText(x, *text, path, std::move(params));
    x.open.pop_back();
    return st;
}

// `params` is a copy: defaults set in an included file do not reach its includer, while those set
// before an include line are passed down.
Status parseText(Expansion& x, std::string_view text, const std::string& file, Params params) {
    int lineNo = 0;
    std::size_t pos = 0;
    // The <= gives empty text, or the end after a final newline, one last empty line; the position
    // is then set past the end, which stops the loop.
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        if (line.size() > PlayScript::kMaxLineBytes)
            return failure(
                at(file, lineNo, "line longer than " + std::to_string(PlayScript::kMaxLineBytes) + " characters"));
        std::vector<PlayToken> tok;
        std::string err;
        if (!PlayScript::tokenize(line, tok, err)) return failure(at(file, lineNo, err));
        if (tok.empty()) continue;
        for (auto& t : tok)
            if (t.text.size() > PlayScript::kMaxWordBytes)
                return failure(
                    at(file, lineNo,
                       "a word or address longer than " + std::to_string(PlayScript::kMaxWordBytes) + " characters"));
        if (x.script.commands.size() >= PlayScript::kMaxCommands)
            return failure(
                at(file, lineNo,
                   "more than " + std::to_string(PlayScript::kMaxCommands) + " commands (includes counted)"));
        // `default NAME VALUE`: the value of {NAME} when the includer gives none.
        if (!tok[0].quoted && tok[0].text == "default") {
            if (tok.size() != 3 || !isParamName(tok[1].text))
                return failure(at(file, lineNo, "expected default NAME VALUE"));
            // try_emplace keeps a value that is already there, so the includer's value wins, and
            // so does the first of two defaults. The line skips substitution, so a {NAME} in the
            // value stays literal.
            params.try_emplace(tok[1].text, tok[2].text);
            continue;
        }
        // Starts at 1, so the verb itself cannot come from a parameter; quoted words are
        // substituted like bare ones.
        for (std::size_t i = 1; i < tok.size(); ++i)
            if (auto st = substitute(tok[i].text, params, file, lineNo); !st) return st;
        // Handled after substitution, so the file name and the values passed on may use
        // parameters.
        if (!tok[0].quoted && tok[0].text == "include") {
            if (auto st = include(x, tok, file, lineNo, params); !st) return st;
            continue;
        }
        auto c = parseCommand(tok, file, lineNo);
        if (!c) return failure(c.error());
        x.script.commands.push_back(std::move(c.value()));
    }
    return success();
}

}  // namespace

Result<std::string> PlayScript::readFile(const std::string& path) { return readTextFile(path, kMaxFileBytes, path); }

Result<PlayScript> PlayScript::parse(std::string_view text, const PlaySource& source) {
    if (text.size() > kMaxFileBytes)
        return Result<PlayScript>::failure(source.file + ": more than " + describeSize(kMaxFileBytes));
    // The outermost script starts on the stack, so an include that leads back to it is reported as
    // a cycle.
    Expansion x{source, {}, {normalPath(source.file)}};
    if (auto st = parseText(x, text, source.file, {}); !st) return Result<PlayScript>::failure(st.error());
    return std::move(x.script);
}

}  // namespace plat
