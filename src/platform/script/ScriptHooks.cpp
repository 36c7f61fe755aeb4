// The play-script runner's UI and input commands (click, press, release,
// slider, drag, axis, key) and its text and fill reads.
#include <cctype>
#include <charconv>

#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/script/ScriptDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDriver.h"
#include "platform/world/World.h"

namespace plat {
namespace {

// Called after the UI has refused an action, to say why. A missing control is named first, then an
// inactive object; with both in order, the control itself did not accept the action.
std::string why(SceneObject& o, bool hasControl, const char* control) {
    if (!hasControl) return o.path() + " has no " + control;
    if (!o.activeInHierarchy()) return o.path() + " is inactive";
    return o.path() + " is not interactable";
}

// Tries a number, then a single character, then the names, and gives -1 if none fits. "97", "a"
// and "A" all give 97. Names must match exactly, so "space" is unknown.
int keyCode(std::string_view k) {
    int n = 0;
    // The end pointer test makes the whole text count: "12x" is not read as 12.
    if (auto r = std::from_chars(k.data(), k.data() + k.size(), n); r.ec == std::errc() && r.ptr == k.data() + k.size())
        return n;
    // The cast matters, as tolower is undefined for a negative char.
    if (k.size() == 1) return std::tolower(static_cast<unsigned char>(k[0]));
    static const std::pair<std::string_view, KeyCode> names[] = {
        {"Space", KeyCode::Space},           {"Return", KeyCode::Return},
        {"Escape", KeyCode::Escape},         {"Tab", KeyCode::Tab},
        {"Backspace", KeyCode::Backspace},   {"UpArrow", KeyCode::UpArrow},
        {"DownArrow", KeyCode::DownArrow},   {"LeftArrow", KeyCode::LeftArrow},
        {"RightArrow", KeyCode::RightArrow}, {"LeftShift", KeyCode::LeftShift},
        {"Mouse0", KeyCode::Mouse0},         {"Mouse1", KeyCode::Mouse1},
        {"Mouse2", KeyCode::Mouse2}};
    for (auto& [name, code] : names)
        if (name == k) return plat::code(code);
    return -1;
}

// The lambda runs while static objects are initialised and fills the table; the bool is there to
// trigger it. hooks() builds the table on its first call, so the order among source files does not
// matter.
const bool hooked = [] {
    auto& d = ScriptDriver::hooks();
    // The world is looked up at each call, so none has to exist yet while the hooks are being
    // filled.
    auto ui = []() -> UiDriver& { return UiDriver::of(World::current()); };
    d.click = [ui](SceneObject& o) -> std::string {
        if (ui().click(o)) return {};
        // A Toggle counts as a control for click too; this test only picks the message.
        return why(o, o.get<Button>() || o.get<Toggle>(), "Button");
    };
    d.press = [ui](SceneObject& o) -> std::string {
        if (ui().press(o)) return {};
        return why(o, o.get<Selectable>(), "HoldButton");
    };
    d.release = [ui](SceneObject& o) -> std::string {
        if (ui().release(o)) return {};
        return why(o, o.get<Selectable>(), "HoldButton");
    };
    d.slider = [ui](SceneObject& o, float v) -> std::string {
        if (ui().setSlider(o, v)) return {};
        return why(o, o.get<Slider>(), "Slider");
    };
    // Only Move uses delta; Begin and End ignore it.
    d.drag = [ui](SceneObject& o, ScriptDriver::DragPhase phase, Vec2 delta) -> std::string {
        bool ok = phase == ScriptDriver::DragPhase::Begin  ? ui().beginDrag(o)
                  : phase == ScriptDriver::DragPhase::Move ? ui().dragBy(o, delta)
                                                           : ui().endDrag(o);
        if (ok) return {};
        return why(o, o.get<DragArea>() || o.get<ScrollView>(), "DragArea");
    };
    d.axis = [](std::string_view name, float v) -> std::string {
        InputSystem::of(World::current()).scripted().setAxis(name, v);
        return {};
    };
    d.key = [](std::string_view k, ScriptDriver::KeyAction a) -> std::string {
        int c = keyCode(k);
        // Stops -1 and numbers outside the key range before they reach the scripted input.
        if (c < 0 || c >= kKeyCodeCount) return "unknown key \"" + std::string(k) + "\"";
        auto& in = InputSystem::of(World::current()).scripted();
        if (a == ScriptDriver::KeyAction::Down)
            in.keyDown(c);
        else if (a == ScriptDriver::KeyAction::Up)
            in.keyUp(c);
        else
            in.tap(c);
        return {};
    };
    // nullopt lets the runner go on to the reflected text field.
    d.text = [](SceneObject& o) -> std::optional<std::string> {
        if (auto* t = o.get<Text>()) return t->text;
        return std::nullopt;
    };
    d.fill = [](SceneObject& o) -> std::optional<float> {
        if (auto* i = o.get<Image>()) return i->fillAmount();
        return std::nullopt;
    };
    return true;
}();

}  // namespace
}  // namespace plat
