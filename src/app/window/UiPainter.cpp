/*
 * Paints the game's UI through ImGui's background draw list, one element after another in the UI
 * driver's order. For each element draw() works out the look (pressed, hovered, disabled), the
 * scaled corners and the clip rectangle, packs them into a Widget and hands that to the paint
 * functions for the components present. Pictures come from two caches: files by name, kept as long
 * as the painter lives, and in-memory images, dropped once nobody else holds them. Needs a current
 * GL context and a started ImGui frame.
 */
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
    // Clamped before rounding, so a colour out of range cannot spill into the next channel; 0.85
    // becomes 217.
    auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

// How a control's state changes its drawing. lookOf() fills it in; apply() is used on colours and
// map() on corners.
struct Look {
    float shade = 1.f;  // multiplies rgb
    float alpha = 1.f;  // multiplies a
    float scale = 1.f;  // about `centre`
    ImVec2 centre{};
    Color apply(Color c) const {
        // Brightening stops at 1, so a hovered white stays white.
        return {std::min(1.f, c.r * shade), std::min(1.f, c.g * shade), std::min(1.f, c.b * shade), c.a * alpha};
    }
    // With the centre at 100 and a scale of 0.95, a point at 60 moves to 62.
    ImVec2 map(ImVec2 p) const { return {centre.x + (p.x - centre.x) * scale, centre.y + (p.y - centre.y) * scale}; }
};

// A pie from angle a0 over `sweep` radians (clockwise on screen), in convex pieces.
void pie(ImDrawList* dl, ImVec2 c, float r, float a0, float sweep, ImU32 colour) {
    // A sector of more than half a turn is not convex, and PathFillConvex needs a convex shape, so
    // no piece exceeds a quarter turn. A sweep of 216 degrees gives 3 pieces of 72. Filling also
    // empties the path for the next piece.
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
    // Rectangles that do not meet give a size of zero, not a negative one.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
}  // namespace

UiPainter::~UiPainter() {
    for (auto& [name, t] : textures_)
        if (t.id) glDeleteTextures(1, &t.id);
    for (auto& [key, entry] : pixelTextures_) glDeleteTextures(1, &entry.second.id);
}

namespace {
// A UI picture as a texture: smooth scaling, no wrap at its edges.
GLuint uploadRgba(int w, int h, const unsigned char* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // No mipmaps are uploaded, and GL's default minifying filter would need them to sample the
    // texture at all.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return id;
}
}  // namespace

// Uploads an in-memory image at its first use and finds it by address afterwards. The entry keeps
// a share of the image, so its address cannot pass to another image while cached. Changing the
// pixels of a cached image in place has no effect on the texture.
const UiPainter::Texture* UiPainter::texture(const std::shared_ptr<const PixelImage>& pixels) {
    auto it = pixelTextures_.find(pixels.get());
    if (it == pixelTextures_.end()) {
        Texture t;
        t.w = pixels->width;
        t.h = pixels->height;
        t.id = uploadRgba(t.w, t.h, pixels->rgba.data());
        it = pixelTextures_.emplace(pixels.get(), std::make_pair(pixels, t)).first;
    }
    return &it->second.second;
}

