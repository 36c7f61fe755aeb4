/*
 * Loads the objective table from JSON and looks texts up by mode and level. load fetches a
 * document through Assets and hands it to fromJson, which checks the top level and leaves the
 * entries to the list codec. The codec at the end accepts a path or an inline table, and both end
 * in fromJson.
 */
#include "play/objectives.h"

#include "platform/data/Assets.h"

namespace game {

void objectives::ObjTextsClass::describe(plat::Schema<ObjTextsClass>& s) {
    s.field("modeName", &ObjTextsClass::modeName);
    s.field("objectives", &ObjTextsClass::objectives);
    s.field("secondStage", &ObjTextsClass::secondStage);
}

plat::Result<objectives> objectives::fromJson(const plat::Json& j, std::string_view file) {
    using R = plat::Result<objectives>;
    std::string f(file);
    if (!j.is_object() || !j.contains("Objectives"))
        return R::failure(f + ": expected an object with \"Objectives\", got " + plat::describeJson(j));
    // A misspelt key fails the load instead of being ignored; "format" is allowed, but its value
    // is not read here.
    for (auto& [k, v] : j.items())
        if (k != "format" && k != "Objectives") return R::failure(f + ": /" + k + ": unknown key");
    objectives t;
    plat::ValueContext none;
    // An empty string means success; otherwise the text is appended directly to the "/Objectives"
    // path.
    if (auto e = plat::Codec<plat::List<ObjTextsClass>>::write(t.Objectives, j["Objectives"], none); !e.empty())
        return R::failure(f + ": /Objectives" + e);
    return t;
}

plat::Result<objectives> objectives::load(plat::Assets& assets, std::string_view path) {
    auto doc = assets.document(path);
    if (!doc) return plat::Result<objectives>::failure(doc.error());
    return fromJson(*doc.value(), assets.display(path));
}

const std::string& objectives::text(int mode, int level) const { return Objectives[mode].objectives[level - 1]; }

const std::string& objectives::stageText(int mode, int level) const {
    const ObjTextsClass& r = Objectives[mode];
    // The range test comes first, so a short list is not read past its end: level 4 with three
    // entries falls back to objectives[3].
    if (level - 1 >= 0 && level - 1 < r.secondStage.size() && !r.secondStage[level - 1].empty())
        return r.secondStage[level - 1];
    return r.objectives[level - 1];
}

}  // namespace game

plat::Json plat::Codec<game::objectives>::read(const game::objectives& o) {
    return Json{{"Objectives", Codec<List<game::objectives::ObjTextsClass>>::read(o.Objectives)}};
}

std::string plat::Codec<game::objectives>::write(game::objectives& o, const Json& j, const ValueContext& ctx) {
    if (j.is_string()) {
        if (!ctx.assets) return ": the objective table cannot be loaded here, got " + describeJson(j);
        auto t = game::objectives::load(*ctx.assets, j.get<std::string>());
        if (!t) return ": " + t.error();
        o = std::move(t.value());
        return {};
    }
    // The empty file name makes a message start with ": ", like the errors above.
    auto t = game::objectives::fromJson(j, "");
    if (!t) return t.error();
    // Assigned after the check, so bad input leaves the old table in place.
    o = std::move(t.value());
    return {};
}
