#include "app/window/GameWindow.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/core/Log.h"

namespace plat {
namespace {
constexpr float kFontSizes[] = {16.f, 24.f, 36.f, 56.f};  // px, baked once

std::string findFont(const std::string& assetsDir, const char* file) {
    std::vector<std::string> dirs;
    if (!assetsDir.empty()) dirs.push_back(assetsDir + "/fonts/");
    dirs.push_back("/usr/share/fonts/truetype/dejavu/");
    for (auto& d : dirs) {
        std::error_code ec;
        if (std::filesystem::exists(d + file, ec)) return d + file;
    }
    return {};
}
}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(const Config& cfg) {
    // Mesa's software rasteriser starts a thread per core. Two hold 60 fps at
    // our levels' default detail and leave the other cores alone; more only add
    // hand-over cost on a busy machine. A value the user set wins.
    setenv("LP_NUM_THREADS", "2", 0);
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
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software"})
        if (renderer.find(name) != std::string::npos) w->software_ = true;
    log(std::string("window: ") + SDL_GetCurrentVideoDriver() + ", " + renderer + ", GL " +
        reinterpret_cast<const char*>(glGetString(GL_VERSION)));

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(w->window_, w->context_);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    w->imgui_ = true;
    w->loadFonts(cfg.assetsDir);
    return w;
}

void GameWindow::loadFonts(const std::string& assetsDir) {
    ImGuiIO& io = ImGui::GetIO();
    std::string regular = findFont(assetsDir, "DejaVuSans.ttf");
    std::string bold = findFont(assetsDir, "DejaVuSans-Bold.ttf");
    if (bold.empty()) bold = regular;
    if (!regular.empty()) {
        // One sample per texel across: a third of the baking at start-up and of
        // the atlas's memory; at these sizes the letters look the same.
        ImFontConfig cfg;
        cfg.OversampleH = 1;
        cfg.PixelSnapH = true;
        for (int i = 0; i < kSizes; ++i)
            regular_[i] = io.Fonts->AddFontFromFileTTF(regular.c_str(), kFontSizes[i], &cfg);
        for (int i = 0; i < kSizes; ++i) bold_[i] = io.Fonts->AddFontFromFileTTF(bold.c_str(), kFontSizes[i], &cfg);
    }
    trueType_ = regular_[0] && bold_[0];
    if (!trueType_) {
        log("window: DejaVu fonts not found (install fonts-dejavu-core); using the built-in font");
        io.Fonts->Clear();
        ImFont* f = io.Fonts->AddFontDefault();
        for (int i = 0; i < kSizes; ++i) regular_[i] = bold_[i] = f;
    }
    io.FontDefault = regular_[0];
}

GameWindow::~GameWindow() {
    if (imgui_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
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
    // The font atlas is on the GPU after the first frame: the CPU copy is not needed again.
    if (!fontPixelsFreed_) {
        ImGui::GetIO().Fonts->ClearTexData();
        fontPixelsFreed_ = true;
    }
}

bool GameWindow::saveScreenshot(const std::string& path) const {
    int w = 0, h = 0;
    drawableSize(w, h);
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, px.data());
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
    ImFont* const* set = bold ? bold_ : regular_;
    for (int i = 0; i < kSizes; ++i)
        if (kFontSizes[i] >= pixels * 0.95f) return set[i];
    return set[kSizes - 1];
}

}  // namespace plat