void UiPainter::dropUnusedPixels() {
    for (auto it = pixelTextures_.begin(); it != pixelTextures_.end();) {
        // A count of 1 means that the cache holds the last share, so no UI element can ask for
        // this image again.
        if (it->second.first.use_count() == 1) {
            glDeleteTextures(1, &it->second.second.id);
            it = pixelTextures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Finds a picture file by name and caches the outcome, a failure included, so the disk is searched
// and the log written once per name. Returns null without a picture; the caller then draws a
// panel.
const UiPainter::Texture* UiPainter::texture(const std::string& picture) {
    auto it = textures_.find(picture);
    if (it == textures_.end()) {
        Texture t;
        // For "coin" this tries coin, coin.png, ui/coin and ui/coin.png under the assets folder.
        // The first that is a file decides: if it cannot be decoded, the later ones are not tried.
        for (const std::string& p : {assetsDir_ + "/" + picture, assetsDir_ + "/" + picture + ".png",
                                     assetsDir_ + "/ui/" + picture, assetsDir_ + "/ui/" + picture + ".png"}) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(p, ec)) continue;
            int n = 0;
            // The 4 asks for RGBA whatever the file holds, as uploadRgba() expects; n receives the
            // file's own channel count.
            unsigned char* px = stbi_load(p.c_str(), &t.w, &t.h, &n, 4);
            if (!px) {
                log("ui: picture " + p + " is no readable image: " + stbi_failure_reason());
                break;
            }
            t.id = uploadRgba(t.w, t.h, px);
            stbi_image_free(px);
            break;
        }
        if (!t.id && !picture.empty())
            log("ui: no picture '" + picture + "' under " + assetsDir_ + "; drawn as a panel");
        it = textures_.emplace(picture, t).first;
    }
    return it->second.id ? &it->second : nullptr;
}

namespace {

// Where one element is drawn this frame and how its control looks.
struct Widget {
    ImDrawList* dl;
    Look look;
    ImVec2 p0, p1;  // corners after the pressed scale
    float w, h;
    float k;  // the canvas's scale factor
    ImVec2 display;
};

// Normal, hovered, pressed (darker, 95 %) or disabled (40 %), from the nearest selectable.
Look lookOf(SceneObject& o, Rect r, const Selectable* hovered) {
    Look look;
    // Looked up through the parents, so a label or icon inside a button shades and shrinks with
    // it, about the button's centre and not its own.
    if (auto* sel = o.getInParent<Selectable>()) {
        auto* srt = sel->get<RectTransform>();
        Rect sr = srt ? srt->screenRect() : r;
        look.centre = {sr.x + sr.width / 2, sr.y + sr.height / 2};
        // The order ranks the states: disabled hides pressed, and pressed hides hovered.
        if (!sel->usable()) {
            look.alpha = 0.4f;
        } else if (sel->isPressed()) {
            look.shade = 0.8f;
            look.scale = 0.95f;
        } else if (sel == hovered) {
            look.shade = 1.1f;
        }
    }
    return look;
}

// Scroll views clip what lies inside them.
Rect clipOf(SceneObject& o, ImVec2 display) {
    Rect clip{0, 0, display.x, display.y};
    // Starts at the parent, so a scroll view's own picture is not cut by itself. Nested views each
    // narrow the result further.
    for (Transform* t = o.transform().parent(); t; t = t->parent())
        if (auto* sv = t->object().get<ScrollView>(); sv && sv->enabled())
            if (auto* vrt = t->object().get<RectTransform>()) clip = intersect(clip, vrt->screenRect());
    return clip;
}

// A radial fill: a pie from the fill origin, clockwise.
void paintRadial(const Widget& g, const Image& img, float f, Color c) {
    // Angles run clockwise on screen because y grows downwards: 0 is right, a quarter turn is the
    // bottom. A fill of 0.25 from the top thus covers 12 to 3 o'clock.
    float start = -kPi / 2;  // Top
    if (img.fillOrigin == Image::FillOrigin::Right)
        start = 0;
    else if (img.fillOrigin == Image::FillOrigin::Bottom)
        start = kPi / 2;
    else if (img.fillOrigin == Image::FillOrigin::Left)
        start = kPi;
    if (f > 0)
        pie(g.dl, {(g.p0.x + g.p1.x) / 2, (g.p0.y + g.p1.y) / 2}, std::min(g.w, g.h) / 2, start, 2 * kPi * f, col(c));
}

// A picture (or a rounded panel without one), cut to its fill amount.
void paintImage(const Widget& g, const Image& img, GLuint texture) {
    Color c = g.look.apply(img.colour);
    float f = img.type == Image::Type::Filled ? img.fillAmount() : 1.f;
    bool radial = img.type == Image::Type::Filled && img.fillMethod == Image::FillMethod::Radial360;
    if (radial) {
        paintRadial(g, img, f, c);
        return;
    }
    float w = g.w, h = g.h;
    // Anything covering 98 % of the screen both ways gets square corners, so a backdrop leaves no
    // gaps in the screen's corners.
    bool fullScreen = w >= g.display.x * 0.98f && h >= g.display.y * 0.98f;
    // Never more than half the shorter side, which is where the ends become full half circles.
    float rounding = fullScreen ? 0.f : std::min(12.f * g.k, std::min(w, h) * 0.5f);
    ImVec2 a = g.p0, b = g.p1, uv0{0, 0}, uv1{1, 1};
    if (img.type == Image::Type::Filled) {
        // Corners and texture coordinates are cut by the same share, so a partly filled picture is
        // uncovered and not squeezed. At width 200 and f = 0.25 from the left, 50 pixels show the
        // picture's first quarter.
        if (img.fillMethod == Image::FillMethod::Horizontal) {
            if (img.fillOrigin == Image::FillOrigin::Right)
                a.x = b.x - w * f, uv0.x = 1 - f;
            else
                b.x = a.x + w * f, uv1.x = f;
        } else {
            if (img.fillOrigin == Image::FillOrigin::Top)
                b.y = a.y + h * f, uv1.y = f;
            else
                a.y = b.y - h * f, uv0.y = 1 - f;
        }
    }
    // Written as a negation so that a NaN corner also ends here, along with an empty fill.
    if (!(b.x > a.x && b.y > a.y)) return;
    if (texture)
        g.dl->AddImageRounded(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture)), a, b, uv0, uv1,
                              col(c), 0.f);
    else
        g.dl->AddRectFilled(a, b, col(c), rounding);
}

