// Reflection of the UI widgets for scene files, and the play-script hooks
// that drive them and the input model.
#include <cctype>
#include <charconv>

#include "platform/data/ScriptDriver.h"
#include "platform/input/InputSystem.h"
#include "platform/reflect/Binding.h"
#include "platform/reflect/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDriver.h"

namespace plat {
namespace {

// "onClick": [ { "target": ..., "op": ..., "arg": ... } ] becomes the event's scene bindings.
// Events with a value (sliders, toggles) hand it to an operation bound without "arg".
template <class T, class... A>
void bindings(Schema<T>& s, std::string name, UiEvent<A...> T::*event) {
    // Appends a hand-built field, because writing it adds callbacks to an event instead of storing
    // a value. The member pointer is captured, and the object arrives as void* when a scene is
    // loaded.
    FieldInfo f;
    f.name = std::move(name);
    f.kind = "List<Binding>";
    f.read = [](const void*) { return Json::array(); };  // wiring, not a value
    f.write = [event](void* p, const Json& j, const ValueContext& c) -> std::string {
        std::vector<Binding> list;
        // Decoding goes into a local list, and every check comes before clearBindings, so a bad
        // entry returns its error with the existing wiring untouched.
        if (auto e = Codec<std::vector<Binding>>::write(list, j, c); !e.empty()) return e;
        // An event without a value has nothing to pass on, so an operation that takes an argument
        // must be given one in the file. If the second of two bindings lacks it, the error starts
        // with "/1", which extends the path to the faulty entry.
        if constexpr (sizeof...(A) == 0) {
            for (std::size_t i = 0; i < list.size(); ++i)
                if (!list[i].hasArg && !list[i].op->argKind.empty())
                    return "/" + std::to_string(i) + ": " + list[i].type->name + "." + list[i].op->name +
                           " needs \"arg\" (" + list[i].op->argKind + ")";
        }
        auto& ev = static_cast<T*>(p)->*event;
        ev.clearBindings();  // an override replaces the prefab's wiring
        for (auto& b : list) {
            // Each callback holds its own copy of the binding, since the list is gone once the
            // write returns.
            ev.addBinding([b](A... a) {
                if constexpr (sizeof...(A) == 0) {
                    b.invoke();
                } else {
                    // The comma fold turns the event's argument into JSON. A slider event carrying
                    // 0.5 passes the number 0.5 to invoke.
                    Json v = (Json(a), ...);
                    b.invoke(&v);
                }
            });
        }
        return {};
    };
    s.info().fields.push_back(std::move(f));
}

template <class T>
void graphic(Schema<T>& s) {
    // Text and Image both call this, so the two keys are spelled the same for either component.
    s.field("colour", &T::colour).field("raycastTarget", &T::raycastTarget);
}

// "anchor": "bottom-right" sets anchors and pivot together.
void anchorPreset(Schema<RectTransform>& s) {
    FieldInfo f;
    f.name = "anchor";
    f.kind = "string";
    // Reads as null because no preset name is worked out from the anchors. The values a preset
    // sets can be read through anchorMin, anchorMax and pivot.
    f.read = [](const void*) { return Json(nullptr); };
    f.write = [](void* p, const Json& j, const ValueContext&) -> std::string {
        // The type test must come first: get<std::string> throws on a number or object, while this
        // path returns a message listing the accepted names.
        if (!j.is_string() || !static_cast<RectTransform*>(p)->setAnchorPreset(j.get<std::string>())) {
            std::string names;
            for (auto n : RectTransform::anchorPresetNames()) names += (names.empty() ? "" : ", ") + std::string(n);
            return expected("one of " + names, j);
        }
        return {};
    };
    s.info().fields.push_back(std::move(f));
}

// The variable exists so that its initialiser runs during static initialisation and registers the
// types before any scene is read. Nothing else refers to it, so this object file has to be linked
// in explicitly if it ever moves into a static library. The strings are the spellings scene files
// use, so renaming one breaks existing files.
const bool registered = [] {
    registerEnum<Image::Type>({{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}});
    registerEnum<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                                     {"Vertical", Image::FillMethod::Vertical},
                                     {"Radial360", Image::FillMethod::Radial360}});
    registerEnum<Image::FillOrigin>({{"Left", Image::FillOrigin::Left}, {"Right", Image::FillOrigin::Right},
                                     {"Bottom", Image::FillOrigin::Bottom}, {"Top", Image::FillOrigin::Top}});
    Reflection::registerComponent<Canvas>("Canvas", [](Schema<Canvas>& s) {
        s.field("sortOrder", &Canvas::sortOrder)
            .field("referenceResolution", &Canvas::referenceResolution)
            .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    });
    Reflection::registerComponent<RectTransform>("RectTransform", [](Schema<RectTransform>& s) {
        anchorPreset(s);
        s.field("anchorMin", &RectTransform::anchorMin).field("anchorMax", &RectTransform::anchorMax);
        s.field("pivot", &RectTransform::pivot).field("anchoredPosition", &RectTransform::anchoredPosition);
        s.field("sizeDelta", &RectTransform::sizeDelta);
        // Goes through a getter and setter pair, unlike the plain members above, because size is
        // exposed by methods and is a separate key from sizeDelta.
        s.property("size", &RectTransform::size, &RectTransform::setSize);
    });
    Reflection::registerComponent<Text>("Text", [](Schema<Text>& s) {
        graphic(s);
        s.field("text", &Text::text).field("fontSize", &Text::fontSize);
    });
    Reflection::registerComponent<Image>("Image", [](Schema<Image>& s) {
        graphic(s);
        s.field("picture", &Image::picture);
        // The key is "imageType" because "type" already names the component class in a component's
        // JSON object.
        s.field("imageType", &Image::type).field("fillMethod", &Image::fillMethod).field("fillOrigin", &Image::fillOrigin);
        s.property("fill", &Image::fillAmount, &Image::setFillAmount);
    });
    Reflection::registerComponent<Button>("Button", [](Schema<Button>& s) {
        s.field("interactable", &Button::interactable);
        bindings(s, "onClick", &Button::onClick);
    });
    Reflection::registerComponent<HoldButton>("HoldButton", [](Schema<HoldButton>& s) {
        s.field("interactable", &HoldButton::interactable);
        bindings(s, "onDown", &HoldButton::onDown);
        bindings(s, "onUp", &HoldButton::onUp);
    });
    Reflection::registerComponent<Slider>("Slider", [](Schema<Slider>& s) {
        s.field("interactable", &Slider::interactable);
        s.field("minValue", &Slider::minValue).field("maxValue", &Slider::maxValue);
        s.field("wholeNumbers", &Slider::wholeNumbers).field("springBack", &Slider::springBack);
        s.field("restValue", &Slider::restValue);
        // Loading uses the WithoutNotify setter, so that restoring a stored value is not treated
        // as the player moving the slider. Toggle does the same for isOn.
        s.property("value", &Slider::value, &Slider::setValueWithoutNotify);
        bindings(s, "onValueChanged", &Slider::onValueChanged);
    });
    Reflection::registerComponent<Toggle>("Toggle", [](Schema<Toggle>& s) {
        s.field("interactable", &Toggle::interactable);
        s.property("isOn", &Toggle::isOn, &Toggle::setIsOnWithoutNotify);
        bindings(s, "onValueChanged", &Toggle::onValueChanged);
    });
    Reflection::registerComponent<DragArea>("DragArea", [](Schema<DragArea>& s) {
        bindings(s, "onBeginDrag", &DragArea::onBeginDrag);
        bindings(s, "onEndDrag", &DragArea::onEndDrag);
    });
    Reflection::registerComponent<ScrollView>("ScrollView", [](Schema<ScrollView>& s) {
        s.field("content", &ScrollView::content);
        s.property("horizontalPosition", &ScrollView::horizontalPosition, &ScrollView::setHorizontalPosition);
        bindings(s, "onValueChanged", &ScrollView::onValueChanged);
    });
    return true;
}();

