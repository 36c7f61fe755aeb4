#include "app/window/UiPainter.h"

#include <imgui.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "app/window/GameWindow.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDriver.h"
#include "platform/world/World.h"

namespace plat {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
const Color kPanel{0x1E / 255.f, 0x2A / 255.f, 0x38 / 255.f, 0.85f};
const Color kAccent{0xF2 / 255.f, 0xB7 / 255.f, 0x05 / 255.f, 1};

ImU32 col(Color c) {
    auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

struct Look {
    float shade = 1.f;   // multiplies rgb
    float alpha = 1.f;   // multiplies a
    float scale = 1.f;   // about `centre`
    ImVec2 centre{};
    Color apply(Color c) const {
        return {std::min(1.f, c.r * shade), std::min(1.f, c.g * shade), std::min(1.f, c.b * shade), c.a * alpha};
    }
    ImVec2 map(ImVec2 p) const { return {centre.x + (p.x - centre.x) * scale, centre.y + (p.y - centre.y) * scale}; }
};

// A pie from angle a0 over `sweep` radians (clockwise on screen), in convex pieces.
void pie(ImDrawList* dl, ImVec2 c, float r, float a0, float sweep, ImU32 colour) {
    int pieces = std::max(1, static_cast<int>(std::ceil(sweep / (kPi / 2))));
    for (int i = 0; i < pieces; ++i) {
        float from = a0 + sweep * static_cast<float>(i) / static_cast<float>(pieces);
        float to = a0 + sweep * static_cast<float>(i + 1) / static_cast<float>(pieces);
        dl->PathLineTo(c);
        dl->PathArcTo(c, r, from, to, 16);
        dl->PathFillConvex(colour);
    }
}

Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
}  // namespace

UiPainter::~UiPainter() {
    for (auto& [name, t] : textures_)
        if (t.id) glDeleteTextures(1, &t.id);
}

const UiPainter::Texture* UiPainter::texture(const std::string& picture) {
    auto it = textures_.find(picture);
    if (it == textures_.end()) {
        Texture t;
        for (const std::string& p : {assetsDir_ + "/" + picture, assetsDir_ + "/" + picture + ".png",
                                     assetsDir_ + "/ui/" + picture, assetsDir_ + "/ui/" + picture + ".png"}) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(p, ec)) continue;
            int n = 0;
            unsigned char* px = stbi_load(p.c_str(), &t.w, &t.h, &n, 4);
            if (!px) {
                log("ui: picture " + p + " is no readable image: " + stbi_failure_reason());
                break;
            }
            glGenTextures(1, &t.id);
            glBindTexture(GL_TEXTURE_2D, t.id);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.w, t.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
            stbi_image_free(px);
            break;
        }
        if (!t.id && !picture.empty()) log("ui: no picture '" + picture + "' under " + assetsDir_ + "; drawn as a panel");
        it = textures_.emplace(picture, t).first;
    }
    return it->second.id ? &it->second : nullptr;
}

