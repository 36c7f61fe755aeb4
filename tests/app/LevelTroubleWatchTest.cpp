#include "app/LevelTroubleWatch.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "platform/data/Assets.h"
#include "platform/services/Settings.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"
#include "play/LevelLoadTrouble.h"
#include "play/LevelsHandlerScript.h"
#include "store/Selection.h"

namespace {
namespace fs = std::filesystem;
using namespace plat;

// A level whose content refers to an object of the running scene that is not
// there: the template itself is sound, so only the clone at the scene's start
// finds out. It used to leave the player in an empty level.
TEST(LevelTroubleWatch, ALevelThatCannotBeBuiltSendsThePlayerBackToTheGridWithABanner) {
    fs::path dir = fs::temp_directory_path() / ("gb-level-trouble-" + std::to_string(::getpid()));
    fs::create_directories(dir / "levels");
    std::ofstream(dir / "levels" / "1.json")
        << R"({"format": 1, "name": "Level1", "components": [{"type": "LevelScript", "ObjectToActive": "@Nowhere"}]})";
    auto assets = Assets::create(dir);

    plat::testing::Harness h;
    bool gridBuilt = false;
    Scenes::define("LevelSelection", [&](World&) {
        gridBuilt = true;
        return success();
    });
    app::watchLevelTrouble(h.world());
    game::Selection::choiceModeName = std::string("FirstMode");
    Settings::setInt("FirstModeC_LevelChoice", 1);
    h.spawn<game::LevelsHandlerScript>(
        "LevelsHandler", [&](game::LevelsHandlerScript& s) { s.rigTransport = {Template(assets, "levels/1.json")}; });
    h.frames(3);

    EXPECT_FALSE(*game::LevelsHandlerScript::_Level);
    EXPECT_EQ(*game::LevelLoadTrouble::count, 1);
    EXPECT_TRUE(gridBuilt);
    EXPECT_TRUE(Scenes::isLoaded("LevelSelection"));
    auto* banner = h.world().findPath("SaveNotice/Panel/Text");
    ASSERT_NE(banner, nullptr);
    const std::string& text = banner->get<plat::Text>()->text;
    EXPECT_EQ(text.rfind("This level could not be loaded: cannot clone prefab:levels/1.json", 0), 0u) << text;
    fs::remove_all(dir);
}

}  // namespace
