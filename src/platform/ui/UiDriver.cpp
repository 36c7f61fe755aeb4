/*
 * Turns mouse and touch input into presses, clicks and drags on UI controls. uiEvents feeds
 * pointerDown, pointerMove and pointerUp, which keep one PointerState per pointer id from press to
 * release. A press picks its targets once, by hitTest over drawOrder and a walk up the parents;
 * later moves and the release go to those same targets. They are resolved with tryGet at each use,
 * since they may have gone by then. The direct delivery calls take a given object, without
 * PointerState or hit testing, but share the presses_ count with the pointer path.
 */
#include "platform/ui/UiDriver.h"

#include <algorithm>

#include "platform/core/ProcessStatic.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/world/World.h"

namespace plat {
namespace {
// One slot shared by all drivers: ClickScope writes it and clickedControl() reads it. As a
// function-local static it is built on the first call, whatever the order of static
// initialisation.
ProcessStatic<SceneObject*>& clicked() {
    static ProcessStatic<SceneObject*> v{nullptr};
    return v;
}

// Looks past disabled components, so a disabled one does not hide an enabled one after it. Only
// the component's own flag is tested; hitTest never offers an inactive object, because collect()
// leaves those out.
template <class T>
T* enabledOn(const SceneObject& o) {
    for (auto* c : o.getAll<T>())
        if (c->enabled()) return c;
    return nullptr;
}

bool hasControl(const SceneObject& o) {
    return enabledOn<Selectable>(o) || enabledOn<DragArea>(o) || enabledOn<ScrollView>(o);
}

// A button whose only graphic is an enabled Image with raycastTarget off lets the pointer through;
// with no enabled Image, the button takes it over its whole rect.
bool takesPointer(const SceneObject& o) {
    for (auto* g : o.getAll<Graphic>())
        if (g->enabled() && g->raycastTarget) return true;
    return hasControl(o) && !enabledOn<Image>(o);
}

// Nearest control at or above the hit object, stopping at the root canvas.
Selectable* pressTarget(SceneObject* o) {
    for (; o; o = o->transform().parent() ? &o->transform().parent()->object() : nullptr)
        if (auto* s = enabledOn<Selectable>(*o)) return s;
    return nullptr;
}

// The nearest object wins, and on one object the order is Slider, DragArea, ScrollView. A slider
// inside a scroll view therefore moves itself and not the list.
Behaviour* dragTarget(SceneObject* o) {
    for (; o; o = o->transform().parent() ? &o->transform().parent()->object() : nullptr) {
        if (auto* s = enabledOn<Slider>(*o)) return s;
        if (auto* d = enabledOn<DragArea>(*o)) return d;
        if (auto* v = enabledOn<ScrollView>(*o)) return v;
    }
    return nullptr;
}

// Adds a parent before its children, which is what puts children on top in the back-to-front list.
// A disabled canvas drops its whole subtree.
void collect(SceneObject& o, const Canvas& root, std::vector<UiDriver::Element>& out) {
    if (!o.activeInHierarchy()) return;
    for (auto* c : o.getAll<Canvas>())
        if (!c->enabled()) return;
    // An object holding a canvas is no element itself, but its children are still visited; those
    // of a nested canvas are listed under the root canvas.
    if (auto* r = o.get<RectTransform>(); r && !o.get<Canvas>()) out.push_back({&o, &root, r->screenRect()});
    for (auto* ch : o.transform().children()) collect(ch->object(), root, out);
}
}  // namespace

UiDriver::UiDriver(World& world) : world_(world) {}

UiDriver& UiDriver::of(World& world) {
    if (auto* d = world.subsystem<UiDriver>()) return *d;
    return world.addSubsystem(std::make_unique<UiDriver>(world));
}

UiDriver* UiDriver::current() {
    World* w = World::currentOrNull();
    return w ? w->subsystem<UiDriver>() : nullptr;
}

SceneObject* UiDriver::clickedControl() { return clicked().get(); }

// Saves the outer control so that a click fired from inside another click's listener restores it
// at the end of the scope.
UiDriver::ClickScope::ClickScope(SceneObject& control) : previous_(clicked().get()) { clicked() = &control; }
UiDriver::ClickScope::~ClickScope() { clicked() = previous_; }

// --- layout ---

std::vector<UiDriver::Element> UiDriver::drawOrder() const {
    std::vector<Canvas*> roots;
    for (auto* c : world_.findAll<Canvas>())
        if (c->enabled() && c->isRoot()) roots.push_back(c);
    // Stable, so equal sortOrder values keep the order of findAll: canvases with 0, 5, 0 become
    // first 0, second 0, then 5 on top.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<Element> out;
    for (auto* c : roots) collect(c->object(), *c, out);
    return out;
}

// Walks the draw order backwards, so the first match is the top-most. Objects that do not take the
// pointer are passed over, which lets a press on a button's caption reach the button.
SceneObject* UiDriver::hitTest(Vec2 p) const {
    auto order = drawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (it->screenRect.contains(p) && takesPointer(*it->object)) return it->object;
    return nullptr;
}

bool UiDriver::pointerOverUi(int pointerId) {
    UiDriver* d = current();
    if (!d) return false;
    // A press that began on UI counts until release, even after the pointer slides off. One that
    // began elsewhere falls through to a hit test at its present position.
    if (auto it = d->pointers_.find(pointerId); it != d->pointers_.end() && it->second.overUi) return true;
    auto* in = InputSystem::current();
    if (!in) return false;
    if (pointerId == kMousePointer) return d->hitTest(in->pointer()) != nullptr;
    for (auto& t : in->touches())
        if (t.fingerId == pointerId) return d->hitTest(t.position) != nullptr;
    return false;
}

// --- pointer ---

void UiDriver::uiEvents() {
    // A hold button that stopped being usable while held lets go.
    for (auto& [id, st] : pointers_)
        if (auto* s = st.press.tryGet(); s && st.counted && dynamic_cast<HoldButton*>(s) && !s->usable())
            cancelPress(st);

    auto* in = world_.subsystem<InputSystem>();
    if (!in) return;
    const int m0 = code(KeyCode::Mouse0);
    const Vec2 p = in->pointer();
    // The move goes first, so that a drag is up to date before this frame's button changes are
    // handled.
    if (pointers_.count(kMousePointer)) pointerMove(kMousePointer, p);
    const bool down = in->keyDown(m0), up = in->keyUp(m0), held = in->key(m0);
    if (down && up && held) {  // let go and pressed again within the frame
        pointerUp(kMousePointer, p);
        pointerDown(kMousePointer, p);
    } else {
        // A press and release within one frame both arrive, in this order, so a quick tap still
        // clicks.
        if (down) pointerDown(kMousePointer, p);
        if (up) pointerUp(kMousePointer, p);
    }

    for (const Touch& t : in->touches()) {
        switch (t.phase) {
            case TouchPhase::Began: pointerDown(t.fingerId, t.position); break;
            case TouchPhase::Moved: pointerMove(t.fingerId, t.position); break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Ended: pointerUp(t.fingerId, t.position); break;
            case TouchPhase::Canceled: pointerUp(t.fingerId, t.position, true); break;
        }
    }
}

// Maps the pointer to a fraction of the slider's rect. With x 100 and width 200, a pointer at 150
// gives 0.25 left to right and 0.75 right to left. Screen y grows downwards, so BottomToTop
// measures from the lower edge. A rect without size gives 0 instead of a division by zero.
void UiDriver::followPointer(Slider& s, Vec2 p) const {
    auto* rt = s.get<RectTransform>();
    if (!rt) return;
    Rect r = rt->screenRect();
    float t = 0;
    switch (s.direction) {
        case Slider::Direction::LeftToRight: t = r.width > 0 ? (p.x - r.x) / r.width : 0; break;
        case Slider::Direction::RightToLeft: t = r.width > 0 ? 1 - (p.x - r.x) / r.width : 0; break;
        case Slider::Direction::BottomToTop: t = r.height > 0 ? (r.y + r.height - p.y) / r.height : 0; break;
        case Slider::Direction::TopToBottom: t = r.height > 0 ? (p.y - r.y) / r.height : 0; break;
    }
    s.setNormalizedValue(t);
}

void UiDriver::pointerDown(int id, Vec2 p) {
    // A second press with the same id first ends the old one as cancelled, so presses_ stays
    // balanced and no click fires.
    if (pointers_.count(id)) pointerUp(id, p, true);
    PointerState st;
    st.pressPos = st.lastPos = p;
    SceneObject* hit = hitTest(p);
    st.overUi = hit != nullptr;
    Selectable* sel = pressTarget(hit);
    st.press = sel;
    st.drag = dragTarget(hit);
    // Stored before the control hears of the press, so that code run by it can already ask
    // pointerOverUi(). An unusable control is stored too, but with counted false, so its release
    // does nothing.
    pointers_[id] = st;
    if (sel && sel->usable()) {
        pointers_[id].counted = true;
        if (auto* hb = dynamic_cast<HoldButton*>(sel))
            hb->press();
        else
            ++sel->presses_;
        if (auto* s = dynamic_cast<Slider*>(sel)) followPointer(*s, p);
    }
}

void UiDriver::pointerMove(int id, Vec2 p) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerState& st = it->second;
    if (p == st.lastPos) return;
    Vec2 delta = p - st.lastPos;
    st.lastPos = p;
    Behaviour* d = st.drag.tryGet();
    if (!d) return;
    if (auto* s = dynamic_cast<Slider*>(d)) {
        // The slider follows only the pointer whose press registered on it, not one that pressed
        // another control lying over it.
        if (st.counted && st.press.tryGet() == s && s->usable()) followPointer(*s, p);
        return;
    }
    if (!st.dragging) {
        // Movement below the threshold is not made up later: moves from 0 to 6 to 12 pixels start
        // the drag at 12 and deliver a delta of 6.
        if ((p - st.pressPos).length() < kDragThreshold) return;
        st.dragging = true;
        if (auto* a = dynamic_cast<DragArea*>(d)) a->beginDrag();
        if (st.press.tryGet() && st.counted) cancelPress(st);
    }
    if (auto* a = dynamic_cast<DragArea*>(d)) a->dragBy(delta);
    if (auto* v = dynamic_cast<ScrollView*>(d); v && v->isActiveAndEnabled()) v->dragBy(delta);
}

