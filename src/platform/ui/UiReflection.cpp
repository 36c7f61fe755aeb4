// Reflection of the UI widgets, so scene files can lay them out and wire controls:
//   { "type": "RectTransform", "anchor": "top-left", "anchoredPosition": [40, -40], "size": [200, 80] }
//   { "type": "Button", "onClick": [ { "target": "@Menu:MainMenuScript", "op": "PlayClicked" } ] }
// Registration replaces any earlier one of the same name, so a later, fuller
// registration of these types wins.
#include "platform/core/Binding.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace plat {
namespace {

// "onClick": an array of bindings, run in file order before run-time listeners.
template <class T>
void clickField(Schema<T>& s) {
    FieldInfo f;
    f.name = "onClick";
    f.kind = "List<Binding>";
    f.read = [](const void* p) { return Json(static_cast<const T*>(p)->onClick.bindingCount()); };
    f.write = [](void* p, const Json& j, const ValueContext& ctx) {
        List<Binding> bindings;
        if (auto e = Codec<List<Binding>>::write(bindings, j, ctx); !e.empty()) return e;
        auto& event = static_cast<T*>(p)->onClick;
        event.clearBindings();
        for (auto& b : bindings) event.addBinding([b] { b.invoke(); });
        return std::string();
    };
    s.info().fields.push_back(std::move(f));
}

void describeRect(Schema<RectTransform>& s) {
    FieldInfo anchor;
    anchor.name = "anchor";
    anchor.kind = "string";
    anchor.read = [](const void*) { return Json(nullptr); };
    anchor.write = [](void* p, const Json& j, const ValueContext&) -> std::string {
        if (!j.is_string()) return expected("anchor preset name", j);
        if (!static_cast<RectTransform*>(p)->setAnchorPreset(j.get<std::string>()))
            return expected("an anchor preset (top-left, centre, stretch ...)", j);
        return {};
    };
    s.info().fields.push_back(std::move(anchor));
    s.field("anchorMin", &RectTransform::anchorMin);
    s.field("anchorMax", &RectTransform::anchorMax);
    s.field("pivot", &RectTransform::pivot);
    s.field("anchoredPosition", &RectTransform::anchoredPosition);
    s.field("sizeDelta", &RectTransform::sizeDelta);
    s.field("size", &RectTransform::sizeDelta);  // the size itself while the anchors coincide
}

void describeCanvas(Schema<Canvas>& s) {
    s.field("sortOrder", &Canvas::sortOrder);
    s.field("referenceResolution", &Canvas::referenceResolution);
    s.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

void describeImage(Schema<Image>& s) {
    s.field("colour", static_cast<Color Image::*>(&Image::colour));
    s.field("raycastTarget", static_cast<bool Image::*>(&Image::raycastTarget));
    s.field("picture", &Image::picture);
    s.field("imageType", &Image::type);
    s.field("fillMethod", &Image::fillMethod);
    s.property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
}

void describeText(Schema<Text>& s) {
    s.field("text", &Text::text);
    s.field("fontSize", &Text::fontSize);
    s.field("colour", static_cast<Color Text::*>(&Text::colour));
    s.field("alignment", &Text::alignment);
    s.field("raycastTarget", static_cast<bool Text::*>(&Text::raycastTarget));
}

void describeButton(Schema<Button>& s) {
    s.field("interactable", static_cast<bool Button::*>(&Button::interactable));
    clickField(s);
}

void describeScrollView(Schema<ScrollView>& s) {
    s.field("content", &ScrollView::content);
    s.property("horizontalPosition", &ScrollView::horizontalPosition, &ScrollView::setHorizontalPosition);
}

const bool enums = registerEnum<Image::Type>({{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}}) &&
                   registerEnum<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                                                    {"Vertical", Image::FillMethod::Vertical},
                                                    {"Radial360", Image::FillMethod::Radial360}}) &&
                   registerEnum<Text::Alignment>({{"UpperLeft", Text::Alignment::UpperLeft},
                                                  {"UpperCentre", Text::Alignment::UpperCentre},
                                                  {"UpperRight", Text::Alignment::UpperRight},
                                                  {"MiddleLeft", Text::Alignment::MiddleLeft},
                                                  {"MiddleCentre", Text::Alignment::MiddleCentre},
                                                  {"MiddleRight", Text::Alignment::MiddleRight},
                                                  {"LowerLeft", Text::Alignment::LowerLeft},
                                                  {"LowerCentre", Text::Alignment::LowerCentre},
                                                  {"LowerRight", Text::Alignment::LowerRight}});
const bool registered = Reflection::registerComponent<RectTransform>("RectTransform", &describeRect) &&
                        Reflection::registerComponent<Canvas>("Canvas", &describeCanvas) &&
                        Reflection::registerComponent<Image>("Image", &describeImage) &&
                        Reflection::registerComponent<Text>("Text", &describeText) &&
                        Reflection::registerComponent<Button>("Button", &describeButton) &&
                        Reflection::registerComponent<ScrollView>("ScrollView", &describeScrollView);

}  // namespace
}  // namespace plat
