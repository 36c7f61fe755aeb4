/*
 * Turns names relative to a data folder into file text, parsed JSON, audio clips and the layer
 * table. resolve_ checks a name and picks the overlay or root_; readText reads what it picked,
 * document parses that text, and clip and layers take their values from the document. Successful
 * documents and clips stay in maps under the name asked for, so later edits on disk are not seen
 * for them. That is why overlays have to be added before the first lookup.
 */
#include "platform/data/Assets.h"

#include "platform/physics/Layers.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/ProcessStatic.h"
#include "platform/data/JsonText.h"

namespace plat {
namespace {
std::shared_ptr<Assets>& currentAssets() {
    static ProcessStatic<std::shared_ptr<Assets>> c;
    return c.get();
}
}  // namespace

// The constructor is private, so std::make_shared could not reach it; the object is built with new
// and handed straight to its owner.
std::shared_ptr<Assets> Assets::create(std::filesystem::path root) {
    return std::shared_ptr<Assets>(new Assets(std::move(root)));
}

std::shared_ptr<Assets> Assets::current() { return currentAssets(); }
// Assigns through the reference that currentAssets() returns. The previous Assets lives on only
// while someone else still holds it.
void Assets::setCurrent(std::shared_ptr<Assets> a) { currentAssets() = std::move(a); }

// Walks the folder twice: first to refuse clashes, then to collect names. Members change only
// after both walks succeed, so a refused overlay leaves the object as it was.
Status Assets::addOverlay(std::filesystem::path dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return failure("assets overlay " + dir.string() + ": no such folder");
    std::string label = dir.string();
    fs::recursive_directory_iterator it(dir, ec), end;
    // The file checks in the body also write to ec. increment(ec) sets it afresh before the
    // condition is tested, so a file that is simply absent from root_ does not end the walk.
    for (; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        fs::path rel = it->path().lexically_relative(dir);
        if (fs::is_regular_file(root_ / rel, ec))
            return failure("assets overlay " + label + ": " + rel.generic_string() +
                           " is also in assets/ (an overlay only adds files)");
        if (const fs::path* other = overlayOf_(rel))
            return failure("assets overlay " + label + ": " + rel.generic_string() + " is also in the overlay " +
                           other->string());
    }
    if (ec) return failure("assets overlay " + label + ": cannot be read (" + ec.message() + ")");
    // Index the files once: lookups then cost no file-system calls, however
    // often a scene load asks for a name.
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator walk(dir, ec); !ec && walk != end; walk.increment(ec))
        if (walk->is_regular_file(ec)) files.push_back(walk->path().lexically_relative(dir).generic_string());
    if (ec) return failure("assets overlay " + label + ": cannot be read (" + ec.message() + ")");
    // overlays_.size() is the index the folder gets from the push_back below, so the two steps
    // must stay in this order. With one overlay present, the new files map to 1.
    for (auto& f : files) overlayFiles_.emplace(std::move(f), overlays_.size());
    overlays_.push_back(std::move(dir));
    return success();
}

// The result points into overlays_, so it must not be kept across a later addOverlay, which may
// move the elements.
const std::filesystem::path* Assets::overlayOf_(const std::filesystem::path& rel) const {
    if (overlayFiles_.empty()) return nullptr;
    auto it = overlayFiles_.find(rel.generic_string());
    return it == overlayFiles_.end() ? nullptr : &overlays_[it->second];
}

std::string Assets::display(std::string_view rel) const {
    // The index holds only clean relative paths, so a name that would leave a
    // folder is never found in it.
    if (auto it = overlayFiles_.find(rel); it != overlayFiles_.end()) return (overlays_[it->second] / rel).string();
    return "assets/" + std::string(rel);
}

// Refuses an empty or absolute name and one with a ".." component, wherever it stands: "a/../b"
// fails, while "a..b" is an ordinary name. Success does not mean that the file exists.
Result<std::filesystem::path> Assets::resolve_(std::string_view rel) const {
    using R = Result<std::filesystem::path>;
    std::filesystem::path p(rel);
    if (rel.empty() || p.is_absolute()) return R::failure(display(rel) + ": expected a path inside assets/");
    for (auto& part : p)
        if (part == "..") return R::failure(display(rel) + ": expected a path inside assets/ (no \"..\")");
    if (rel.find('\0') != std::string_view::npos) return R::failure("asset path with a NUL character");
    if (const std::filesystem::path* o = overlayOf_(p)) return *o / p;
    return root_ / p;
}