void UiDriver::pointerUp(int id, Vec2 p, bool cancelled) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Delivers the last stretch of movement. This can start a drag and cancel the press, so the
    // state is copied only afterwards.
    if (!(p == it->second.lastPos)) pointerMove(id, p);
    // Copied and erased before any listener runs, so a listener that sends new events for this id
    // cannot invalidate the state used below.
    PointerState st = it->second;
    pointers_.erase(id);

    if (auto* sel = st.press.tryGet(); sel && st.counted) {
        if (auto* hb = dynamic_cast<HoldButton*>(sel)) {
            hb->release();
        } else {
            // The count may already be zero, because a direct release() lowers it too.
            if (sel->presses_ > 0) --sel->presses_;
            // Compares controls, not hit objects, so letting go over a child of the pressed button
            // still clicks it.
            bool over = !cancelled && pressTarget(hitTest(p)) == sel;
            if (auto* b = dynamic_cast<Button*>(sel); b && over) b->click();
            if (auto* t = dynamic_cast<Toggle*>(sel); t && over) t->click();
            if (auto* s = dynamic_cast<Slider*>(sel)) s->letGo();
        }
    }
    if (st.dragging)
        if (auto* a = dynamic_cast<DragArea*>(st.drag.tryGet())) a->endDrag();
}

