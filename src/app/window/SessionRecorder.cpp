/*
 * Watches input and UI controls frame by frame and turns them into dated script lines, then joins
 * those lines with waits into a replayable text. uiEvents() reads keys and pointers, keeping one
 * open entry per pointer from pointerDown() to pointerUp(). endOfFrame() adds what can be known
 * only after the UI has acted: slider values, the frame's length and the current scene. The frame
 * number ties it together: each line carries one, and script() turns the gaps between them into
 * waits, so lines_ must stay sorted by frame.
 */
#include "app/window/SessionRecorder.h"

#include <charconv>
#include <cmath>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/reflect/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDriver.h"
#include "platform/world/World.h"

namespace plat {
namespace {

template <class T>
T* enabledOn(SceneObject& o) {
    // Looks through all components of the type, so a disabled first one does not hide an enabled
    // second.
    for (auto* c : o.getAll<T>())
        if (c->enabled()) return c;
    return nullptr;
}

SceneObject* parentOf(SceneObject& o) { return o.transform().parent() ? &o.transform().parent()->object() : nullptr; }

// The control a press at the hit object goes to, as the UI driver picks it.
Selectable* pressTarget(SceneObject* o) {
    for (; o; o = parentOf(*o))
        if (auto* s = enabledOn<Selectable>(*o)) return s;
    return nullptr;
}

// The nearest object up the tree wins; on one object a slider comes before a drag area, and that
// before a scroll view. Returning the slider matters although pointerDown() records no drag for
// it: it keeps a scroll view further up from being taken instead.
Behaviour* dragTarget(SceneObject* o) {
    for (; o; o = parentOf(*o)) {
        if (auto* s = enabledOn<Slider>(*o)) return s;
        if (auto* d = enabledOn<DragArea>(*o)) return d;
        if (auto* v = enabledOn<ScrollView>(*o)) return v;
    }
    return nullptr;
}

std::string scriptWord(const std::string& s) {
    // A plain word passes unchanged. An empty one needs quotes to stay visible as an argument, and
    // a blank, #, quote or backslash would otherwise break the line up: Menu/Play game becomes
    // "Menu/Play game".
    if (!s.empty() && s.find_first_of(" \t#\"\\") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

std::string keyName(int c) {
    if (c >= code(KeyCode::A) && c <= code(KeyCode::Z)) return std::string(1, static_cast<char>(c));
    static const std::pair<KeyCode, const char*> names[] = {
        {KeyCode::Space, "Space"},           {KeyCode::Return, "Return"},
        {KeyCode::Escape, "Escape"},         {KeyCode::Tab, "Tab"},
        {KeyCode::Backspace, "Backspace"},   {KeyCode::UpArrow, "UpArrow"},
        {KeyCode::DownArrow, "DownArrow"},   {KeyCode::LeftArrow, "LeftArrow"},
        {KeyCode::RightArrow, "RightArrow"}, {KeyCode::LeftShift, "LeftShift"}};
    for (auto& [k, n] : names)
        if (code(k) == c) return n;
    return std::to_string(c);  // digits too: a bare "1" would read as key code 1
}

// "  # Horizontal +" for keys that drive a key axis.
std::string axisNote(int c) {
    // The first axis that lists the key gives the note, and within one axis the positive keys are
    // looked at first.
    for (auto& a : InputSystem::defaultAxes()) {
        if (a.kind != InputSystem::AxisDef::Kind::Keys) continue;
        for (int k : a.positive)
            if (k == c) return "  # " + a.name + " +";
        for (int k : a.negative)
            if (k == c) return "  # " + a.name + " -";
    }
    return {};
}

// Works out the value the slider takes with the pointer at p, without touching the slider. With a
// left-to-right rect at x 100, 200 wide, range 0 to 10 and the pointer at x 250, t is 0.75 and the
// value 7.5, or 8 with whole numbers. A pointer outside the rect is clamped to the nearer end, and
// a rect without extent gives minValue.
float sliderValueAt(const Slider& s, Vec2 p) {
    auto* rt = s.get<RectTransform>();
    if (!rt) return s.value();
    Rect r = rt->screenRect();
    float t = 0;
    switch (s.direction) {
        case Slider::Direction::LeftToRight: t = r.width > 0 ? (p.x - r.x) / r.width : 0; break;
        case Slider::Direction::RightToLeft: t = r.width > 0 ? 1 - (p.x - r.x) / r.width : 0; break;
        // Screen y grows downwards, so the distance is measured up from the lower edge.
        case Slider::Direction::BottomToTop: t = r.height > 0 ? (r.y + r.height - p.y) / r.height : 0; break;
        case Slider::Direction::TopToBottom: t = r.height > 0 ? (p.y - r.y) / r.height : 0; break;
    }
    float v = s.minValue + std::clamp(t, 0.f, 1.f) * (s.maxValue - s.minValue);
    return s.wholeNumbers ? std::round(v) : v;
}

std::string number(float v) { return formatNumber(v, true); }

// Seconds in the shortest text that reads back as the same double (n / 64 exactly).
std::string seconds(double s) {
    // The shortest form of a double takes at most 24 characters, so 32 are enough. to_chars writes
    // no terminating zero; r.ptr marks the end.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, s);
    return std::string(buf, r.ptr);
}
}  // namespace

void SessionRecorder::uiEvents() {
    frame_ = world_.frameCount();
    if (fixedFrame_ == 0)
        if (auto* f = dynamic_cast<FixedClock*>(&world_.clock())) fixedFrame_ = f->frame();
    // Set once, from the first frame that has an active scene; later scene changes show up in
    // lastScene_ alone.
    if (firstScene_.empty() && world_.activeScene()) firstScene_ = world_.activeScene()->name();
    auto* in = world_.subsystem<InputSystem>();
    if (!in) return;
    keys();
    const int m0 = code(KeyCode::Mouse0);
    const Vec2 p = in->pointer();
    // An open mouse press follows the pointer before the button is looked at, so the drag
    // threshold is judged on this frame's position too.
    if (pointers_.count(UiDriver::kMousePointer)) pointerMove(UiDriver::kMousePointer, p);
    // Down, up and still held means the button was let go and pressed again within the frame, so
    // the old press is closed before the new one opens. Down and up without being held is a whole
    // click, and takes the other order below.
    if (in->keyDown(m0) && in->keyUp(m0) && in->key(m0)) {
        pointerUp(UiDriver::kMousePointer, p);
        pointerDown(UiDriver::kMousePointer, p);
    } else {
        if (in->keyDown(m0)) pointerDown(UiDriver::kMousePointer, p);
        if (in->keyUp(m0)) pointerUp(UiDriver::kMousePointer, p);
    }
    for (const Touch& t : in->touches()) {
        if (t.phase == TouchPhase::Began) pointerDown(t.fingerId, t.position);
        if (t.phase == TouchPhase::Moved) pointerMove(t.fingerId, t.position);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) pointerUp(t.fingerId, t.position);
    }
}

void SessionRecorder::keys() {
    auto* in = world_.subsystem<InputSystem>();
    for (int c = 1; c < kKeyCodeCount; ++c) {
        // Mouse buttons are keys too, but the left one is recorded through the pointer functions,
        // as clicks, presses and drags.
        if (c >= code(KeyCode::Mouse0) && c <= code(KeyCode::Mouse6)) continue;
        bool down = in->keyDown(c), up = in->keyUp(c);
        if (!down && !up) continue;
        std::string name = keyName(c);
        if (down && up) {  // pressed and let go between two frames
            add("key tap " + name + axisNote(c));
            keyDownLine_.erase(c);
            continue;
        }
        if (down) {
            // Taken before add() appends, so the size is the index the new line is about to get.
            keyDownLine_[c] = lines_.size();
            add("key down " + name + axisNote(c));
            continue;
        }
        auto it = keyDownLine_.find(c);
        // With the key down in frame 10, an up in frame 11 passes (10 + 1 >= 11) and rewrites the
        // earlier line in place, keeping its frame. An up in frame 12 fails and gets a line of its
        // own.
        if (it != keyDownLine_.end() && lines_[it->second].frame + 1 >= frame_) {
            // Down one frame, up the next: what `key tap` replays.
            lines_[it->second].text = "key tap " + name + axisNote(c);
        } else {
            add("key up " + name + axisNote(c));
        }
        if (it != keyDownLine_.end()) keyDownLine_.erase(it);
    }
}

// Opens an entry for the pointer if the press lands on a control worth recording. Runs before the
// UI driver acts, so the slider value stored here is the one from before the press.
void SessionRecorder::pointerDown(int id, Vec2 p) {
    // A second down without an up between them closes the first press, so one id never has two
    // open entries.
    if (pointers_.count(id)) pointerUp(id, p);
    auto* ui = world_.subsystem<UiDriver>();
    if (!ui) return;
    SceneObject* hit = ui->hitTest(p);
    Selectable* sel = pressTarget(hit);
    Behaviour* drag = dragTarget(hit);
    Pointer st;
    st.start = st.last = p;
    st.startFrame = frame_;
    if (sel && !sel->usable()) sel = nullptr;  // the driver ignores it; a replayed click would fail
    if (auto* s = dynamic_cast<Slider*>(sel)) {
        st.kind = Kind::Slider;
        st.target = &s->object();
        st.lastValue = s->value();
    } else if (dynamic_cast<HoldButton*>(sel)) {
        // Tested before Button, so a control that is both is recorded as press and release, not as
        // a click.
        st.kind = Kind::Hold;
        st.target = &sel->object();
    } else if (dynamic_cast<Button*>(sel) || dynamic_cast<Toggle*>(sel)) {
        st.kind = Kind::Click;
        st.target = &sel->object();
    } else if (drag && (dynamic_cast<DragArea*>(drag) || dynamic_cast<ScrollView*>(drag))) {
        st.kind = Kind::Drag;
        st.target = &drag->object();
    }
    // Without an entry, later moves and the release of this pointer find nothing and are ignored.
    if (st.kind == Kind::None) return;
    // The path is taken once, so all lines of one press name the control alike.
    st.path = st.target->path();
    // These take effect while held, so their press is written at once. A click or a drag is known
    // as such only at the release, and pointerUp() writes it whole.
    if (st.kind == Kind::Hold || st.kind == Kind::Slider) add("press " + scriptWord(st.path));
    pointers_[id] = st;
}

void SessionRecorder::pointerMove(int id, Vec2 p) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Pointer& st = it->second;
    // Stays set once reached: a drag that returns to its start still counts as one.
    if ((p - st.start).length() >= UiDriver::kDragThreshold) st.moved = true;
    st.last = p;
}

void SessionRecorder::pointerUp(int id, Vec2 p) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    pointerMove(id, p);
    // A copy, because erasing the entry would leave a reference dangling.
    Pointer st = it->second;
    pointers_.erase(it);
    SceneObject* o = st.target.tryGet();
    if (!o) return;
    auto* ui = world_.subsystem<UiDriver>();
    switch (st.kind) {
        case Kind::Click: {
            Selectable* sel = ui ? pressTarget(ui->hitTest(p)) : nullptr;
            // Counts as a click only if the release is over the control that was pressed and it is
            // still usable.
            if (sel && &sel->object() == o && sel->usable()) add("click " + scriptWord(st.path));
            break;
        }
        case Kind::Hold: add("release " + scriptWord(st.path)); break;
        case Kind::Slider:
            if (auto* s = o->get<Slider>()) {
                float v = sliderValueAt(*s, p);  // the driver's last move before it lets go
                if (v != st.lastValue) add("slider " + scriptWord(st.path) + " " + number(v));
            }
            add("release " + scriptWord(st.path));
            break;
        case Kind::Drag:
            if (st.moved) {
                // A drag is written at its end but dated at its start. From (300, 200) in frame 40
                // to (300, 80) in frame 52 it becomes "drag PATH 0 -120 12" at frame 40. The
                // length is at least 1 frame, also for a drag within a single frame.
                Vec2 d = p - st.start;
                int n = static_cast<int>(std::max<std::uint64_t>(1, frame_ - st.startFrame));
                lines_.push_back(
                    {st.startFrame,
                     "drag " + scriptWord(st.path) + " " + number(d.x) + " " + number(d.y) + " " + std::to_string(n),
                     n});
                // Lines written while the drag went on carry later frames, so the new one has to
                // move ahead of them. The stable sort keeps the order within a frame.
                std::stable_sort(lines_.begin(), lines_.end(),
                                 [](const Line& a, const Line& b) { return a.frame < b.frame; });
                keyDownLine_.clear();  // indices moved; a late tap then reads as down + up
            }
            break;
        case Kind::None: break;
    }
}

