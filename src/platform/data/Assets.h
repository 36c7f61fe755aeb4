#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/Result.h"
#include "platform/data/LayerTable.h"
#include "platform/reflect/Reflection.h"

namespace plat {

// The game's data folder: scenes/, prefabs/, audio/, config/ ... Paths are
// relative to it ("prefabs/crane.json") and may not leave it. Messages name
// files as "assets/<path>". Parsed documents and audio clips are cached, so
// every use of one prefab shares one parsed file.
class Assets : public std::enable_shared_from_this<Assets> {
public:
    static std::shared_ptr<Assets> create(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    std::string display(std::string_view rel) const { return "assets/" + std::string(rel); }
    bool exists(std::string_view rel) const;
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

private:
    explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}
    Result<std::filesystem::path> resolve_(std::string_view rel) const;

    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> documents_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
    std::optional<LayerTable> layers_;
    std::map<std::string, std::optional<Status>, std::less<>> templateChecks_;
};

// Audio clips are written by name: "ButtonSound" -> assets/audio/ButtonSound.json.
template <>
struct Codec<std::shared_ptr<AudioClip>> {
    static Json read(const std::shared_ptr<AudioClip>& c) { return c ? Json(c->name) : Json(nullptr); }
    static std::string write(std::shared_ptr<AudioClip>& c, const Json& j, const ValueContext& ctx);
    static std::string kind() { return "AudioClip"; }
};

}  // namespace plat