bool Assets::exists(std::string_view rel) const {
    auto p = resolve_(rel);
    std::error_code ec;
    return p && std::filesystem::is_regular_file(p.value(), ec);
}

Result<std::string> Assets::readText(std::string_view rel) const {
    auto p = resolve_(rel);
    if (!p) return Result<std::string>::failure(p.error());
    std::error_code ec;
    // Checked before opening, because opening a FIFO could block.
    if (!std::filesystem::is_regular_file(p.value(), ec))
        return Result<std::string>::failure(display(rel) + ": no such file");
    std::ifstream in(p.value(), std::ios::binary);
    if (!in) return Result<std::string>::failure(display(rel) + ": cannot be read");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Only a successful parse is stored, so a missing or broken file is read again at the next
// request.
Result<std::shared_ptr<const Json>> Assets::document(std::string_view rel) {
    using R = Result<std::shared_ptr<const Json>>;
    if (auto it = documents_.find(rel); it != documents_.end()) return it->second;
    auto text = readText(rel);
    if (!text) return R::failure(text.error());
    auto j = parseJsonText(text.value(), display(rel));
    if (!j) return R::failure(j.error());
    auto doc = std::make_shared<const Json>(std::move(j.value()));
    documents_.emplace(std::string(rel), doc);
    return doc;
}

Result<std::shared_ptr<AudioClip>> Assets::clip(std::string_view name) {
    using R = Result<std::shared_ptr<AudioClip>>;
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    // The name becomes one file directly inside audio/, so separators and ".." are refused before
    // the path is built.
    if (name.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos)
        return R::failure("expected an audio clip name, got \"" + std::string(name) + "\"");
    std::string rel = "audio/" + std::string(name) + ".json";
    auto doc = document(rel);
    if (!doc) return R::failure(doc.error());
    const Json& j = *doc.value();
    if (!j.is_object()) return R::failure(display(rel) + ": expected a JSON object");
    auto format = j.find("format");
    if (format == j.end() || *format != 1)
        return R::failure(display(rel) + ": /format: unknown format " +
                          (format == j.end() ? "(missing)" : describeJson(*format)) + ", expected 1");
    auto length = j.find("length");
    if (length == j.end() || !length->is_number() || length->get<double>() < 0)
        return R::failure(display(rel) + ": /length" +
                          expected("length in seconds", length == j.end() ? Json() : *length));
    auto c = std::make_shared<AudioClip>();
    c->name = std::string(name);
    c->length = length->get<float>();
    clips_.emplace(std::string(name), c);
    return c;
}

// Every branch fills layers_, so loading and its log messages happen on the first call only, even
// when the file is bad.
const LayerTable& Assets::layers() {
    if (!layers_) {
        auto doc = document("config/layers.json");
        if (!doc) {
            log("layers: " + doc.error() + "; using \"Default\" only");
            layers_ = LayerTable();
        } else if (auto t = LayerTable::fromJson(*doc.value(), display("config/layers.json")); !t) {
            log("layers: " + t.error() + "; using \"Default\" only");
            layers_ = LayerTable();
        } else {
            layers_ = std::move(t.value());
        }
        // Physics and ray masks use the same names and indexes.
        Json names = Json::array();
        // Passes on one entry per physics layer, in index order, with "" for an unnamed one, so
        // that position equals index.
        for (int i = 0; i < Layers::kCount; ++i) names.push_back(layers_->name(i));
        if (auto st = Layers::load(Json{{"format", 1}, {"layers", names}}.dump(), display("config/layers.json")); !st)
            log("layers: " + st.error());
    }
    return *layers_;
}

// Returns "" on success, otherwise the text to append to the field's place. JSON null clears the
// clip; on an error c keeps its old value.
std::string Codec<std::shared_ptr<AudioClip>>::write(std::shared_ptr<AudioClip>& c, const Json& j,
                                                     const ValueContext& ctx) {
    if (j.is_null()) {
        c.reset();
        return {};
    }
    if (!j.is_string()) return expected("audio clip name", j);
    if (!ctx.assets) return ": audio clips cannot be loaded here, got " + describeJson(j);
    auto r = ctx.assets->clip(j.get<std::string>());
    if (!r) return ": unknown audio clip " + describeJson(j) + " (" + r.error() + ")";
    c = r.value();
    return {};
}

}  // namespace plat
