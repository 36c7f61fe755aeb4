#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Result.h"
#include "platform/data/LayerTable.h"
#include "platform/reflect/Reflection.h"

namespace plat {

class PrefabPlan;

// The game's data folder: scenes/, prefabs/, audio/, config/ ... Paths are
// relative to it ("prefabs/crane.json") and may not leave it. Messages name
// files as "assets/<path>". Parsed documents and audio clips are cached, so
// every use of one prefab shares one parsed file.
//
// Overlays are further folders looked in when the game's own has no such
// file: the test scenes and stand-in prefabs live in one, outside the shipped
// data. An overlay only adds files; one holding a path the game's folder (or
// an earlier overlay) already has is refused, so it can never shadow a
// shipped file.
class Assets : public std::enable_shared_from_this<Assets> {
public:
    // The largest file read (the biggest scene is well under 100 KB).
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    static std::shared_ptr<Assets> create(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // Call before the first lookup. Fails on a missing folder or a path already present.
    Status addOverlay(std::filesystem::path dir);
    const std::vector<std::filesystem::path>& overlays() const { return overlays_; }
    // "assets/<rel>", or "<overlay>/<rel>" for a file that comes from an overlay.
    std::string display(std::string_view rel) const;
    bool exists(std::string_view rel) const;
    // A regular file of at most kMaxFileBytes.
    Result<std::string> readText(std::string_view rel) const;
    // Parsed once and shared (comments allowed).
    Result<std::shared_ptr<const Json>> document(std::string_view rel);
    // assets/audio/<name>.json: {"format": 1, "length": 2.0, ...}; only the length matters headless.
    Result<std::shared_ptr<AudioClip>> clip(std::string_view name);
    // assets/config/layers.json; a broken or missing table is logged once and "Default" alone is used.
    const LayerTable& layers();

    // The assets the running program uses (layers by name, templates made in code).
    static std::shared_ptr<Assets> current();
    static void setCurrent(std::shared_ptr<Assets> a);

    // Template checks in progress or done (the scene loader's bookkeeping, so a
    // template that names itself is checked once).
    std::map<std::string, std::optional<Status>, std::less<>>& templateChecks() { return templateChecks_; }
    // Prefabs compiled for cloning (see PrefabPlan), by path.
    std::map<std::string, std::shared_ptr<const PrefabPlan>, std::less<>>& prefabPlans() { return prefabPlans_; }

private:
    explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}
    Result<std::filesystem::path> resolve_(std::string_view rel) const;
    // The overlay holding rel, or null when the game's folder has it or nobody does.
    const std::filesystem::path* overlayOf_(const std::filesystem::path& rel) const;

    std::filesystem::path root_;
    std::vector<std::filesystem::path> overlays_;
    // Every overlay file by its path inside the overlay -> index into overlays_;
    // none of them exists in root_ (addOverlay refuses those).
    std::map<std::string, std::size_t, std::less<>> overlayFiles_;
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> documents_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
    std::optional<LayerTable> layers_;
    std::map<std::string, std::optional<Status>, std::less<>> templateChecks_;
    std::map<std::string, std::shared_ptr<const PrefabPlan>, std::less<>> prefabPlans_;
};

// Audio clips are written by name: "ButtonSound" -> assets/audio/ButtonSound.json.
template <>
struct Codec<std::shared_ptr<AudioClip>> {
    static Json read(const std::shared_ptr<AudioClip>& c) { return c ? Json(c->name) : Json(nullptr); }
    static std::string write(std::shared_ptr<AudioClip>& c, const Json& j, const ValueContext& ctx);
    static std::string kind() { return "AudioClip"; }
};

}  // namespace plat