// A track, its filled part in the accent colour, and a round knob.
void paintSlider(const Widget& g, const Slider& s) {
    using Dir = Slider::Direction;
    bool vertical = s.direction == Dir::BottomToTop || s.direction == Dir::TopToBottom;
    float t = s.normalizedValue();
    if (s.direction == Dir::RightToLeft || s.direction == Dir::TopToBottom) t = 1 - t;
    float thick = (vertical ? g.w : g.h) * 0.32f;
    // The knob's radius. The track is shortened by it at both ends, so the knob stays inside the
    // element: in a 200 by 20 slider it is 8.4, and the track runs from 8.4 to 191.6.
    float knob = std::min(g.w, g.h) * 0.42f;
    ImVec2 c{(g.p0.x + g.p1.x) / 2, (g.p0.y + g.p1.y) / 2};
    ImVec2 ta, tb, handle;
    if (vertical) {
        ta = {c.x - thick / 2, g.p0.y + knob};
        tb = {c.x + thick / 2, g.p1.y - knob};
        // Measured up from the lower end, as y grows downwards: t = 1 puts the knob at the top.
        handle = {c.x, tb.y - (tb.y - ta.y) * t};
    } else {
        ta = {g.p0.x + knob, c.y - thick / 2};
        tb = {g.p1.x - knob, c.y + thick / 2};
        handle = {ta.x + (tb.x - ta.x) * t, c.y};
    }
    g.dl->AddRectFilled(ta, tb, col(g.look.apply(kPanel)), thick / 2);
    if (vertical)
        g.dl->AddRectFilled({ta.x, handle.y}, tb, col(g.look.apply(kAccent)), thick / 2);
    else
        g.dl->AddRectFilled(ta, {handle.x, tb.y}, col(g.look.apply(kAccent)), thick / 2);
    g.dl->AddCircleFilled(handle, knob, col(g.look.apply(Color::white())), 24);
    g.dl->AddCircle(handle, knob, col(g.look.apply({0.17f, 0.17f, 0.17f, 1})), 24, 2.f * g.k);
}

// A box at the left with a tick when on.
void paintToggle(const Widget& g, const Toggle& tg) {
    float k = g.k;
    // At most 60 % of the element's height, and no larger than 32 canvas units however tall the
    // element is.
    float box = std::min(g.h * 0.6f, 32.f * k);
    ImVec2 a{g.p0.x + 8 * k, (g.p0.y + g.p1.y - box) / 2}, b{a.x + box, a.y + box};
    g.dl->AddRectFilled(a, b, col(g.look.apply(kPanel)), 6 * k);
    g.dl->AddRect(a, b, col(g.look.apply(Color::white())), 6 * k, 0, 2 * k);
    if (tg.isOn()) {
        // The tick's three points as shares of the box, so it grows with it.
        ImVec2 pts[3] = {{a.x + box * 0.22f, a.y + box * 0.52f},
                         {a.x + box * 0.42f, a.y + box * 0.72f},
                         {a.x + box * 0.80f, a.y + box * 0.28f}};
        g.dl->AddPolyline(pts, 3, col(g.look.apply(kAccent)), 0, 3.f * k);
    }
}

