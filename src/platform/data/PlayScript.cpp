/*
 * Turns script text into a checked list of commands before anything is run. parse cuts the text
 * into lines, tokenize splits a line into words and strings, and the first word picks the branch
 * that checks the arguments and fills a command. The condition of an expect or until goes on to
 * parseExpr. Addresses, scene names and keys pass through as text without being looked up. The
 * first bad line ends the parse, so a caller gets either the whole script or one error with its
 * line number.
 */
#include "platform/data/PlayScript.h"

#include <charconv>
#include <cmath>

namespace plat {
namespace {

// The whole token has to be a number: "12px" fails because from_chars stops before the end.
// from_chars takes no leading '+', so it is skipped first, and a lone "+" then fails as an empty
// number. It does accept "inf" and "nan", which isfinite turns away.
bool parseNumber(std::string_view s, double& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    if (*b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

bool isOp(std::string_view s) { return s == "==" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">="; }

// Rebuilds text from the tokens in [from, to), so runs of blanks become one space and the comment
// is gone. Quotes and backslashes are escaped again, so tokenizing the result gives the same
// tokens.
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
    // A quoted token skips the guessing below, so "5" or "true" in quotes stays a string.
    if (quoted) return text;
    if (text == "true") return true;
    if (text == "false") return false;
    if (text == "null") return nullptr;
    // How the number is written decides its type: 1000 becomes an integer, while 1e3 and 1000.0
    // stay doubles.
    bool integral = !text.empty() && text.find_first_of(".eE") == std::string::npos;
    double d = 0;
    if (parseNumber(text, d)) {
        // Below 9.0e15 a double still holds every whole number exactly (the limit is 2^53, about
        // 9.007e15), so the cast loses nothing. Larger values stay doubles.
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
        // A '#' also ends a bare word, since the word loop below stops at it: a#b gives the token
        // a and the rest is comment.
        if (c == '#') break;
        PlayToken t;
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
                // A backslash takes the next character as it is, so \n is the letter n and not a
                // line break. One at the very end of the line has nothing to escape, and the
                // string then fails as unterminated.
                if (d == '\\' && i < line.size()) d = line[i++];
                t.text += d;
            }
            if (!closed) {
                error = "unterminated string";
                return false;
            }
        } else {
            // A quote inside a bare word is an ordinary character, so a"b is a single token. Only
            // a quote at the start of a token opens a string.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                t.text += line[i++];
        }
        out.push_back(std::move(t));
    }
    return true;
}

Result<PlayExpr> PlayScript::parseExpr(const std::vector<PlayToken>& t, std::size_t from, std::size_t to) {
    using R = Result<PlayExpr>;
    PlayExpr e;
    e.source = join(t, from, to);
    // The subtraction is unsigned, so callers must pass from <= to.
    std::size_t n = to - from;
    if (n == 0) return R::failure("missing expression");
    const PlayToken& head = t[from];
    // Shared by the four kinds that compare. With tokens expect pref coins >= 10 the range is 1 to
    // 5 and subjectAt is 2, which leaves exactly the three tokens needed. The Field form has no
    // keyword, so its subject is the head itself.
    auto comparison = [&](PlayExpr::Kind kind, std::size_t subjectAt) -> R {
        // KIND SUBJECT OP VALUE
        if (to - subjectAt != 3) return R::failure("expected " + head.text + " SUBJECT OP VALUE in \"" + e.source + "\"");
        // The operator has to be a bare word; "==" in quotes counts as a string and is refused.
        if (!isOp(t[subjectAt + 1].text) || t[subjectAt + 1].quoted)
            return R::failure("unknown comparison \"" + t[subjectAt + 1].text + "\" (== != < <= > >=)");
        e.kind = kind;
        e.subject = t[subjectAt].text;
        e.op = t[subjectAt + 1].text;
        e.value = t[subjectAt + 2];
        return e;
    };
    if (!head.quoted) {
        if (head.text == "pref") return comparison(PlayExpr::Kind::Pref, from + 1);
        if (head.text == "text") return comparison(PlayExpr::Kind::Text, from + 1);
        if (head.text == "fill") return comparison(PlayExpr::Kind::Fill, from + 1);
        if (head.text == "active" || head.text == "!active" || head.text == "scene" || head.text == "log") {
            if (n != 2) return R::failure("expected " + head.text + " followed by one value in \"" + e.source + "\"");
            e.kind = head.text == "active"    ? PlayExpr::Kind::Active
                     : head.text == "!active" ? PlayExpr::Kind::NotActive
                     : head.text == "scene"   ? PlayExpr::Kind::Scene
                                              : PlayExpr::Kind::Log;
            e.subject = t[from + 1].text;
            return e;
        }
    }
    // Tried after the keywords, so those win over a field name. A dotted head with the wrong
    // number of tokens falls through to the general message, which lists every form.
    if (n == 3 && !head.quoted && head.text.find('.') != std::string::npos) return comparison(PlayExpr::Kind::Field, from);
    return R::failure("unknown expression \"" + e.source +
                      "\" (pref KEY OP V, TYPE.FIELD OP V, text ADDR OP \"s\", fill ADDR OP V, active ADDR, "
                      "!active ADDR, scene NAME, log \"s\")");
}

Result<PlayScript> PlayScript::parse(std::string_view text) {
    using R = Result<PlayScript>;
    PlayScript script;
    int lineNo = 0;
    std::size_t pos = 0;
    // The <= lets a position equal to the size through as one last empty line, which is skipped.
    // The last line sets pos to size + 1, which ends the loop.
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        std::vector<PlayToken> tok;
        std::string err;
        auto fail = [&](const std::string& what) { return R::failure(std::to_string(lineNo) + ": " + what); };
        if (!tokenize(line, tok, err)) return fail(err);
        if (tok.empty()) continue;
        PlayCommand c;
        c.line = lineNo;
        c.source = join(tok, 0, tok.size());
        const std::string& verb = tok[0].text;
        std::size_t n = tok.size() - 1;
        // Checks the index before touching the token, so it can be called for an argument that is
        // not there. It sets err itself, so a caller only has to pass the false on.
        auto number = [&](std::size_t i, const char* what, double& out) -> bool {
            if (i >= tok.size() || tok[i].quoted || !parseNumber(tok[i].text, out)) {
                err = std::string("expected ") + what + (i < tok.size() ? ", got \"" + tok[i].text + "\"" : "");
                return false;
            }
            return true;
        };
        auto args = [&](std::size_t from) {
            // Branches call this even after a failed count check, so a line that is too short must
            // leave args empty instead of forming a bad range.
            if (from < tok.size()) c.args.assign(tok.begin() + static_cast<long>(from), tok.end());
        };
        auto arity = [&](std::size_t want, const char* usage) -> bool {
            if (n != want) {
                err = std::string("expected ") + usage;
                return false;
            }
            return true;
        };
        bool ok = true;
        if (tok[0].quoted) return fail("expected a command, got a string");
        if (verb == "start") {
            c.verb = PlayCommand::Verb::Start;
            ok = arity(0, "start");
        } else if (verb == "load") {
            c.verb = PlayCommand::Verb::Load;
            ok = arity(1, "load SCENE");
            args(1);
        } else if (verb == "wait") {
            c.verb = PlayCommand::Verb::Wait;
            // Steps run left to right and stop at the first failure. The comma expression sets the
            // message and yields false, which lets a range check sit in the same chain.
            ok = arity(1, "wait SECONDS") && number(1, "seconds", c.number) && (c.number >= 0 || (err = "negative wait", false));
        } else if (verb == "frames") {
            c.verb = PlayCommand::Verb::Frames;
            // Compared with its floor because the number is parsed as a double: 1e3 passes as
            // 1000, 2.5 is refused.
            ok = arity(1, "frames N") && number(1, "a frame count", c.number) &&
                 ((c.number >= 0 && c.number == std::floor(c.number) && c.number <= 1e7) ||
                  (err = "expected a whole number of frames", false));
        } else if (verb == "click" || verb == "press" || verb == "release") {
            c.verb = verb == "click" ? PlayCommand::Verb::Click
                     : verb == "press" ? PlayCommand::Verb::Press
                                       : PlayCommand::Verb::Release;
            // The joined usage text is a temporary that lives until the end of this statement,
            // long enough for arity to copy it into err.
            ok = arity(1, (verb + " ADDR").c_str());
            args(1);
        } else if (verb == "slider") {
            c.verb = PlayCommand::Verb::Slider;
            ok = arity(2, "slider ADDR VALUE") && number(2, "a slider value", c.number);
            args(1);
        } else if (verb == "drag") {
            c.verb = PlayCommand::Verb::Drag;
            // These three are parsed only to check them. The command keeps all four tokens in
            // args, and its number stays 0.
            double dx, dy, frames;
            ok = arity(4, "drag ADDR DX DY FRAMES") && number(2, "DX", dx) && number(3, "DY", dy) &&
                 number(4, "a frame count", frames) &&
                 ((frames >= 1 && frames == std::floor(frames) && frames <= 1e6) ||
                  (err = "expected a whole number of frames (1 or more)", false));
            args(1);
        } else if (verb == "axis") {
            c.verb = PlayCommand::Verb::Axis;
            ok = arity(2, "axis NAME VALUE") && number(2, "an axis value", c.number);
            args(1);
        } else if (verb == "key") {
            c.verb = PlayCommand::Verb::Key;
            ok = arity(2, "key down|up|tap KEY");
            if (ok) {
                c.keyAction = tok[1].text;
                if (c.keyAction != "down" && c.keyAction != "up" && c.keyAction != "tap")
                    ok = (err = "expected key down|up|tap KEY, got \"" + c.keyAction + "\"", false);
            }
            // The action is already in keyAction, so args starts at the key.
            args(2);
        } else if (verb == "call") {
            c.verb = PlayCommand::Verb::Call;
            if (n < 1 || n > 2) ok = (err = "expected call TYPE.OP [ARG]", false);
            args(1);
        } else if (verb == "set") {
            c.verb = PlayCommand::Verb::Set;
            ok = arity(2, "set TYPE.FIELD VALUE");
            args(1);
        } else if (verb == "pref") {
            c.verb = PlayCommand::Verb::PrefSet;
            // The count is tested first, which is what makes reading tok[1] and tok[3] valid. The
            // four words after the verb are set, KEY, the type and VALUE.
            ok = n == 4 && tok[1].text == "set" && (tok[3].text == "int" || tok[3].text == "float");
            if (!ok) err = "expected pref set KEY int|float VALUE";
            if (ok) {
                c.keyAction = tok[3].text;
                ok = number(4, c.keyAction == "int" ? "an integer" : "a number", c.number);
                // An int has to be whole and lie between -2147483647 and 2147483647. 3.0 passes,
                // since only the value counts and not how it is written.
                if (ok && c.keyAction == "int" &&
                    (c.number != std::floor(c.number) || std::fabs(c.number) > 2147483647.0))
                    ok = (err = "expected an integer, got \"" + tok[4].text + "\"", false);
                c.args = {tok[2], tok[4]};
            }
        } else if (verb == "ads") {
            c.verb = PlayCommand::Verb::AdsNext;
            ok = n == 2 && tok[1].text == "next" &&
                 (tok[2].text == "earned" || tok[2].text == "skipped" || tok[2].text == "failed" ||
                  tok[2].text == "unavailable");
            if (!ok) err = "expected ads next earned|skipped|failed|unavailable";
            args(2);
        } else if (verb == "expect" || verb == "until") {
            c.verb = verb == "expect" ? PlayCommand::Verb::Expect : PlayCommand::Verb::Until;
            std::size_t end = tok.size();
            c.number = 10;  // seconds an until waits by default
            // In until scene Menu timeout 5 the second last token is the bare word timeout, so 5
            // is the limit and the expression covers only tokens 1 and 2. A quoted "timeout" is
            // left to the expression.
            if (verb == "until" && tok.size() >= 3 && !tok[tok.size() - 2].quoted && tok[tok.size() - 2].text == "timeout") {
                ok = number(tok.size() - 1, "timeout seconds", c.number) &&
                     (c.number >= 0 || (err = "negative timeout", false));
                end = tok.size() - 2;
            }
            if (ok) {
                auto e = parseExpr(tok, 1, end);
                // The message sits in the result of parseExpr and not in err, so it is returned
                // here instead of at the shared exit below.
                if (!e) return fail(e.error());
                c.expr = std::move(e.value());
            }
        } else if (verb == "screenshot") {
            c.verb = PlayCommand::Verb::Screenshot;
            ok = arity(1, "screenshot FILE");
            args(1);
        } else {
            return fail("unknown command \"" + verb + "\"");
        }
        // Each path that clears ok has set err first. A new branch must keep to that, or the error
        // comes out without a reason.
        if (!ok) return fail(err);
        script.commands.push_back(std::move(c));
    }
    return script;
}

}  // namespace plat