void UiPainter::draw(World& world) {
    UiDriver& ui = UiDriver::of(world);
    auto order = ui.drawOrder();
    if (order.empty()) return;
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    ImVec2 display = ImGui::GetIO().DisplaySize;

    // Hover only for a mouse (a touch screen has none).
    const Selectable* hovered = nullptr;
    if (auto* in = InputSystem::current(); in && in->touches().empty())
        if (SceneObject* hit = ui.hitTest(in->pointer())) hovered = hit->getInParent<Selectable>();

    for (const auto& el : order) {
        SceneObject& o = *el.object;
        const float k = el.canvas->scaleFactor();
        Rect r = el.screenRect;

        Look look;
        if (auto* sel = o.getInParent<Selectable>()) {
            auto* srt = sel->get<RectTransform>();
            Rect sr = srt ? srt->screenRect() : r;
            look.centre = {sr.x + sr.width / 2, sr.y + sr.height / 2};
            if (!sel->usable()) {
                look.alpha = 0.4f;
            } else if (sel->isPressed()) {
                look.shade = 0.8f;
                look.scale = 0.95f;
            } else if (sel == hovered) {
                look.shade = 1.1f;
            }
        }
        ImVec2 p0 = look.map({r.x, r.y}), p1 = look.map({r.x + r.width, r.y + r.height});
        float w = p1.x - p0.x, h = p1.y - p0.y;

        // Scroll views clip what lies inside them.
        Rect clip{0, 0, display.x, display.y};
        for (Transform* t = o.transform().parent(); t; t = t->parent())
            if (auto* sv = t->object().get<ScrollView>(); sv && sv->enabled())
                if (auto* vrt = t->object().get<RectTransform>()) clip = intersect(clip, vrt->screenRect());
        dl->PushClipRect({clip.x, clip.y}, {clip.x + clip.width, clip.y + clip.height}, true);

        if (auto* img = o.get<Image>(); img && img->enabled() && img->colour.a > 0.f) {
            Color c = look.apply(img->colour);
            const Texture* tex = img->picture.empty() ? nullptr : texture(img->picture);
            bool fullScreen = w >= display.x * 0.98f && h >= display.y * 0.98f;
            float rounding = fullScreen ? 0.f : std::min(12.f * k, std::min(w, h) * 0.5f);
            ImVec2 a = p0, b = p1, uv0{0, 0}, uv1{1, 1};
            float f = img->type == Image::Type::Filled ? img->fillAmount() : 1.f;
            bool radial = img->type == Image::Type::Filled && img->fillMethod == Image::FillMethod::Radial360;
            if (img->type == Image::Type::Filled && !radial) {
                if (img->fillMethod == Image::FillMethod::Horizontal) {
                    if (img->fillOrigin == Image::FillOrigin::Right) a.x = b.x - w * f, uv0.x = 1 - f;
                    else b.x = a.x + w * f, uv1.x = f;
                } else {
                    if (img->fillOrigin == Image::FillOrigin::Top) b.y = a.y + h * f, uv1.y = f;
                    else a.y = b.y - h * f, uv0.y = 1 - f;
                }
            }
            if (radial) {
                float start = -kPi / 2;  // Top
                if (img->fillOrigin == Image::FillOrigin::Right) start = 0;
                else if (img->fillOrigin == Image::FillOrigin::Bottom) start = kPi / 2;
                else if (img->fillOrigin == Image::FillOrigin::Left) start = kPi;
                if (f > 0)
                    pie(dl, {(p0.x + p1.x) / 2, (p0.y + p1.y) / 2}, std::min(w, h) / 2, start, 2 * kPi * f, col(c));
            } else if (b.x > a.x && b.y > a.y) {
                if (tex)
                    dl->AddImageRounded(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(tex->id)), a, b, uv0,
                                        uv1, col(c), 0.f);
                else
                    dl->AddRectFilled(a, b, col(c), rounding);
            }
        }

        if (auto* s = o.get<Slider>(); s && s->enabled()) {
            bool vertical = s->direction == Slider::Direction::BottomToTop || s->direction == Slider::Direction::TopToBottom;
            float t = s->normalizedValue();
            if (s->direction == Slider::Direction::RightToLeft || s->direction == Slider::Direction::TopToBottom) t = 1 - t;
            float thick = (vertical ? w : h) * 0.32f;
            float knob = std::min(w, h) * 0.42f;
            ImVec2 c{(p0.x + p1.x) / 2, (p0.y + p1.y) / 2};
            ImVec2 ta, tb, handle;
            if (vertical) {
                ta = {c.x - thick / 2, p0.y + knob};
                tb = {c.x + thick / 2, p1.y - knob};
                handle = {c.x, tb.y - (tb.y - ta.y) * t};
            } else {
                ta = {p0.x + knob, c.y - thick / 2};
                tb = {p1.x - knob, c.y + thick / 2};
                handle = {ta.x + (tb.x - ta.x) * t, c.y};
            }
            dl->AddRectFilled(ta, tb, col(look.apply(kPanel)), thick / 2);
            if (vertical)
                dl->AddRectFilled({ta.x, handle.y}, tb, col(look.apply(kAccent)), thick / 2);
            else
                dl->AddRectFilled(ta, {handle.x, tb.y}, col(look.apply(kAccent)), thick / 2);
            dl->AddCircleFilled(handle, knob, col(look.apply(Color::white())), 24);
            dl->AddCircle(handle, knob, col(look.apply({0.17f, 0.17f, 0.17f, 1})), 24, 2.f * k);
        }

        if (auto* tg = o.get<Toggle>(); tg && tg->enabled()) {
            float box = std::min(h * 0.6f, 32.f * k);
            ImVec2 a{p0.x + 8 * k, (p0.y + p1.y - box) / 2}, b{a.x + box, a.y + box};
            dl->AddRectFilled(a, b, col(look.apply(kPanel)), 6 * k);
            dl->AddRect(a, b, col(look.apply(Color::white())), 6 * k, 0, 2 * k);
            if (tg->isOn()) {
                ImVec2 pts[3] = {{a.x + box * 0.22f, a.y + box * 0.52f}, {a.x + box * 0.42f, a.y + box * 0.72f},
                                 {a.x + box * 0.80f, a.y + box * 0.28f}};
                dl->AddPolyline(pts, 3, col(look.apply(kAccent)), 0, 3.f * k);
            }
        }

        if (auto* tx = o.get<Text>(); tx && tx->enabled() && !tx->text.empty() && tx->colour.a > 0.f) {
            float size = tx->fontSize * k * look.scale;
            ImFont* font = window_.font(size, tx->fontSize >= 30);
            float wrap = std::max(1.f, w);
            // Lines as the font wraps them at the rect's width.
            std::vector<std::pair<const char*, const char*>> lines;
            const char* s = tx->text.c_str();
            const char* end = s + tx->text.size();
            while (s < end) {
                const char* nl = std::find(s, end, '\n');
                const char* cut = font->CalcWordWrapPositionA(size / font->FontSize, s, nl, wrap);
                if (cut == s) cut = s + 1;
                lines.emplace_back(s, cut);
                s = cut;
                while (s < end && *s == ' ') ++s;
                if (s < end && *s == '\n') ++s;
            }
            float lineH = size * 1.15f;
            float blockH = lineH * static_cast<float>(lines.size());
            int col3 = static_cast<int>(tx->alignment) % 3, row3 = static_cast<int>(tx->alignment) / 3;
            float y = row3 == 0 ? p0.y : row3 == 1 ? (p0.y + p1.y - blockH) / 2 : p1.y - blockH;
            Color c = look.apply(tx->colour);
            // A soft shadow lifts light text off busy 3D backgrounds; dark text needs none.
            bool light = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.5f;
            ImU32 shadow = IM_COL32(0, 0, 0, static_cast<int>(110 * c.a));
            float off = std::max(1.f, size * 0.05f);
            for (auto [ls, le] : lines) {
                float lw = font->CalcTextSizeA(size, 1e9f, 0, ls, le).x;
                float x = col3 == 0 ? p0.x : col3 == 1 ? (p0.x + p1.x - lw) / 2 : p1.x - lw;
                if (light) dl->AddText(font, size, {x + off, y + off}, shadow, ls, le);
                dl->AddText(font, size, {x, y}, col(c), ls, le);
                y += lineH;
            }
        }
        dl->PopClipRect();
    }
}

}  // namespace plat
