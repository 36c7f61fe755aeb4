#pragma once
#include <map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/world/Subsystem.h"

namespace plat {

class Behaviour;
class Canvas;
class SceneObject;
class Selectable;
class Slider;
class World;

// The UI event system. In the UI-events phase it turns the input system's
// pointer (mouse button 0, id -1) and touches (by finger id) into control
// events, like a touch screen: a press goes to the top-most control under
// the pointer; letting go over the same control is a click; letting go
// elsewhere is not. Hold buttons hold while pressed, sliders follow the
// pointer along their rect (and spring back on release when set), drag areas
// and scroll views drag once the pointer has moved kDragThreshold pixels
// (which cancels a press on a control inside them).
//
// Hit testing: root canvases in sortOrder (higher on top, ties by creation),
// inside a canvas later in depth-first scene order on top (children over
// their parent, later siblings over earlier). Only active objects, enabled
// components, and pointer-taking objects count: an enabled Image or Text with
// raycastTarget, or a control with no enabled Image.
//
// Tests and play scripts deliver events directly by object; every call
// returns false and does nothing when the object has no such control or it
// is not usable (not interactable, disabled, inactive):
//
//   auto& ui = UiDriver::of(world);
//   ui.click(h.at("UI/HUD/Start"));
//   ui.setSlider(h.at("UI/HUD/Boom"), 0.5f);   // a user move: fires value-changed
//   ui.press(brake); ui.release(brake);        // HoldButton onDown / onUp
//   ui.drag(pad, {40, 0});                      // begin, one move, end
//
// Listeners run through World::guard, so a fault in one is logged and the
// rest still run.
class UiDriver final : public Subsystem {
public:
    static constexpr float kDragThreshold = 10;  // screen pixels
    static constexpr int kMousePointer = -1;

    explicit UiDriver(World& world);
    // The world's driver, added on first use.
    static UiDriver& of(World& world);
    static UiDriver* current();

    // The control whose click is running (game code reads its name), else nullptr.
    static SceneObject* clickedControl();
    // Sets clickedControl() for a scope; controls use it around their click.
    class ClickScope {
    public:
        explicit ClickScope(SceneObject& control);
        ~ClickScope();
        ClickScope(const ClickScope&) = delete;
        ClickScope& operator=(const ClickScope&) = delete;

    private:
        SceneObject* previous_;
    };

    // Whether the pointer (kMousePointer) or finger is over a pointer-taking UI
    // object, or is holding a press that began on one — so the camera leaves it alone.
    static bool pointerOverUi(int pointerId = kMousePointer);

    // --- direct delivery ---
    bool click(SceneObject& o);               // Button or Toggle
    bool press(SceneObject& o);               // HoldButton onDown; Button/Toggle/Slider pressed
    bool release(SceneObject& o);             // HoldButton onUp; a pressed Button/Toggle clicks; Slider lets go
    bool setSlider(SceneObject& o, float v);  // clamps, rounds, fires on change
    bool drag(SceneObject& o, Vec2 delta);    // DragArea or ScrollView, a whole gesture
    bool beginDrag(SceneObject& o);
    bool dragBy(SceneObject& o, Vec2 delta);  // screen pixels, y down
    bool endDrag(SceneObject& o);

    // --- pointer delivery (screen pixels, origin top-left, y down) ---
    // The UI phase feeds these from the input system; tests may call them too.
    void pointerDown(int id, Vec2 p);
    void pointerMove(int id, Vec2 p);
    void pointerUp(int id, Vec2 p, bool cancelled = false);

    // --- layout queries ---
    struct Element {
        SceneObject* object;
        const Canvas* canvas;  // its root canvas
        Rect screenRect;
    };
    // Every active UI object on an enabled root canvas, back to front.
    std::vector<Element> drawOrder() const;
    // The top-most pointer-taking object at p, or nullptr.
    SceneObject* hitTest(Vec2 p) const;

    void uiEvents() override;

private:
    struct PointerState {
        Vec2 pressPos, lastPos;
        Ref<Selectable> press;  // control that took the press (usable or not)
        Ref<Behaviour> drag;    // Slider, DragArea or ScrollView under it
        bool counted = false;   // the press registered on `press`
        bool dragging = false;
        bool overUi = false;
    };
    void cancelPress(PointerState& st);
    void followPointer(Slider& s, Vec2 p) const;

    World& world_;
    std::map<int, PointerState> pointers_;
};

}  // namespace plat
