/*
 * Holds one process-wide table of layer names and collision masks, which lookups read and
 * setCollides(), load() and reset() change. load() fills a separate table and moves it in only
 * after its checks have passed, so an error leaves the current rules in force. Bit b of
 * collideWith[a] says whether a and b collide; changes go to both rows because collides() reads
 * just one.
 */
#include "platform/physics/Layers.h"

#include <array>
#include <nlohmann/json.hpp>

#include "platform/core/ProcessStatic.h"

namespace plat {
namespace {

struct Table {
    std::array<std::string, Layers::kCount> names;
    std::array<LayerMask, Layers::kCount> collideWith;
};

Table builtIn() {
    Table t;
    const char* defaults[] = {"Default", "TransparentFX", "Ignore Raycast", "",       "Water",  "UI",    "",
                              "",        "Terrain",       "Vehicle",        "Player", "Ground", "Radar", "Invisible",
                              "Props",   "Tool"};
    for (int i = 0; i < 16; ++i) t.names[static_cast<std::size_t>(i)] = defaults[i];
    t.collideWith.fill(Layers::kAll);
    return t;
}

// Built on first use, so other static initialisers can call in before this file's own have run.
Table& table() {
    static Table t = builtIn();
    return t;
}

// Tests start from the built-in table, like a fresh program run.
const bool registered = [] {
    registerProcessStatic([] { table() = builtIn(); });
    return true;
}();

}  // namespace

int Layers::nameToLayer(std::string_view name) {
    // Slots 16 to 31 start with empty names, so without this test an empty name would match an
    // unnamed slot.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (table().names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::layerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return table().names[static_cast<std::size_t>(layer)];
}

LayerMask Layers::mask(std::initializer_list<std::string_view> names) {
    // With the built-in table, Water (4) and Vehicle (9) give 16 | 512 = 528.
    LayerMask m = 0;
    for (auto n : names)
        if (int l = nameToLayer(n); l >= 0) m |= 1u << l;
    return m;
}

bool Layers::collides(int a, int b) {
    // An index outside 0..31 counts as colliding; the test also keeps the shift below in range.
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) return true;
    return (table().collideWith[static_cast<std::size_t>(a)] >> b) & 1u;
}

void Layers::setCollides(int a, int b, bool on) {
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) return;
    auto& t = table();
    auto set = [&](int x, int y) {
        auto& m = t.collideWith[static_cast<std::size_t>(x)];
        m = on ? (m | (1u << y)) : (m & ~(1u << y));
    };
    set(a, b);
    set(b, a);
}

Status Layers::load(std::string_view jsonText, std::string_view fileName) {
    const std::string file(fileName);
    // The last two arguments turn exceptions off and let the file contain comments; bad text
    // yields a discarded value, tested next.
    auto doc = nlohmann::json::parse(jsonText.begin(), jsonText.end(), nullptr, false, true);
    if (doc.is_discarded()) return failure(file + ": not valid JSON");
    if (!doc.is_object()) return failure(file + ": expected an object");
    if (!doc.contains("format") || doc["format"] != 1) return failure(file + ": /format: expected 1");
    if (!doc.contains("layers") || !doc["layers"].is_array()) return failure(file + ": /layers: expected an array");
    const auto& layers = doc["layers"];
    // Also keeps names[i] below inside its 32 slots.
    if (layers.size() > kCount) return failure(file + ": /layers: at most 32 layers");
    Table t;
    t.collideWith.fill(kAll);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i].is_string()) return failure(file + ": /layers/" + std::to_string(i) + ": expected a string");
        t.names[i] = layers[i].get<std::string>();
    }
    // Searches the new table, not the current one, so pairs can use only names from this file. For
    // a repeated name the lowest index wins.
    auto index = [&](const std::string& n) {
        for (int i = 0; i < kCount; ++i)
            if (!n.empty() && t.names[static_cast<std::size_t>(i)] == n) return i;
        return -1;
    };
    if (doc.contains("ignore")) {
        const auto& ig = doc["ignore"];
        if (!ig.is_array()) return failure(file + ": /ignore: expected an array of name pairs");
        for (std::size_t i = 0; i < ig.size(); ++i) {
            const std::string where = file + ": /ignore/" + std::to_string(i);
            if (!ig[i].is_array() || ig[i].size() != 2 || !ig[i][0].is_string() || !ig[i][1].is_string())
                return failure(where + ": expected a pair of layer names");
            int a = index(ig[i][0].get<std::string>()), b = index(ig[i][1].get<std::string>());
            if (a < 0 || b < 0) return failure(where + ": unknown layer name");
            // With Vehicle at 9 and Water at 4, row 9 loses bit 4 and row 4 loses bit 9.
            t.collideWith[static_cast<std::size_t>(a)] &= ~(1u << b);
            t.collideWith[static_cast<std::size_t>(b)] &= ~(1u << a);
        }
    }
    table() = std::move(t);
    return success();
}

void Layers::reset() { table() = builtIn(); }

}  // namespace plat
