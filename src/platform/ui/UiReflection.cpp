// Reflection of the UI widgets for scene files.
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

namespace plat {
namespace {

// "onClick": [ { "target": ..., "op": ..., "arg": ... } ] becomes the event's scene bindings.
// Events with a value (sliders, toggles) hand it to an operation bound without "arg".
template <class T, class... A>
void bindings(Schema<T>& s, std::string name, UiEvent<A...> T::*event) {
    // Built by hand because an event is wiring and not a plain value. The captured member pointer
    // lets one writer serve this event on whichever T instance is passed in.
    FieldInfo f;
    f.name = std::move(name);
    f.kind = "List<Binding>";
    f.read = [](const void*) { return Json::array(); };  // wiring, not a value
    f.write = [event](void* p, const Json& j, const ValueContext& c) -> std::string {
        // Parsed into a local list and checked in full first, so a bad entry returns its message
        // and leaves the current wiring as it was. An empty string means success.
        std::vector<Binding> list;
        if (auto e = Codec<std::vector<Binding>>::write(list, j, c); !e.empty()) return e;
        // An event without a value has nothing to hand over, so an operation that takes an
        // argument must get it from the scene file. If the second entry lacks it, the message
        // starts with "/1: ".
        if constexpr (sizeof...(A) == 0) {
            for (std::size_t i = 0; i < list.size(); ++i)
                if (!list[i].hasArg && !list[i].op->argKind.empty())
                    return "/" + std::to_string(i) + ": " + list[i].type->name + "." + list[i].op->name +
                           " needs \"arg\" (" + list[i].op->argKind + ")";
        }
        auto& ev = static_cast<T*>(p)->*event;
        ev.clearBindings();  // an override replaces the prefab's wiring
        for (auto& b : list) {
            // Captures the binding by value, because the local list is gone by the time the event
            // fires.
            ev.addBinding([b](A... a) {
                if constexpr (sizeof...(A) == 0) {
                    b.invoke();
                } else {
                    // The fold turns the event's value into Json: a toggle switched on passes
                    // true. With several values only the last would be kept, since the comma
                    // operator drops the others.
                    Json v = (Json(a), ...);
                    b.invoke(&v);
                }
            });
        }
        return {};
    };
    s.info().fields.push_back(std::move(f));
}

// Shared by Text and Image. Text's constructor turns raycastTarget off, so a label takes the
// pointer only when the scene file or code turns it on.
template <class T>
void graphic(Schema<T>& s) {
    s.field("colour", &T::colour).field("raycastTarget", &T::raycastTarget);
}

// "anchor": "bottom-right" sets anchors and pivot together.
void anchorPreset(Schema<RectTransform>& s) {
    FieldInfo f;
    f.name = "anchor";
    f.kind = "string";
    // Reads as null, because writing a preset sets other members of the RectTransform and this
    // field has no value of its own to give back.
    f.read = [](const void*) { return Json(nullptr); };
    f.write = [](void* p, const Json& j, const ValueContext&) -> std::string {
        // The type test must come first: the short circuit keeps get<std::string>() from running
        // on a value that is not a string. An unknown name and a wrong type both end in the same
        // message, which lists the accepted names separated by commas.
        if (!j.is_string() || !static_cast<RectTransform*>(p)->setAnchorPreset(j.get<std::string>())) {
            std::string names;
            for (auto n : RectTransform::anchorPresetNames()) names += (names.empty() ? "" : ", ") + std::string(n);
            return expected("one of " + names, j);
        }
        return {};
    };
    s.info().fields.push_back(std::move(f));
}

// Runs during static initialisation, and the returned true only gives the constant a value. No
// other code calls it by name, so the widgets are registered only if this object file is linked
// into the program.
const bool registered = [] {
    registerEnum<Image::Type>({{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}});
    registerEnum<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                                     {"Vertical", Image::FillMethod::Vertical},
                                     {"Radial360", Image::FillMethod::Radial360}});
    registerEnum<Image::FillOrigin>({{"Left", Image::FillOrigin::Left},
                                     {"Right", Image::FillOrigin::Right},
                                     {"Bottom", Image::FillOrigin::Bottom},
                                     {"Top", Image::FillOrigin::Top}});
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
        // Goes through size() and setSize() instead of a member pointer, unlike the sizeDelta
        // field beside it.
        s.property("size", &RectTransform::size, &RectTransform::setSize);
    });
    Reflection::registerComponent<Text>("Text", [](Schema<Text>& s) {
        graphic(s);
        s.field("text", &Text::text).field("fontSize", &Text::fontSize);
    });
    Reflection::registerComponent<Image>("Image", [](Schema<Image>& s) {
        graphic(s);
        s.field("picture", &Image::picture);
        // The scene key differs from the member's name here: imageType writes Image::type.
        s.field("imageType", &Image::type)
            .field("fillMethod", &Image::fillMethod)
            .field("fillOrigin", &Image::fillOrigin);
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
        // Uses the setter without notification, whereas UiDriver::setSlider goes through setValue
        // as a user's move.
        s.property("value", &Slider::value, &Slider::setValueWithoutNotify);
        bindings(s, "onValueChanged", &Slider::onValueChanged);
    });
    Reflection::registerComponent<Toggle>("Toggle", [](Schema<Toggle>& s) {
        s.field("interactable", &Toggle::interactable);
        // This setter only stores the flag, so a scene that loads with the toggle on does not run
        // its onValueChanged bindings. Binding setIsOn here would fire them during loading,
        // possibly before the objects they target are ready.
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

}  // namespace
}  // namespace plat
