#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Vec2.h"
#include "platform/world/Subsystem.h"

namespace plat {

class SceneObject;
class World;

// Writes what the player does as a play script the headless runner replays:
// presses on UI controls become `click PATH` (a Button or Toggle let go over
// itself), `press`/`release PATH` (hold buttons; sliders around their
// `slider PATH V` moves) and `drag PATH DX DY N` (drag areas, scroll views);
// keys become `key down|up NAME`, or `key tap NAME` when let go by the next
// frame (held axis keys replay through the same axis smoothing); the time in
// between becomes `wait S` (exact on a fixed clock, to the millisecond on
// the real one). The script starts with `load` of the scene the session
// began in and ends with an `expect scene` of where it ended.
//
// Register it after the input system and before the UI driver: it reads the
// frame's pointer and keys, and hit-tests, before the UI acts on them.
// Presses outside the UI (camera drags) and pointer axes are not written.
class SessionRecorder final : public Subsystem {
public:
    explicit SessionRecorder(World& world) : world_(world) {}

    void uiEvents() override;
    void endOfFrame() override;
    // A click the front end made itself (Esc on the escape button).
    void noteClick(SceneObject& control);

    std::string script() const;
    // False (logged) when the file cannot be written.
    bool save(const std::string& path) const;

private:
    enum class Kind { None, Click, Hold, Slider, Drag };
    struct Pointer {
        Kind kind = Kind::None;
        Ref<SceneObject> target;
        std::string path;
        Vec2 start, last;
        std::uint64_t startFrame = 0;
        float lastValue = 0;
        bool moved = false;  // past the drag threshold
    };
    struct Line {
        std::uint64_t frame;
        std::string text;
        int frames = 0;  // frames the command itself runs (drag)
    };
    void pointerDown(int id, Vec2 p);
    void pointerMove(int id, Vec2 p);
    void pointerUp(int id, Vec2 p);
    void keys();
    void add(std::string text, int frames = 0) { lines_.push_back({frame_, std::move(text), frames}); }

    World& world_;
    std::uint64_t frame_ = 0;
    std::string firstScene_, lastScene_;
    double fixedFrame_ = 0;      // seconds per frame on a fixed clock, else 0
    std::vector<float> deltas_;  // unscaled seconds of frame 1, 2, ...
    std::vector<Line> lines_;
    std::map<int, Pointer> pointers_;
    std::map<int, std::size_t> keyDownLine_;  // code -> its "key down" line
};

}  // namespace plat
