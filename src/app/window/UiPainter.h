#pragma once
#include <map>
#include <memory>
#include <string>

#include <epoxy/gl.h>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

struct ImDrawList;

namespace plat {

struct PixelImage;

class GameWindow;
class World;

// Draws every Canvas's widgets from their state through ImGui's background
// draw list, back to front as the UI driver orders them (so what is drawn on
// top is what takes the pointer). Panels get rounded corners (square when full screen);
// controls show normal / hover / pressed (darker, 95 %) / disabled (40 %).
class UiPainter {
public:
    UiPainter(GameWindow& window, std::string assetsDir) : window_(window), assetsDir_(std::move(assetsDir)) {}
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    void draw(World& world);

private:
    struct Texture {
        GLuint id = 0;
        int w = 0, h = 0;
    };
    const Texture* texture(const std::string& picture);
    // A picture made at run time (downloaded icons, ad images); dropped once no widget holds it.
    const Texture* texture(const std::shared_ptr<const PixelImage>& pixels);
    void dropUnusedPixels();

    GameWindow& window_;
    std::string assetsDir_;
    std::map<std::string, Texture> textures_;  // id 0: not found (reported once)
    std::map<const PixelImage*, std::pair<std::shared_ptr<const PixelImage>, Texture>> pixelTextures_;
};

}  // namespace plat
