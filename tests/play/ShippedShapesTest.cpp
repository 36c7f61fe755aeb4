#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/data/Assets.h"

using namespace plat;

namespace {
bool isOne(const Json& v) {
    if (!v.is_array()) return true;
    for (const Json& a : v)
        if (!a.is_number() || a.get<double>() != 1.0) return false;
    return true;
}
}  // namespace

// A box is drawn one metre a side before scale while a box collider has its own
// size: on one object the two disagree unless the collider is a unit box. A load
// drawn as a cube that collides as a bar is what this keeps out of the data.
// Trigger volumes may reach past what is drawn (a blade's cutting reach).
TEST(ShippedShapesTest, BoxesAreDrawnAtTheSizeTheyCollide) {
    auto assets = Assets::create(GB_SOURCE_ASSETS);
    const std::filesystem::path root(GB_SOURCE_ASSETS);
    int objects = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (e.path().extension() != ".json") continue;
        const std::string rel = std::filesystem::relative(e.path(), root).generic_string();
        auto doc = assets->document(rel);
        if (!doc.ok()) continue;  // not every JSON file is a scene or prefab
        std::function<void(const Json&, const std::string&)> walk = [&](const Json& o, const std::string& path) {
            if (!o.is_object()) return;
            const std::string here = path + "/" + o.value("name", "?");
            const Json* box = nullptr;
            bool drawnBox = false;
            if (auto c = o.find("components"); c != o.end() && c->is_array())
                for (const Json& comp : *c) {
                    if (!comp.is_object()) continue;
                    const std::string type = comp.value("type", "");
                    if (type == "BoxCollider" && !comp.value("isTrigger", false)) box = &comp;
                    if (type == "MeshRenderer" && comp.value("shape", "box") == "box") drawnBox = true;
                }
            if (box && drawnBox) {
                ++objects;
                EXPECT_TRUE(isOne(box->value("size", Json::array({1, 1, 1}))))
                    << rel << " " << here << ": drawn as a scaled unit box, collides as " << box->value("size", Json());
            }
            if (auto c = o.find("children"); c != o.end() && c->is_array())
                for (const Json& child : *c) walk(child, here);
        };
        walk(*doc.value(), "");
    }
    EXPECT_GT(objects, 10);  // the scan did find drawn colliders
}