void SessionRecorder::noteClick(SceneObject& control) {
    // Read afresh, since the call comes from outside and frame_ may still be the previous frame's.
    frame_ = world_.frameCount();
    add("click " + scriptWord(control.path()));
}

void SessionRecorder::endOfFrame() {
    frame_ = world_.frameCount();
    // Makes deltas_[f - 1] the length of frame f. Frames skipped since the last call get this
    // frame's length as well, and a second call in the same frame changes nothing.
    deltas_.resize(static_cast<std::size_t>(frame_), world_.unscaledDelta());
    if (world_.activeScene()) lastScene_ = world_.activeScene()->name();
    for (auto& [id, st] : pointers_) {
        if (st.kind != Kind::Slider) continue;
        auto* o = st.target.tryGet();
        auto* s = o ? o->get<Slider>() : nullptr;
        // lastValue is what the script has already said, so a slider held still adds no line.
        if (!s || s->value() == st.lastValue) continue;
        st.lastValue = s->value();
        add("slider " + scriptWord(st.path) + " " + number(st.lastValue));
    }
}

std::string SessionRecorder::script() const {
    std::string out = "# Recorded by groundbreak --record; replay: groundbreak --headless --script FILE\n";
    if (firstScene_.empty()) return out + "# nothing was played\n";
    out += "load " + scriptWord(firstScene_) + "\n";
    std::uint64_t done = 1;  // the load runs the first frame
    // Brings the replay to the end of frame upTo; `done` counts the frames the script has run so
    // far. With frames of 1/64 s, going from 1 to 10 writes "wait 0.140625" (9 / 64).
    auto wait = [&](std::uint64_t upTo) {
        if (upTo <= done) return;
        std::uint64_t n = upTo - done;
        double s = 0;
        if (fixedFrame_ > 0) {
            s = static_cast<double>(n) * fixedFrame_;
        } else {
            for (std::uint64_t f = done + 1; f <= upTo && f <= deltas_.size(); ++f) s += deltas_[f - 1];
            s = std::round(s * 1000) / 1000;
        }
        // When the time rounds to nothing, the frames are counted instead, so that they are not
        // lost.
        out += s > 0 ? "wait " + seconds(s) + "\n" : "frames " + std::to_string(n) + "\n";
        done = upTo;
    };
    for (const Line& l : lines_) {
        // A line of frame f needs f - 1 frames behind it. Further lines of the same frame find
        // nothing left to wait for.
        wait(l.frame - 1);
        out += l.text + "\n";
        // A drag runs its own frames: one of 12 frames dated 40 leaves done at 39 + 12 = 51, so a
        // line of frame 52 follows without a wait.
        done = std::max(done, l.frame - 1) + static_cast<std::uint64_t>(l.frames);
    }
    // Plays out the rest of the session, so the scene is checked at the frame where the recording
    // stopped.
    wait(deltas_.size());
    if (!lastScene_.empty()) out += "expect scene " + scriptWord(lastScene_) + "\n";
    return out;
}

bool SessionRecorder::save(const std::string& path) const {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << script();
    // Closed before the test, because buffered text may fail to reach the disk only at this point;
    // a failed open shows in the same test.
    f.close();
    if (!f) {
        log("window: cannot write the recorded session to " + path);
        return false;
    }
    log("window: recorded session written to " + path);
    return true;
}

}  // namespace plat
