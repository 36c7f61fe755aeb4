/*
 * Exercises plat::Assets on real folders: lookups across the shipped folder and an overlay,
 * refusal of overlays that clash or do not exist, and refusal of paths or files that must not be
 * read. The overlay tests write into two separate folders and then check which one a relative path
 * resolves to, both through loaded scenes and through the messages.
 */
#include "platform/data/Assets.h"

#include <sys/stat.h>

#include <fstream>

#include "../../support/TempDir.h"
#include "AssetFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/world/Scene.h"

using namespace plat;

namespace {

// The fixture's folder plays the shipped game; the overlay is a second folder.
struct AssetsOverlayTest : AssetFixture {
    TempDir overlay{"gb-overlay"};
    // Does what the fixture's write does, but under a folder of the caller's choice.
    void put(const std::filesystem::path& dir, const std::string& rel, const std::string& text) {
        auto p = dir / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
};

TEST_F(AssetsOverlayTest, AnOverlaySceneUsesShippedPrefabsAndClips) {
    // The prefab and the Beep clip exist only in the shipped folder, while the scene that uses
    // them exists only in the overlay, so the load has to look in both.
    write("prefabs/pad.json", R"({"format": 1, "name": "Pad"})");
    put(overlay.path, "scenes/Trial.json", R"({"format": 1, "objects": [
      { "prefab": "prefabs/pad.json" },
      { "name": "Horn", "components": [ { "type": "AudioSource", "clip": "Beep" } ] } ] })");
    put(overlay.path, "scenes/Broken.json", R"({"format": 1, "objects": [ { "name": 3 } ] })");
    ASSERT_TRUE(assets->addOverlay(overlay.path).ok());

    h.load("Trial");
    // The log may be empty here, and back() on an empty container is undefined, hence the check.
    ASSERT_EQ(Scenes::activeName(), "Trial") << (Log::lines().empty() ? "" : Log::lines().back());
    EXPECT_NE(h.world().findPath("Pad"), nullptr);
    auto* horn = h.at("Horn").get<AudioSource>();
    ASSERT_TRUE(horn && horn->clip);
    EXPECT_FLOAT_EQ(horn->clip->length, 0.5f);

    // Messages name the folder a file came from.
    EXPECT_EQ(assets->display("prefabs/pad.json"), "assets/prefabs/pad.json");
    EXPECT_EQ(assets->display("scenes/Trial.json"), (overlay.path / "scenes/Trial.json").string());
    // A path found in neither folder is shown as if it were in the shipped one.
    EXPECT_EQ(assets->display("scenes/Nowhere.json"), "assets/scenes/Nowhere.json");
    h.load("Broken");
    EXPECT_TRUE(Log::contains((overlay.path / "scenes/Broken.json").string())) << Log::lines().back();

    // The overlay is no way out of either folder.
    put(overlay.path.parent_path(), "gb-outside.json", "{}");
    for (const char* rel : {"../gb-outside.json", "scenes/../../gb-outside.json"}) {
        EXPECT_FALSE(assets->exists(rel)) << rel;
        EXPECT_FALSE(assets->readText(rel).ok()) << rel;
    }
    // It lies outside the overlay folder, so it is removed by hand.
    std::filesystem::remove(overlay.path.parent_path() / "gb-outside.json");
}

TEST_F(AssetsOverlayTest, AnOverlayThatWouldShadowAFileOrIsMissingIsRefused) {
    write("scenes/Start.json", R"({"format": 1, "objects": []})");
    // This overlay is accepted and stays in place, so that the second case below has another
    // overlay to clash with.
    TempDir second{"gb-overlay"};
    put(second.path, "prefabs/extra.json", "{}");
    ASSERT_TRUE(assets->addOverlay(second.path).ok());

    struct Case {
        const char* file;  // put into a fresh overlay
        const char* message;
    } cases[] = {
        {"scenes/Start.json", "scenes/Start.json is also in assets/"},
        {"prefabs/extra.json", "prefabs/extra.json is also in the overlay"},
        {nullptr, "no such folder"},
    };
    for (const auto& c : cases) {
        // Every case gets its own folder, so a file from one case cannot cause the refusal in the
        // next.
        TempDir dir{"gb-overlay"};
        std::filesystem::path folder = dir.path;
        if (c.file) {
            put(folder, c.file, "{}");
        } else {
            // A null file stands for the case where the folder itself was never created.
            folder /= "missing";
        }
        auto st = assets->addOverlay(folder);
        ASSERT_FALSE(st.ok()) << (c.file ? c.file : "missing");
        EXPECT_NE(st.error().find(c.message), std::string::npos) << st.error();
        EXPECT_NE(st.error().find(folder.string()), std::string::npos) << st.error();
    }
    // Only the overlay added before the loop is left: a refused one leaves no entry behind.
    EXPECT_EQ(assets->overlays().size(), 1u);
    // The clashing overlay held "{}", so getting the full text back shows that the shipped file
    // still wins.
    EXPECT_EQ(assets->readText("scenes/Start.json").value(), R"({"format": 1, "objects": []})");
}

}  // namespace

namespace {
// A 200 MB level was read whole, and a FIFO in the folder blocked the loader.
TEST_F(AssetFixture, OnlyRegularFilesUnderTheCapAreRead) {
    write("scenes/Huge.json", "{}");
    // One byte over the cap: 16 * 1024 * 1024 + 1 = 16777217, the number the message must give.
    std::filesystem::resize_file(root / "scenes/Huge.json", Assets::kMaxFileBytes + 1);  // sparse: costs no disk
    ASSERT_EQ(::mkfifo((root / "scenes/Pipe.json").c_str(), 0600), 0);
    // A folder whose name ends in .json, so the extension alone cannot make it pass for a file.
    std::filesystem::create_directories(root / "prefabs/folder.json");
    struct Case {
        const char* rel;
        const char* message;
    };
    const Case cases[] = {
        {"scenes/Huge.json", "assets/scenes/Huge.json: is 16777217 bytes, more than the 16 MB a file may have"},
        {"scenes/Pipe.json", "assets/scenes/Pipe.json: is not a regular file"},
        {"prefabs/folder.json", "assets/prefabs/folder.json: is a folder, not a file"},
    };
    for (const auto& c : cases) {
        auto doc = assets->document(c.rel);
        ASSERT_FALSE(doc) << c.rel;
        EXPECT_EQ(doc.error(), c.message);
    }
}
}  // namespace
