/*
 * Plays a parsed script against a World, one command after another, and turns the outcome into an
 * exit code. Commands go through a handler table to code that steps frames, acts through the
 * ScriptDriver hooks, or reads and writes fields by reflection. Problems take two ways: failStep
 * and a failed expect or until are counted and the script goes on, while bad ends it at that
 * command. Addresses are resolved when their command runs, so they see the scene as it is then.
 */
#include "platform/script/ScriptRunner.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/data/Assets.h"
#include "platform/data/Template.h"
#include "platform/script/ScriptDriver.h"
#include "platform/services/SettingsStore.h"
#include "platform/world/World.h"

namespace plat {
namespace {

struct Segment {
    std::string name;
    std::vector<int> indices;
};

// "Type.a[2].b" -> head "Type", segments a[2], b. False when it is not such a path.
bool splitReflected(std::string_view addr, std::string& head, std::vector<Segment>& segs) {
    auto dot = addr.find('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    head = std::string(addr.substr(0, dot));
    std::string_view rest = addr.substr(dot + 1);
    segs.clear();
    while (true) {
        Segment s;
        std::size_t i = 0;
        while (i < rest.size() && rest[i] != '.' && rest[i] != '[') s.name += rest[i++];
        if (s.name.empty()) return false;
        while (i < rest.size() && rest[i] == '[') {
            auto close = rest.find(']', i);
            if (close == std::string_view::npos) return false;
            std::string_view num = rest.substr(i + 1, close - i - 1);
            // At most nine digits, so up to 999999999, keep stoi below from overflowing an int.
            if (num.empty() || num.size() > 9 || num.find_first_not_of("0123456789") != std::string_view::npos)
                return false;
            s.indices.push_back(std::stoi(std::string(num)));
            i = close + 1;
        }
        segs.push_back(std::move(s));
        if (i == rest.size()) return true;
        if (rest[i] != '.') return false;
        rest = rest.substr(i + 1);
    }
}

// Where a reflected path ends: a field of an instance (or a static), and a
// path inside that field's JSON value.
struct Place {
    const TypeInfo* type = nullptr;
    Object* object = nullptr;
    const FieldInfo* field = nullptr;
    // For "T.items[2].x", with items held as plain data, this is /2/x inside the value of items.
    // Empty means the whole field.
    Json::json_pointer inner;
    Object* target = nullptr;  // the whole path names an object or component
    // Set when the path ended in an operation, which the walk has then already called; opResult
    // holds the answer and field stays null.
    bool isOp = false;
    Json opResult;
};

// Two integers are compared exactly, so 16777216 and 16777217 differ although they round to the
// same float. With a non-integer on either side, a field holding 0.1f, read as about 0.1000000015,
// equals the script's 0.1.
bool numbersEqual(const Json& a, const Json& b) {
    if (a.is_number_integer() && b.is_number_integer()) return a.get<long long>() == b.get<long long>();
    // Game values are 32-bit floats: compare at that precision.
    return static_cast<float>(a.get<double>()) == static_cast<float>(b.get<double>());
}

// Equality is settled first and decides the order, so 0.1f against 0.1 satisfies <= and >= but not
// >, though the raw double is larger. An op that matches none of the tests is taken as >=, so it
// has to be one of the six by then.
bool compare(const Json& a, const std::string& op, const Json& b) {
    bool eq;
    int order = 0;  // -1, 0, 1; 2 when unordered
    if (a.is_number() && b.is_number()) {
        eq = numbersEqual(a, b);
        double x = a.get<double>(), y = b.get<double>();
        order = eq ? 0 : (x < y ? -1 : 1);
    } else if (a.is_string() && b.is_string()) {
        eq = a == b;
        order = eq ? 0 : (a.get<std::string>() < b.get<std::string>() ? -1 : 1);
    } else {
        // Other pairs, such as the string "5" against the number 5, have no order when unequal: !=
        // holds and the four ordering tests fail.
        eq = a == b;
        order = eq ? 0 : 2;
    }
    if (op == "==") return eq;
    if (op == "!=") return !eq;
    if (order == 2) return false;
    if (op == "<") return order < 0;
    if (op == "<=") return order <= 0;
    if (op == ">") return order > 0;
    return order >= 0;  // >=
}

}  // namespace

ScriptRunner::ScriptRunner(World& world, std::shared_ptr<Assets> assets, std::ostream& out, Options options)
    : world_(world), assets_(std::move(assets)), out_(out), options_(std::move(options)) {
    // Taken from the member, since the assets parameter was moved from and is empty by now. The
    // shared pointer in assets_ keeps the object alive behind this bare pointer.
    ctx_ = worldContext(world_, assets_.get());
}

// Parses everything first, so a script with a bad line runs no command at all and returns 2.
int ScriptRunner::runText(std::string_view text) {
    auto script = PlayScript::parse(text, PlaySource{options_.file, {}});
    if (!script) {
        out_ << script.error() << "\n" << passed_ << " passed, " << failed_ << " failed\n";
        return 2;
    }
    return run(script.value());
}

// Returns 0 when no step failed, 1 when some did, and 2 when a command could not be carried out,
// which also skips the commands after it. The counters are not reset here, so another run on the
// same runner adds to them.
int ScriptRunner::run(const PlayScript& script) {
    for (auto& c : script.commands) {
        std::string problem;
        try {
            execute(c);
        } catch (const Bad& b) {
            problem = b.what;
        } catch (const std::exception& e) {
            problem = e.what();
        }
        if (!problem.empty()) {
            out_ << where(c) << c.source << ": " << problem << "\n";
            out_ << passed_ << " passed, " << failed_ << " failed\n";
            return 2;
        }
    }
    out_ << passed_ << " passed, " << failed_ << " failed\n";
    return failed_ > 0 ? 1 : 0;
}

// --- stepping ---

long long ScriptRunner::framesFor(double seconds) const {
    // At this fallback length 0.1 s is 6.4 frames and rounds up to 7, while 0.5 s is exactly 32.
    // The 1e-9 taken off below keeps a tiny division error from turning 32 into 33.
    double frame = 1.0 / 64;
    if (auto* fixed = dynamic_cast<FixedClock*>(&world_.clock())) frame = fixed->frame();
    // Checked in floating point first: a cast of an out-of-range double is undefined.
    double n = std::ceil(seconds / frame - 1e-9);
    // Negated so that NaN also lands here and gives no frames, as a negative time does.
    if (!(n >= 0)) return 0;
    if (!(seconds <= PlayScript::kMaxSeconds) || n > kMaxStepFrames)
        bad(formatNumber(seconds, true) + " s is more than a script may run at once");
    return static_cast<long long>(n);
}

void ScriptRunner::step(long long frames) {
    for (long long i = 0; i < frames; ++i) world_.frame();
}

void ScriptRunner::loadScene(const std::string& name) {
    if (name.empty()) bad("no start scene (\"startScene\" in assets/config/app.json, or --scene)");
    // Both marks are taken before the request, so only log lines and clone failures from this load
    // count, not those of an earlier scene.
    std::size_t before = Log::lines().size();
    const int failedClones = *CloneFailures::count;
    world_.requestLoad(name, false);
    step(1);
    auto* s = world_.activeScene();
    const auto& lines = Log::lines();
    if (s && s->name() == name) {
        // A part cloned while the scene starts (a level template) that failed leaves the scene
        // half made: bad data, not a scene to play on.
        if (*CloneFailures::count != failedClones)
            bad("scene \"" + name + "\" loaded without a part: " + *CloneFailures::last);
        return;
    }
    // Goes from the newest line back, so the latest message naming the scene becomes the reason.
    // With 10 lines before and 13 now it looks at 12, 11 and 10.
    for (std::size_t i = lines.size(); i-- > before && i < lines.size();)
        if (lines[i].find("scene \"" + name + "\"") != std::string::npos) bad(lines[i]);
    bad("scene \"" + name + "\" did not load");
}

// --- reflected paths ---

namespace {
// Follows an address from its type name to a field, hopping through references on the way. In
// "T.a.b", if a refers to an object the walk goes on with field b of that object; if a is plain
// data, b becomes a path inside its value. wantObject has the last segment followed as a reference
// too, and allowOp lets it be an operation. bad must not return, since the code after each call
// relies on what was just checked.
Place walk(World& world, std::string_view addr, bool wantObject, bool allowOp, const ValueContext& ctx,
           const std::function<void(std::string)>& bad) {
    std::string head;
    std::vector<Segment> segs;
    if (!splitReflected(addr, head, segs)) bad("expected TYPE.FIELD, got \"" + std::string(addr) + "\"");
    Place p;
    p.type = Reflection::find(head);
    if (!p.type) bad("unknown type \"" + head + "\"");
    for (std::size_t i = 0; i < segs.size(); ++i) {
        const Segment& s = segs[i];
        bool last = i + 1 == segs.size();
        const FieldInfo* f = p.type->field(s.name);
        if (!f) f = p.type->staticField(s.name);
        if (!f) {
            const OpInfo* op = p.type->op(s.name);
            // Only an operation that takes no argument and gives a result can stand in for a
            // value, at the end of the path and without an index. It is called right here, so an
            // until calls it again at each test.
            if (op && allowOp && last && s.indices.empty() && op->argKind.empty() && !op->resultKind.empty()) {
                if (!op->isStatic && !p.object) p.object = Reflection::firstLive(world, *p.type);
                std::string e = Reflection::call(*p.type, p.object, *op, nullptr, ctx, &p.opResult);
                if (!e.empty()) bad(e);
                p.isOp = true;
                return p;
            }
            bad(p.type->name + " has no field \"" + s.name + "\"");
        }
        if (!f->isStatic && !p.object) {
            p.object = Reflection::firstLive(world, *p.type);
            if (!p.object) bad("no live " + p.type->name + " in the loaded scenes");
        }
        p.field = f;
        std::size_t used = 0;
        // A reference takes at most one index; with two the field is handled as plain data. On the
        // last segment it is followed only if the caller wants the object, otherwise the field
        // itself is the goal.
        if (f->target && (!last || wantObject) && s.indices.size() <= 1) {
            const void* inst = f->isStatic ? nullptr : p.type->cast(p.object);
            Object* t = nullptr;
            try {
                t = f->target(inst, s.indices.empty() ? -1 : s.indices[0]);
            } catch (const Fault& e) {
                bad(std::string(e.what()) + " in " + std::string(addr));
            }
            // The index was spent on choosing the referred object, so it must not go into inner as
            // well.
            used = s.indices.size();
            if (!last) {
                if (!t) bad(p.type->name + "." + s.name + " is not set");
                const TypeInfo* nt = Reflection::typeOf(*t);
                if (!nt) bad(p.type->name + "." + s.name + " refers to a type without reflection");
                p.type = nt;
                p.object = t;
                p.field = nullptr;
                continue;
            }
            p.target = t;
        }
        // What was not used for hopping becomes the JSON path: "T.a[1][2].b" on plain data gives
        // /1/2/b.
        for (std::size_t k = used; k < s.indices.size(); ++k) p.inner.push_back(std::to_string(s.indices[k]));
        for (std::size_t j = i + 1; j < segs.size(); ++j) {
            p.inner.push_back(segs[j].name);
            for (int idx : segs[j].indices) p.inner.push_back(std::to_string(idx));
        }
        return p;
    }
    bad("expected TYPE.FIELD, got \"" + std::string(addr) + "\"");
    return p;
}
}  // namespace

Json ScriptRunner::readReflected(std::string_view addr) {
    Place p = walk(world_, addr, false, true, ctx_, [this](std::string w) { bad(std::move(w)); });
    if (p.isOp) return p.opResult;
    Json j = p.field->read(p.field->isStatic ? nullptr : p.type->cast(p.object));
    if (p.inner.empty()) return j;
    if (!j.contains(p.inner)) bad(std::string(addr) + ": no such element (value " + showJson(j) + ")");
    return j.at(p.inner);
}

void ScriptRunner::writeReflected(std::string_view addr, const Json& value) {
    Place p = walk(world_, addr, false, false, ctx_, [this](std::string w) { bad(std::move(w)); });
    void* inst = p.field->isStatic ? nullptr : p.type->cast(p.object);
    Json j = value;
    if (!p.inner.empty()) {
        // To change one element the whole field is read, changed and written back. For "T.pos.x"
        // with pos {x:1, y:2} and value 5, write gets {x:5, y:2}, so y is kept.
        j = p.field->read(inst);
        // Indexing with a JSON pointer can create a missing member, so a misspelt name is refused
        // before it could be added.
        if (!j.contains(p.inner)) bad(std::string(addr) + ": no such element (value " + showJson(j) + ")");
        j[p.inner] = value;
    }
    std::string e = p.field->write(inst, j, ctx_);
    if (!e.empty()) bad(p.type->name + "." + p.field->name + e);
}

void ScriptRunner::callReflected(std::string_view addr, const PlayToken* arg) {
    // The last dot parts the operation from what it is called on: "T.Op" uses the first live T
    // unless Op is static, "T.a.Op" the object that a refers to.
    auto dot = addr.rfind('.');
    if (dot == std::string_view::npos) bad("expected TYPE.OP, got \"" + std::string(addr) + "\"");
    std::string_view left = addr.substr(0, dot);
    std::string opName(addr.substr(dot + 1));
    const TypeInfo* type = nullptr;
    Object* inst = nullptr;
    if (left.find('.') == std::string_view::npos) {
        type = Reflection::find(left);
        if (!type) bad("unknown type \"" + std::string(left) + "\"");
    } else {
        Place p = walk(world_, left, true, false, ctx_, [this](std::string w) { bad(std::move(w)); });
        if (!p.target) bad(std::string(left) + " is not a reference to a component");
        type = Reflection::typeOf(*p.target);
        if (!type) bad(std::string(left) + " refers to a type without reflection");
        inst = p.target;
    }
    const OpInfo* op = type->op(opName);
    if (!op) bad(type->name + " has no operation \"" + opName + "\"");
    if (!op->isStatic && !inst) {
        inst = Reflection::firstLive(world_, *type);
        if (!inst) bad("no live " + type->name + " in the loaded scenes");
    }
    Json a = arg ? arg->value() : Json();
    std::string problem;
    Json result;
    // A fault in the operation is the game's, logged like any callback's; bad arguments are the script's.
    World::guardStatic("script " + options_.file + ": call " + std::string(addr),
                       [&] { problem = Reflection::call(*type, inst, *op, arg ? &a : nullptr, ctx_, &result); });
    if (!problem.empty()) bad(problem);
    if (!result.is_null()) log("call " + std::string(addr) + " = " + showJson(result));
}

// Takes the text as a reflected path only if its first part is a known type, so a scene path with
// a dot in it can still reach findPath. A reflected path that leads nowhere is an error and is not
// retried as a scene path.
SceneObject& ScriptRunner::address(std::string_view addr) {
    std::string head;
    std::vector<Segment> segs;
    if (splitReflected(addr, head, segs) && Reflection::find(head)) {
        Place p = walk(world_, addr, true, false, ctx_, [this](std::string w) { bad(std::move(w)); });
        Object* t = p.target;
        // A field that gave no object may still hold its reference as text, so a string value is
        // resolved as one.
        if (!t && p.field) {
            Json j = p.field->read(p.field->isStatic ? nullptr : p.type->cast(p.object));
            if (!p.inner.empty() && j.contains(p.inner)) j = j.at(p.inner);
            std::string err, type;
            if (j.is_string()) t = detail::resolveRef(j, ctx_, err, type);
        }
        if (!t || t->destroyed()) bad(std::string(addr) + " does not name a live object");
        if (auto* so = dynamic_cast<SceneObject*>(t)) return *so;
        if (auto* c = dynamic_cast<Component*>(t); c && c->objectOrNull()) return *c->objectOrNull();
        bad(std::string(addr) + " does not name an object");
    }
    if (SceneObject* o = world_.findPath(addr)) return *o;
    bad("no object at \"" + std::string(addr) + "\"");
}

// --- expressions ---

namespace {
// A widget's reflected field, when the driver hooks cannot read it (no UI layer hooked).
std::optional<Json> widgetField(SceneObject& o, const char* type, const char* field) {
    const TypeInfo* ti = Reflection::find(type);
    Component* c = ti ? detail::findComponent(o, type, nullptr) : nullptr;
    const FieldInfo* f = c ? ti->field(field) : nullptr;
    if (!f) return std::nullopt;
    return f->read(ti->cast(c));
}
}  // namespace

std::string ScriptRunner::readText(SceneObject& o) {
    std::optional<std::string> t;
    // The hook is asked first; if it is unset or finds no widget, the reflected field is tried
    // before the script is ended.
    if (auto& h = ScriptDriver::hooks().text) t = h(o);
    if (!t)
        if (auto j = widgetField(o, "Text", "text")) t = j->get<std::string>();
    if (!t) bad(o.path() + " has no Text");
    return *t;
}

float ScriptRunner::readFill(SceneObject& o) {
    std::optional<float> v;
    if (auto& h = ScriptDriver::hooks().fill) v = h(o);
    if (!v)
        if (auto j = widgetField(o, "Image", "fill")) v = j->get<float>();
    if (!v) bad(o.path() + " has no Image");
    return *v;
}

// Tests the condition once and steps no frames. A condition that cannot be read, such as one on a
// missing object, goes through bad and ends the script instead of counting as not held, inside
// until as well.
ScriptRunner::Eval ScriptRunner::evaluate(const PlayExpr& e) {
    using K = PlayExpr::Kind;
    Eval r;
    auto cmp = [&](const Json& actual) {
        r.holds = compare(actual, e.op, e.value.value());
        r.actual = showJson(actual);
    };
    switch (e.kind) {
        case K::Pref: {
            auto* store = world_.services().settings.get();
            if (!store) bad("no settings store");
            int i = store->getInt(e.subject);
            float f = store->getFloat(e.subject);
            // The key is read both ways. Where the two agree, as with 3 and 3.0, it is compared as
            // an integer; with 2 and 2.5 the float is used.
            cmp(f == static_cast<float>(i) ? Json(i) : Json(static_cast<double>(f)));
            break;
        }
        case K::Field: cmp(readReflected(e.subject)); break;
        case K::Text: cmp(Json(readText(address(e.subject)))); break;
        case K::Fill: cmp(Json(static_cast<double>(readFill(address(e.subject))))); break;
        case K::Active:
        case K::NotActive: {
            SceneObject& o = address(e.subject);
            bool on = o.activeInHierarchy() && !o.destroyed();
            r.holds = e.kind == K::Active ? on : !on;
            r.actual = on ? "active" : "inactive";
            break;
        }
        case K::Scene: {
            auto* s = world_.activeScene();
            r.actual = s ? "\"" + s->name() + "\"" : "no scene";
            r.holds = s && s->name() == e.subject;
            break;
        }
        case K::Log:
            r.holds = Log::contains(e.subject);
            r.actual = "not in the log";
            break;
        case K::NotLog:
            // Anywhere in the run's log so far: "no fault on the way" reads `expect !log "fault"`.
            r.holds = !Log::contains(e.subject);
            r.actual = "in the log";
            break;
    }
    return r;
}

// --- commands: one handler per verb ---

std::string ScriptRunner::where(const PlayCommand& c) const { return c.file + ":" + std::to_string(c.line) + ": "; }

// Takes a hook's answer. Empty means done and changes nothing, not even passed_, which counts
// expect and until alone; other text adds one failure and the script goes on.
void ScriptRunner::failStep(const PlayCommand& c, const std::string& why) {
    if (why.empty()) return;
    ++failed_;
    out_ << where(c) << c.source << ": " << why << "\n";
}

template <class Hook>
const Hook& ScriptRunner::need(const PlayCommand& c, const Hook& hook, const char* layer) const {
    if (!hook) bad(c.source.substr(0, c.source.find(' ')) + " needs the " + layer + " (not built in)");
    return hook;
}

void ScriptRunner::runStart(const PlayCommand&) { loadScene(options_.startScene); }
void ScriptRunner::runLoad(const PlayCommand& c) { loadScene(c.args[0].text); }
void ScriptRunner::runWait(const PlayCommand& c) { step(framesFor(c.number)); }
void ScriptRunner::runFrames(const PlayCommand& c) {
    // The negated range also refuses NaN, for which the comparisons are false. The cast below
    // drops a fraction, so 2.7 runs two frames.
    if (!(c.number >= 0 && c.number <= PlayScript::kMaxFrames))
        bad("at most " + formatNumber(PlayScript::kMaxFrames, false) + " frames at once");
    step(static_cast<long long>(c.number));
}

// click, press, release
void ScriptRunner::runControl(const PlayCommand& c) {
    auto& hooks = ScriptDriver::hooks();
    using V = PlayCommand::Verb;
    const auto& hook = c.verb == V::Click ? hooks.click : c.verb == V::Press ? hooks.press : hooks.release;
    need(c, hook, "UI model");
    failStep(c, hook(address(c.args[0].text)));
}

void ScriptRunner::runSlider(const PlayCommand& c) {
    const auto& hook = need(c, ScriptDriver::hooks().slider, "UI model");
    failStep(c, hook(address(c.args[0].text), static_cast<float>(c.number)));
}

// Begin, one move per frame with that frame's share, end.
void ScriptRunner::runDrag(const PlayCommand& c) {
    const auto& drag = need(c, ScriptDriver::hooks().drag, "UI model");
    SceneObject& o = address(c.args[0].text);
    float dx = static_cast<float>(c.args[1].value().get<double>());
    float dy = static_cast<float>(c.args[2].value().get<double>());
    int n = static_cast<int>(c.args[3].value().get<double>());
    std::string why = drag(o, ScriptDriver::DragPhase::Begin, {});
    // With 3 frames and a delta of 30, -12 each move is 10, -4. With 0 frames the loop is skipped,
    // so nothing is divided by zero. Each move comes before its frame, and the first refusal stops
    // the loop.
    for (int i = 0; i < n && why.empty(); ++i) {
        why = drag(o, ScriptDriver::DragPhase::Move, Vec2(dx / static_cast<float>(n), dy / static_cast<float>(n)));
        step(1);
    }
    if (why.empty()) why = drag(o, ScriptDriver::DragPhase::End, {});
    failStep(c, why);
}

void ScriptRunner::runAxis(const PlayCommand& c) {
    const auto& hook = need(c, ScriptDriver::hooks().axis, "input model");
    failStep(c, hook(c.args[0].text, static_cast<float>(c.number)));
}

void ScriptRunner::runKey(const PlayCommand& c) {
    const auto& hook = need(c, ScriptDriver::hooks().key, "input model");
    using A = ScriptDriver::KeyAction;
    auto action = c.keyAction == "down" ? A::Down : c.keyAction == "up" ? A::Up : A::Tap;
    failStep(c, hook(c.args[0].text, action));
}

void ScriptRunner::runCall(const PlayCommand& c) {
    callReflected(c.args[0].text, c.args.size() > 1 ? &c.args[1] : nullptr);
}
void ScriptRunner::runSet(const PlayCommand& c) { writeReflected(c.args[0].text, c.args[1].value()); }

void ScriptRunner::runPrefSet(const PlayCommand& c) {
    auto* store = world_.services().settings.get();
    if (!store) bad("no settings store");
    if (c.keyAction == "int")
        store->setInt(c.args[0].text, static_cast<int>(c.number));
    else
        store->setFloat(c.args[0].text, static_cast<float>(c.number));
}

void ScriptRunner::runAdsNext(const PlayCommand& c) {
    const auto& hook = need(c, ScriptDriver::hooks().adsNext, "ad layer");
    failStep(c, hook(c.args[0].text));
}

void ScriptRunner::runExpect(const PlayCommand& c) {
    Eval r = evaluate(c.expr);
    if (r.holds) {
        ++passed_;
        return;
    }
    ++failed_;
    out_ << where(c) << "expect " << c.expr.source << ": actual " << r.actual << "\n";
}

void ScriptRunner::runUntil(const PlayCommand& c) {
    long long limit = framesFor(c.number);
    Eval r = evaluate(c.expr);
    // The condition is tested before the first frame and again after each one, so one that already
    // holds passes at once. At 64 frames a second a timeout of 0.5 s allows 32 frames and up to 33
    // tests; a timeout of 0 tests once.
    for (long long i = 0; i < limit && !r.holds; ++i) {
        step(1);
        r = evaluate(c.expr);
    }
    if (r.holds) {
        ++passed_;
        return;
    }
    ++failed_;
    out_ << where(c) << "until " << c.expr.source << ": actual " << r.actual << " after "
         << formatNumber(c.number, true) << " s\n";
}

void ScriptRunner::runScreenshot(const PlayCommand& c) {
    // Without a callback the command is only noted in the output and counts neither as passed nor
    // as failed.
    if (screenshot_)
        failStep(c, screenshot_(c.args[0].text));
    else
        out_ << where(c) << "screenshot " << c.args[0].text << " skipped (headless)\n";
}

void ScriptRunner::execute(const PlayCommand& c) {
    using Handler = void (ScriptRunner::*)(const PlayCommand&);
    // In the order of PlayCommand::Verb.
    static constexpr Handler kHandlers[] = {
        &ScriptRunner::runStart,   &ScriptRunner::runLoad,       &ScriptRunner::runWait,    &ScriptRunner::runFrames,
        &ScriptRunner::runControl, &ScriptRunner::runControl,    &ScriptRunner::runControl, &ScriptRunner::runSlider,
        &ScriptRunner::runDrag,    &ScriptRunner::runAxis,       &ScriptRunner::runKey,     &ScriptRunner::runCall,
        &ScriptRunner::runSet,     &ScriptRunner::runPrefSet,    &ScriptRunner::runAdsNext, &ScriptRunner::runExpect,
        &ScriptRunner::runUntil,   &ScriptRunner::runScreenshot,
    };
    // This checks the number of entries, not their order: two swapped handlers would still compile
    // and run the wrong command. A new verb goes before Screenshot, from which kVerbCount is
    // taken, with its handler at the same position.
    static_assert(std::size(kHandlers) == PlayCommand::kVerbCount, "one handler per verb, in Verb order");
    (this->*kHandlers[static_cast<int>(c.verb)])(c);
}

}  // namespace plat
