#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/reflect/Reflection.h"

namespace plat {

// Layer names and indexes (0..31) from assets/config/layers.json:
//   {"format": 1, "layers": [{"index": 0, "name": "Default"}, {"index": 4, "name": "UI"}]}
// Collision groups and camera culling masks are built from these indexes; the
// asset library hands the names to the physics layer table (physics/Layers.h)
// when it reads the file.
class LayerTable {
public:
    LayerTable();  // only "Default" = 0
    static Result<LayerTable> fromJson(const Json& j, std::string_view file);

    // -1 when the name is not in the table.
    int index(std::string_view name) const;
    // "" when the index has no name.
    std::string name(int index) const;
    // Bit mask of the named layers; unknown names add nothing.
    unsigned mask(std::initializer_list<std::string_view> names) const;
    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;  // by index, 32 slots
};

}  // namespace plat
