#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "frontend/ChoicemodeSelection.h"
#include "platform/core/Log.h"
#include "platform/data/Assets.h"
#include "platform/services/Settings.h"
#include "platform/testing/Harness.h"
#include "play/LevelScript.h"
#include "play/LevelsHandlerScript.h"
#include "play/ObjectivePanelScript.h"
#include "store/Selection.h"

using namespace plat;
using namespace game;
using plat::testing::Harness;
namespace fs = std::filesystem;

namespace {
// Three small templates: level N's root is "LevelN" with a gate that refers to its own child.
struct Templates {
    // The process id keeps parallel test runs apart. Within one process every Templates uses the
    // same folder and deletes it at the end, so two must not be alive together.
    fs::path dir = fs::temp_directory_path() / ("gb-levels-" + std::to_string(::getpid()));
    std::shared_ptr<Assets> assets;
    Templates() {
        fs::create_directories(dir / "levels");
        for (int n = 1; n <= 3; ++n) {
            // The stream is a temporary, so each file is closed at the end of the statement and is
            // complete before the assets are opened. For n = 2 this writes levels/2.json with the
            // root "Level2".
            std::ofstream(dir / "levels" / (std::to_string(n) + ".json"))
                << R"({ "format": 1, "name": "Level)" << n
                << R"(", "components": [ { "type": "LevelScript", "ObjectToActive": "./Goal" } ],
                      "children": [ { "name": "Goal", "active": false } ] })";
        }
        assets = Assets::create(dir);
    }
    ~Templates() { fs::remove_all(dir); }
    List<Template> list() {
        List<Template> l;
        // Level n sits at index n - 1.
        for (int n = 1; n <= 3; ++n) l.push_back(Template(assets, "levels/" + std::to_string(n) + ".json"));
        return l;
    }
};

void setLevel(const std::string& mode, int level) {
    Selection::choiceModeName = mode;
    Settings::setInt(mode + "C_LevelChoice", level);
}
}  // namespace

TEST(LevelsHandlerScriptTest, ClonesTheTemplateOfTheModeAndLevel) {
    struct Case {
        const char* mode;
        int level;
        const char* root;  // "" when nothing is cloned
    };
    const Case cases[] = {
        {"FirstMode", 1, "Level1"}, {"SecondMode", 2, "Level2"}, {"ThirdMode", 3, "Level3"}, {"FreeMode", 1, ""}};
    for (const auto& c : cases) {
        // Declared before the harness, so the files outlive the scene that was cloned from them.
        Templates t;
        Harness h;
        setLevel(c.mode, c.level);
        // Each mode's list holds the same three files, so only the index decides.
        auto& handler = h.spawn<LevelsHandlerScript>("LevelsHandler", [&](LevelsHandlerScript& s) {
            s.rigTransport = t.list();
            s.loadingTops = t.list();
            s.craneOp = t.list();
            // An empty rigTransport shows that SecondMode reads another list, since index 1 would
            // be out of range here.
            if (std::string(c.mode) == "SecondMode") s.rigTransport = {};
        });
        if (*c.root == 0) {
            EXPECT_FALSE(LevelsHandlerScript::_Level.get().isSet()) << c.mode;
            continue;
        }
        EXPECT_EQ(handler.currentLevel, c.level);
        ASSERT_TRUE(*LevelsHandlerScript::_Level) << c.mode;
        // The first star opens the static holder, the second the object reference inside it.
        SceneObject& clone = **LevelsHandlerScript::_Level;
        EXPECT_EQ(clone.name, c.root);
        EXPECT_TRUE(clone.activeInHierarchy());
        // The clone's gate points at the clone's own child.
        auto* gate = clone.get<LevelScript>();
        ASSERT_NE(gate, nullptr);
        // Addresses are compared because every clone has a child named "Goal"; a matching name
        // would prove nothing.
        EXPECT_EQ(&gate->ObjectToActive.get(), &clone.transform().find("Goal")->object());
    }
}

TEST(LevelsHandlerScriptTest, IdleWhenSwitchedOffAndFaultBeyondTheList) {
    Templates t;
    {
        // The inner block ends this harness before the next one starts, so the two cases do not
        // share a scene.
        Harness h;
        setLevel("FirstMode", 1);
        h.spawn<LevelsHandlerScript>("Off", [&](LevelsHandlerScript& s) {
            s.activeLevels = false;
            s.rigTransport = t.list();
        });
        EXPECT_FALSE(LevelsHandlerScript::_Level.get().isSet());
    }
    Harness h;
    // Level 4 asks for index 3 of a three-entry list. The fault is logged instead of leaving spawn
    // as an exception, and _Level stays unset.
    setLevel("FirstMode", 4);
    h.spawn<LevelsHandlerScript>("Short", [&](LevelsHandlerScript& s) { s.rigTransport = t.list(); });
    EXPECT_FALSE(LevelsHandlerScript::_Level.get().isSet());
    EXPECT_TRUE(Log::contains("fault: index 3 out of range")) << (Log::lines().empty() ? "" : Log::lines().back());
}

// The stand-in templates clone, and their goal waits for the objective's confirmation.
// The third mode ships its stand-in; the first and second modes' are test fixtures now.
TEST(LevelsHandlerScriptTest, ShippedTestTemplatesWaitForTheObjective) {
    for (const char* mode : {"first", "second", "third"}) {
        Harness h;
        auto assets = Assets::create(GB_SOURCE_ASSETS);
        ASSERT_TRUE(assets->addOverlay(GB_FIXTURE_ASSETS).ok());
        SceneObject& level = instantiate(Template(assets, std::string("levels/") + mode + "/test.json"));
        // The gate gets a frame before the event is raised, as a listener added afterwards would
        // miss it.
        h.frames(1);
        SceneObject& goal = level.transform().find("Goal")->object();
        EXPECT_FALSE(goal.activeSelf()) << mode;
        (*ObjectivePanelScript::OnObjectiveActive)();
        EXPECT_TRUE(goal.activeSelf()) << mode;
    }
}
