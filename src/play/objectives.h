#pragma once
#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Result.h"
#include "platform/reflect/Reflection.h"

namespace plat {
class Assets;
}

namespace game {

// The objective texts: one record per mode (index = mode index), one text
// per level (index = level number - 1). A data asset, assets/config/objectives.json:
//   { "format": 1, "Objectives": [ { "modeName": "FirstMode", "objectives": ["...", ...],
//                                    "secondStage": ["", "...", ...] }, ... ] }
class objectives {
public:
    class ObjTextsClass {
    public:
        std::string modeName;  // descriptive; lookups use the index
        plat::List<std::string> objectives;
        // What the dialog shows when a level's second stage begins ("" or missing: the level's objective again).
        plat::List<std::string> secondStage;

        static void describe(plat::Schema<ObjTextsClass>& s);
    };

    plat::List<ObjTextsClass> Objectives;

    static constexpr const char* kDefaultPath = "config/objectives.json";
    // Reads a table file; errors name the file and the entry.
    static plat::Result<objectives> load(plat::Assets& assets, std::string_view path = kDefaultPath);
    static plat::Result<objectives> fromJson(const plat::Json& j, std::string_view file);

    // Objectives[mode].objectives[level - 1]; IndexOutOfRange past either table.
    const std::string& text(int mode, int level) const;
    // The second-stage text of a level, or its objective when it has none.
    const std::string& stageText(int mode, int level) const;
};

}  // namespace game

// Scene files name the table's file ("config/objectives.json") or write it inline.
template <>
struct plat::Codec<game::objectives> {
    static Json read(const game::objectives& o);
    static std::string write(game::objectives& o, const Json& j, const ValueContext& ctx);
    static std::string kind() { return "objectives"; }
};
