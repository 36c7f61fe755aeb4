#pragma once
// A level built in code for the hero tests: the level controller and its HUD
// (the task rig), ground to fall on, prefab files written on the fly for the
// templates a hero component clones, and a count of paid completions.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../machines/TaskRig.h"
#include "platform/data/Assets.h"
#include "platform/data/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace game::testing {

// Prefab files in a scratch folder, removed with it.
class ScratchPrefabs {
public:
    ScratchPrefabs() {
        static int serial = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("gb-hero-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(dir_ / "t");
        assets_ = plat::Assets::create(dir_);
    }
    ~ScratchPrefabs() { std::filesystem::remove_all(dir_); }
    ScratchPrefabs(const ScratchPrefabs&) = delete;
    ScratchPrefabs& operator=(const ScratchPrefabs&) = delete;

    // A prefab whose root is named `name` (with the given extra JSON members).
    plat::Template make(const std::string& name, const std::string& extra = "") {
        std::ofstream(dir_ / "t" / (name + ".json"))
            << R"({ "format": 1, "name": ")" << name << '"' << (extra.empty() ? "" : ", " + extra) << " }";
        return plat::Template(assets_, "t/" + name + ".json");
    }

private:
    std::filesystem::path dir_;
    std::shared_ptr<plat::Assets> assets_;
};

class HeroRig : public TaskRig {
public:
    HeroRig() : TaskRig() {
        auto& g = h.object("Ground");
        g.transform().setPosition({0, -0.5f, 0});
        g.add<plat::BoxCollider>().size = {200, 1, 200};
    }
    // Completions paid so far (each call of ShowGameComplete pays and reports once).
    int completions() {
        int c = 0;
        for (auto& e : h.analytics().events) c += e.status == plat::Analytics::Status::Complete;
        return c;
    }
    // An object with `pieces` children, each a 1 m box on a kinematic body, stacked
    // from y = 0.5 up; the parent carries a trigger box (tag `tag`) round them.
    // It starts inactive so the test can wire its components first.
    plat::SceneObject& breakable(const std::string& name, int pieces, plat::Vec3 at, const std::string& tag) {
        auto& o = h.object(name);
        o.setActive(false);
        o.setTag(tag);
        o.transform().setPosition(at);
        for (int i = 0; i < pieces; ++i) {
            auto& p = h.object(name + "Piece" + std::to_string(i), &o.transform());
            p.setTag(tag == "stones" ? "stones" : "drop");
            p.transform().setLocalPosition({0, 0.5f + 1.01f * static_cast<float>(i), 0});
            p.add<plat::RigidBody>().setKinematic(true);
            p.add<plat::BoxCollider>().size = {1, 1, 1};
        }
        auto& box = o.add<plat::BoxCollider>();
        box.size = {3, 1.5f * static_cast<float>(pieces), 3};
        box.center = {0, 0.75f * static_cast<float>(pieces), 0};
        box.setTrigger(true);
        return o;
    }
};

}  // namespace game::testing