// --- play-script hooks ---

std::string why(SceneObject& o, bool hasControl, const char* control) {
    // Called after the driver has refused an action, to explain the refusal. The order matters: a
    // missing control is reported before an inactive object, and "not interactable" is what
    // remains when neither applies.
    if (!hasControl) return o.path() + " has no " + control;
    if (!o.activeInHierarchy()) return o.path() + " is inactive";
    return o.path() + " is not interactable";
}

// Tries a decimal number, then a single character, then the name table, and returns -1 when
// nothing matches. The number comes first, so "7" gives code 7 and not the character code 55.
int keyCode(std::string_view k) {
    int n = 0;
    // The whole string must be consumed. "12a" parses as 12 but stops at the "a", so it falls
    // through and ends as -1. A number too large for int also falls through, while "-5" is
    // returned as it is and left for the caller's range check.
    if (auto r = std::from_chars(k.data(), k.data() + k.size(), n); r.ec == std::errc() && r.ptr == k.data() + k.size())
        return n;
    // Letters are folded to lower case, so "W" and "w" both give 119. The cast is needed because
    // tolower is undefined for negative char values.
    if (k.size() == 1) return std::tolower(static_cast<unsigned char>(k[0]));
    static const std::pair<std::string_view, KeyCode> names[] = {
        {"Space", KeyCode::Space},         {"Return", KeyCode::Return},       {"Escape", KeyCode::Escape},
        {"Tab", KeyCode::Tab},             {"Backspace", KeyCode::Backspace}, {"UpArrow", KeyCode::UpArrow},
        {"DownArrow", KeyCode::DownArrow}, {"LeftArrow", KeyCode::LeftArrow}, {"RightArrow", KeyCode::RightArrow},
        {"LeftShift", KeyCode::LeftShift}, {"Mouse0", KeyCode::Mouse0},       {"Mouse1", KeyCode::Mouse1},
        {"Mouse2", KeyCode::Mouse2}};
    // Names match exactly, including case: "Space" is found, "space" is not.
    for (auto& [name, code] : names)
        if (name == k) return plat::code(code);
    return -1;
}