void UiDriver::cancelPress(PointerState& st) {
    Selectable* sel = st.press.tryGet();
    // Cleared before the release, so that pointerUp neither releases this press again nor clicks.
    st.counted = false;
    if (!sel) return;
    if (auto* hb = dynamic_cast<HoldButton*>(sel))
        hb->release();
    else if (sel->presses_ > 0)
        --sel->presses_;
}

// --- direct delivery ---

bool UiDriver::click(SceneObject& o) {
    if (auto* b = o.get<Button>()) return b->click();
    if (auto* t = o.get<Toggle>()) return t->click();
    return false;
}

bool UiDriver::press(SceneObject& o) {
    if (auto* hb = o.get<HoldButton>()) return hb->press();
    Selectable* s = o.get<Button>();
    if (!s) s = o.get<Toggle>();
    if (!s) s = o.get<Slider>();
    if (!s || !s->usable()) return false;
    ++s->presses_;
    return true;
}

// A button or toggle needs an earlier press: press() raises the count to 1, and this lowers it to
// 0 and clicks. A slider that was pressed lets go even if it has since become unusable.
bool UiDriver::release(SceneObject& o) {
    if (auto* hb = o.get<HoldButton>()) return hb->release();
    if (auto* s = o.get<Slider>()) {
        bool was = s->presses_ > 0;
        if (was) --s->presses_;
        if (!was && !s->usable()) return false;
        s->letGo();
        return true;
    }
    Selectable* s = o.get<Button>();
    if (!s) s = o.get<Toggle>();
    if (!s || s->presses_ <= 0) return false;
    --s->presses_;
    return click(o);
}

bool UiDriver::setSlider(SceneObject& o, float v) {
    auto* s = o.get<Slider>();
    if (!s || !s->usable()) return false;
    s->setValue(v);
    return true;
}

bool UiDriver::beginDrag(SceneObject& o) {
    if (auto* a = o.get<DragArea>()) return a->beginDrag();
    auto* v = o.get<ScrollView>();
    return v && v->isActiveAndEnabled();
}

bool UiDriver::dragBy(SceneObject& o, Vec2 delta) {
    if (auto* a = o.get<DragArea>()) return a->dragBy(delta);
    auto* v = o.get<ScrollView>();
    if (!v || !v->isActiveAndEnabled()) return false;
    v->dragBy(delta);
    return true;
}

bool UiDriver::endDrag(SceneObject& o) {
    if (auto* a = o.get<DragArea>()) return a->endDrag();
    auto* v = o.get<ScrollView>();
    return v && v->isActiveAndEnabled();
}

// The drag threshold does not apply here, and the result tells only whether the drag could begin.
bool UiDriver::drag(SceneObject& o, Vec2 delta) {
    if (!beginDrag(o)) return false;
    dragBy(o, delta);
    endDrag(o);
    return true;
}

}  // namespace plat