// Lines as the font wraps them at `wrap` pixels.
std::vector<std::pair<const char*, const char*>> wrapLines(ImFont* font, float size, const std::string& text,
                                                           float wrap) {
    // The pairs point into `text` and are valid only while that string lives unchanged.
    std::vector<std::pair<const char*, const char*>> lines;
    const char* s = text.c_str();
    const char* end = s + text.size();
    while (s < end) {
        const char* nl = std::find(s, end, '\n');
        const char* cut = font->CalcWordWrapPositionA(size / font->FontSize, s, nl, wrap);
        // Moves on by at least one character, or the loop would never end on an empty line or a
        // width too small for a single glyph.
        if (cut == s) cut = s + 1;
        lines.emplace_back(s, cut);
        // The blanks at a break are dropped so that the next line starts flush, and the newline
        // that ended this one is stepped over.
        s = cut;
        while (s < end && *s == ' ') ++s;
        if (s < end && *s == '\n') ++s;
    }
    return lines;
}

// Wrapped text placed by its alignment (three columns by three rows).
void paintText(const Widget& g, const Text& tx, ImFont* font, float size) {
    auto lines = wrapLines(font, size, tx.text, std::max(1.f, g.w));
    float lineH = size * 1.15f;
    float blockH = lineH * static_cast<float>(lines.size());
    // Alignments are numbered row by row: 5 gives column 2 and row 1, which is right-aligned at
    // middle height.
    int col3 = static_cast<int>(tx.alignment) % 3, row3 = static_cast<int>(tx.alignment) / 3;
    float y = row3 == 0 ? g.p0.y : row3 == 1 ? (g.p0.y + g.p1.y - blockH) / 2 : g.p1.y - blockH;
    Color c = g.look.apply(tx.colour);
    // A soft shadow lifts light text off busy 3D backgrounds; dark text needs none.
    bool light = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.5f;
    // Fades with the text: at an alpha of 0.4 the shadow's 110 drops to 44.
    ImU32 shadow = IM_COL32(0, 0, 0, static_cast<int>(110 * c.a));
    float off = std::max(1.f, size * 0.05f);
    for (auto [ls, le] : lines) {
        // The lines are already wrapped, so the huge width keeps the font from wrapping again
        // while measuring.
        float lw = font->CalcTextSizeA(size, 1e9f, 0, ls, le).x;
        float x = col3 == 0 ? g.p0.x : col3 == 1 ? (g.p0.x + g.p1.x - lw) / 2 : g.p1.x - lw;
        if (light) g.dl->AddText(font, size, {x + off, y + off}, shadow, ls, le);
        g.dl->AddText(font, size, {x, y}, col(c), ls, le);
        y += lineH;
    }
}

}  // namespace

// Paints one frame of the UI. Call it between ImGui's NewFrame and Render; what it queues appears
// behind ImGui's own windows.
void UiPainter::draw(World& world) {
    // Done before this frame queues any texture, so none it queues is deleted before it is drawn.
    dropUnusedPixels();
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
        Rect r = el.screenRect;
        Look look = lookOf(o, r, hovered);
        // With a scale of 1 the corners stay as they are; a pressed control draws 5 % smaller
        // while its screenRect is unchanged.
        ImVec2 p0 = look.map({r.x, r.y}), p1 = look.map({r.x + r.width, r.y + r.height});
        Widget g{dl, look, p0, p1, p1.x - p0.x, p1.y - p0.y, el.canvas->scaleFactor(), display};
        Rect clip = clipOf(o, display);
        dl->PushClipRect({clip.x, clip.y}, {clip.x + clip.width, clip.y + clip.height}, true);
        // Each kind of widget on the element, bottom to top.
        if (auto* img = o.get<Image>(); img && img->enabled() && img->colour.a > 0.f) {
            // An in-memory image takes precedence over a picture name; with neither, the element
            // is drawn as a plain panel.
            const Texture* tex = img->pixels            ? texture(img->pixels)
                                 : img->picture.empty() ? nullptr
                                                        : texture(img->picture);
            paintImage(g, *img, tex ? tex->id : 0);
        }
        if (auto* s = o.get<Slider>(); s && s->enabled()) paintSlider(g, *s);
        if (auto* tg = o.get<Toggle>(); tg && tg->enabled()) paintToggle(g, *tg);
        if (auto* tx = o.get<Text>(); tx && tx->enabled() && !tx->text.empty() && tx->colour.a > 0.f) {
            float size = tx->fontSize * g.k * g.look.scale;
            // The second argument goes by the unscaled font size, so neither the window's size nor
            // a press can flip it.
            paintText(g, *tx, window_.font(size, tx->fontSize >= 30), size);
        }
        // Has to match the push above on each pass, or the clip would carry over to the next
        // element.
        dl->PopClipRect();
    }
}

}  // namespace plat
