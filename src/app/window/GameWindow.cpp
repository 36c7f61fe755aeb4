/*
 * Brings up the window, the GL context and Dear ImGui in that order and takes them down in
 * reverse, since each layer borrows from the one before. open() fills a half-built object and
 * returns it only when the window and context exist; the destructor tests each member, so an early
 * return releases just what was made. A frame runs beginUi(), the widgets, endUi(), then swap().
 * The GL calls act on the context that open() made current.
 */
#include "app/window/GameWindow.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/core/Log.h"

namespace plat {

std::unique_ptr<GameWindow> GameWindow::open(const Config& cfg, FontBake fonts) {
    // Mesa's software rasteriser starts a thread per core. Two hold 60 fps at
    // our levels' default detail and leave the other cores alone; more only add
    // hand-over cost on a busy machine. A value the user set wins.
    setenv("LP_NUM_THREADS", "2", 0);
    // SDL reads these when the window and context are created, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    std::unique_ptr<GameWindow> w(new GameWindow());
    w->window_ = SDL_CreateWindow(cfg.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, cfg.width,
                                  cfg.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        log(std::string("window: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        log(std::string("window: no OpenGL 3.3 core context: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    SDL_GL_SetSwapInterval(0);  // until the game asks for vsync (it paces itself anyway)
    std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Drivers add details after the name, as in "llvmpipe (LLVM ...)", so it is searched for, not
    // compared.
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software"})
        if (renderer.find(name) != std::string::npos) w->software_ = true;
    log(std::string("window: ") + SDL_GetCurrentVideoDriver() + ", " + renderer + ", GL " +
        reinterpret_cast<const char*>(glGetString(GL_VERSION)));

    IMGUI_CHECKVERSION();
    w->fonts_ = fonts.take();
    ImGui::CreateContext(w->fonts_.atlas.get());
    ImGuiIO& io = ImGui::GetIO();
    // With no ini file, window positions last only for this run.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.FontDefault = w->fonts_.regular[0];
    if (!w->fonts_.trueType) log("window: DejaVu fonts not found (install fonts-dejavu-core); using the built-in font");
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(w->window_, w->context_);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // Set once both backends are up, so the destructor never shuts down one that was not started.
    w->imgui_ = true;
    w->uploadFontAtlas();
    return w;
}

void GameWindow::uploadFontAtlas() {
    // The UI backend would upload the atlas as RGBA, four bytes a texel where
    // one carries it all. Let it make its other objects against a one-texel
    // stand-in, then upload the atlas as one channel read as white with alpha.
    ImGuiIO& io = ImGui::GetIO();
    ImFontAtlas* atlas = io.Fonts;
    ImFontAtlas standIn;
    unsigned int white = 0xFFFFFFFFu;
    // A ready RGBA pointer makes the atlas hand back this texel instead of building itself.
    standIn.TexPixelsRGBA32 = &white;
    standIn.TexWidth = standIn.TexHeight = 1;
    io.Fonts = &standIn;
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    // The atlas destructor frees its pixel pointers, and this one points to the stack.
    standIn.TexPixelsRGBA32 = nullptr;
    io.Fonts = atlas;

    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas->GetTexDataAsAlpha8(&pixels, &width, &height);
    GLint last = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &last);
    glGenTextures(1, &fontTexture_);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // A stored byte of 128 samples as white with an alpha of about 0.5.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    // Rows are width bytes without padding; the default of 4 would misread a width not divisible
    // by 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last));
    atlas->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(fontTexture_)));
    atlas->ClearTexData();  // on the GPU now
}

GameWindow::~GameWindow() {
    if (imgui_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    // Has to come before the context goes, as GL calls need one.
    if (fontTexture_) glDeleteTextures(1, &fontTexture_);
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

void GameWindow::drawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }

void GameWindow::beginUi() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void GameWindow::endUi() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool GameWindow::saveScreenshot(const std::string& path) const {
    int w = 0, h = 0;
    drawableSize(w, h);
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    // At the default alignment of 4, a row of 1281 pixels would take 3844 bytes instead of 3843,
    // and glReadPixels would write past px.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, px.data());
    // GL returns the bottom row first, while a PNG starts at the top. The flag is global to stb
    // and stays set.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path.c_str(), w, h, 3, px.data(), w * 3)) {
        log("window: cannot write the screenshot " + path);
        return false;
    }
    log("window: screenshot " + path + " (" + std::to_string(w) + "x" + std::to_string(h) + ")");
    return true;
}

void GameWindow::swap() { SDL_GL_SwapWindow(window_); }

bool GameWindow::setVsync(bool on) { return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0; }

ImFont* GameWindow::font(float pixels, bool bold) const {
    ImFont* const* set = bold ? fonts_.bold : fonts_.regular;
    // The 5% slack lets a request for 20 pixels take a 19 pixel font instead of the next size up.
    // The first match wins, so it is the nearest only while kPixels ascends; when none is large
    // enough, the last entry serves.
    for (int i = 0; i < FontBake::kSizes; ++i)
        if (FontBake::kPixels[i] >= pixels * 0.95f) return set[i];
    return set[FontBake::kSizes - 1];
}

}  // namespace plat