// Fills the hook table during static initialisation. The hooks that act return an empty string on
// success and a readable reason otherwise; the two that read return nullopt when the object lacks
// the component.
const bool hooked = [] {
    auto& d = ScriptDriver::hooks();
    // The driver is looked up on every call and not stored, because no world need exist yet when
    // this runs and the current one may change later.
    auto ui = []() -> UiDriver& { return UiDriver::of(World::current()); };
    d.click = [ui](SceneObject& o) -> std::string {
        if (ui().click(o)) return {};
        // Either control counts as present, so a disabled Toggle is reported as not interactable
        // instead of as having no Button.
        return why(o, o.get<Button>() || o.get<Toggle>(), "Button");
    };
    d.press = [ui](SceneObject& o) -> std::string {
        if (ui().press(o)) return {};
        // The test accepts any Selectable although the message names HoldButton, so an object with
        // some other Selectable gets the inactive or not interactable reason. Release follows the
        // same rule.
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
    d.drag = [ui](SceneObject& o, ScriptDriver::DragPhase phase, Vec2 delta) -> std::string {
        // The delta is used only for Move. Any phase other than Begin and Move ends the drag.
        bool ok = phase == ScriptDriver::DragPhase::Begin ? ui().beginDrag(o)
                  : phase == ScriptDriver::DragPhase::Move ? ui().dragBy(o, delta)
                                                           : ui().endDrag(o);
        if (ok) return {};
        // A ScrollView can be dragged too, so it counts as having the control even though the
        // message says DragArea.
        return why(o, o.get<DragArea>() || o.get<ScrollView>(), "DragArea");
    };
    d.axis = [](std::string_view name, float v) -> std::string {
        // Reports success without checking the name here, so a misspelled axis produces no message
        // from this hook.
        InputSystem::of(World::current()).scripted().setAxis(name, v);
        return {};
    };
    d.key = [](std::string_view k, ScriptDriver::KeyAction a) -> std::string {
        int c = keyCode(k);
        // Catches both the -1 for an unknown name and numeric strings outside the key range,
        // before the code reaches the input model.
        if (c < 0 || c >= kKeyCodeCount) return "unknown key \"" + std::string(k) + "\"";
        auto& in = InputSystem::of(World::current()).scripted();
        // Down and Up leave the matching call to the script, so a held key needs both; any other
        // action is a tap.
        if (a == ScriptDriver::KeyAction::Down)
            in.keyDown(c);
        else if (a == ScriptDriver::KeyAction::Up)
            in.keyUp(c);
        else
            in.tap(c);
        return {};
    };
    // An object with an empty Text returns an empty string, which stays distinct from nullopt for
    // an object with no Text at all.
    d.text = [](SceneObject& o) -> std::optional<std::string> {
        if (auto* t = o.get<Text>()) return t->text;
        return std::nullopt;
    };
    // Reads through fillAmount, the same getter the "fill" key uses, so a script sees the value in
    // the terms a scene file writes it.
    d.fill = [](SceneObject& o) -> std::optional<float> {
        if (auto* i = o.get<Image>()) return i->fillAmount();
        return std::nullopt;
    };
    return true;
}();

}  // namespace
}  // namespace plat
