/*
 * Loads scene files through the installed SceneLoader and checks the world that results, or the
 * logged refusal and the world left as it was. Every test starts in a small scene defined in code,
 * "Running", so a failed load has something to fall back to. LoaderProbe is the component the
 * files configure: its fields cover the kinds of value and reference under test, and its onCreate
 * records what was already in place when callbacks ran. Cases that rewrite a file open the assets
 * anew and install the loader again before loading.
 */
#include "platform/data/SceneLoader.h"

#include "AssetFixture.h"
#include "platform/core/Log.h"
#include "platform/world/Scene.h"

namespace {
using namespace plat;

class LoaderProbe : public Behaviour {
public:
    int count = 0;
    List<int> counts;
    Ref<SceneObject> other;
    Ref<LoaderProbe> peer;
    std::shared_ptr<AudioClip> clip;
    // Counts onCreate calls over all probes, so a test can tell whether any object of a scene came
    // to life.
    static inline ProcessStatic<int> created{0};
    // What `other` pointed at when onCreate ran: references are complete before callbacks.
    std::string otherAtCreate;

    static void describe(Schema<LoaderProbe>& s) {
        s.field("count", &LoaderProbe::count).field("counts", &LoaderProbe::counts);
        s.field("other", &LoaderProbe::other).field("peer", &LoaderProbe::peer).field("clip", &LoaderProbe::clip);
        // Registered with the schema as a static, apart from the fields a scene file sets.
        s.staticField("created", &created);
    }

protected:
    void onCreate() override {
        created = *created + 1;
        // "-" marks a reference that was not set at that moment, which a path check would then
        // expose.
        otherAtCreate = other ? other->path() : "-";
    }
};
GB_COMPONENT(LoaderProbe);

struct SceneLoaderTest : AssetFixture {
    SceneLoaderTest() {
        // Defined by a function and not by a file, so it does not depend on the file loading under
        // test.
        Scenes::define("Running", [](World& w) {
            w.createObject("Keeper");
            return success();
        });
        h.load("Running");
    }
    // The running scene is untouched by a refused load.
    void expectStillRunning() {
        ASSERT_NE(h.world().activeScene(), nullptr);
        EXPECT_EQ(h.world().activeScene()->name(), "Running");
        EXPECT_NE(h.world().findPath("Keeper"), nullptr);
        // A half-loaded scene left beside the running one would make this 2.
        EXPECT_EQ(h.world().scenes().size(), 1u);
        // No probe of the refused scene reached onCreate, so the refusal came before any callback.
        EXPECT_EQ(*LoaderProbe::created, 0);
    }
};

TEST_F(SceneLoaderTest, BrokenFilesAreRefusedWithFilePointerAndExpectation) {
    // a and b contain each other. The error is reported in b.json, because that is where the chain
    // arrives back at a.
    write("prefabs/a.json", R"({"format": 1, "name": "A", "children": [{"prefab": "prefabs/b.json"}]})");
    write("prefabs/b.json", R"({"format": 1, "name": "B", "children": [{"prefab": "prefabs/a.json"}]})");
    // The wrong value sits in the prefab, so the message must name the prefab file and not the
    // scene that uses it.
    write("prefabs/bad-field.json", R"({"format": 1, "components": [{"type": "LoaderProbe", "count": false}]})");
    struct Case {
        const char* text;
        const char* message;
    };
    // In the first case the text is 41 characters long and ends inside the array, so the error is
    // at column 42, one past the end. "@Keeper" names an object of the running scene: it is found
    // but has no LoaderProbe, so its message differs from that of the dangling "@A/Nope". A
    // missing prefab is reported at the scene's prefab key, while a fault inside a prefab is
    // reported in the prefab's own file.
    const Case cases[] = {
        {R"({"format": 1, "objects": [ {"name": "A"} )",
         "assets/scenes/Broken.json: not valid JSON: line 1, column 42: syntax error while parsing array - unexpected "
         "end of input; expected ']'"},
        {R"({"format": 2, "objects": []})", "assets/scenes/Broken.json: /format: unknown format 2, expected 1"},
        {R"({"objects": []})", "assets/scenes/Broken.json: /format: unknown format (missing), expected 1"},
        {R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "assets/scenes/Broken.json: /objects/0/components/0/type: unknown component type \"Nope\""},
        {R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "LoaderProbe", "cuont": 1}]}]})",
         "assets/scenes/Broken.json: /objects/0/components/0/cuont: unknown field of LoaderProbe"},
        {R"({"format": 1, "objects": [{}, {"name": "A", "components": [{"type": "LoaderProbe", "count": "three"}]}]})",
         "assets/scenes/Broken.json: /objects/1/components/0/count: expected integer, got \"three\""},
        {R"({"format": 1, "objects": [{"components": [{"type": "LoaderProbe", "counts": [1, 2, true]}]}]})",
         "assets/scenes/Broken.json: /objects/0/components/0/counts/2: expected integer, got true"},
        {R"({"format": 1, "objects": [{"name": "A", "components": [{"type": "LoaderProbe", "other": "@A/Nope"}]}]})",
         "assets/scenes/Broken.json: /objects/0/components/0/other: dangling reference \"@A/Nope\": no such object"},
        {R"({"format": 1, "objects": [{"components": [{"type": "LoaderProbe", "peer": "@Keeper"}]}]})",
         "assets/scenes/Broken.json: /objects/0/components/0/peer: expected a reference to LoaderProbe (no such "
         "component on Keeper), got \"@Keeper\""},
        {R"({"format": 1, "objects": [{"prefab": "prefabs/a.json"}]})",
         "assets/prefabs/b.json: /children/0/prefab: prefab cycle prefabs/a.json -> prefabs/b.json -> prefabs/a.json"},
        {R"({"format": 1, "objects": [{"prefab": "prefabs/bad-field.json"}]})",
         "assets/prefabs/bad-field.json: /components/0/count: expected integer, got false"},
        {R"({"format": 1, "objects": [{"prefab": "prefabs/none.json"}]})",
         "assets/scenes/Broken.json: /objects/0/prefab: assets/prefabs/none.json: no such file"},
        {R"({"format": 1, "objects": [{"name": "A", "layer": "Radr"}]})",
         "assets/scenes/Broken.json: /objects/0/layer: unknown layer \"Radr\" (assets/config/layers.json)"},
        {R"({"format": 1, "objects": [{"name": "A", "positon": [0, 0, 0]}]})",
         "assets/scenes/Broken.json: /objects/0/positon: unknown key (name, tag, layer, active, position, rotation, "
         "scale, components, children, prefab, overrides)"},
        {R"({"format": 1, "objects": [{"components": [{"type": "LoaderProbe", "clip": "Boop"}]}]})",
         "assets/scenes/Broken.json: /objects/0/components/0/clip: unknown audio clip \"Boop\" "
         "(assets/audio/Boop.json: no such file)"},
    };
    for (const auto& c : cases) {
        write("scenes/Broken.json", c.text);
        assets = Assets::create(root);  // no cached documents between cases
        // The installed loader was given the earlier Assets object, so the new one has to be
        // installed as well.
        SceneLoader::install(assets);
        // Keeps a message from the case before from satisfying the check below.
        Log::clear();
        h.load("Broken");
        // The tail "; staying in Running" belongs to the match, so the log must also say which
        // scene goes on.
        EXPECT_TRUE(Log::contains(std::string("scene \"Broken\" refused: ") + c.message + "; staying in Running"))
            << "for " << c.text << "\n  log: " << (Log::lines().empty() ? "" : Log::lines().back());
        expectStillRunning();
    }
}

TEST_F(SceneLoaderTest, HostileNestingIsRefusedWithAShortMessage) {
    // Returns the opening and closing halves separately, so that a case can place them inside a
    // larger document.
    auto repeat = [](const std::string& open, const std::string& close, int n) {
        std::string a, b;
        for (int i = 0; i < n; ++i) a += open, b += close;
        return std::make_pair(a, b);
    };
    // Every repeat adds an object and its children array, so this is 16000 levels on top of the
    // scene's own.
    auto [kids, kidsEnd] = repeat("{\"name\": \"a\", \"children\": [", "]}", 8000);
    auto [arr, arrEnd] = repeat("[", "]", 1000000);
    // Twenty prefabs, each an instance of the next.
    for (int i = 0; i < 20; ++i)
        write("prefabs/chain" + std::to_string(i) + ".json",
              R"({"format": 1, "children": [{"prefab": "prefabs/chain)" + std::to_string(i + 1) + R"(.json"}]})");
    // The last link exists and is plain, so the chain can only be refused for its depth, not for a
    // missing file.
    write("prefabs/chain20.json", R"({"format": 1})");
    struct Case {
        std::string text;
        std::string message;
    };
    // The messages are fragments, looked for anywhere in the line. The second gives just the start
    // of the pointer, as the rest is cut short.
    const Case cases[] = {
        {R"({"format": 1, "objects": [)" + kids + kidsEnd + "]}", "nested deeper than 128 levels"},
        {R"({"format": 1, "objects": [{"components": [{"type": "LoaderProbe", "counts": )" + arr + arrEnd + "}]}]}",
         "assets/scenes/Broken.json: /objects/0/components/0/counts/0/0/0/0/0/0"},
        {R"({"format": 1, "objects": [{"prefab": "prefabs/chain0.json"}]})", "prefabs nested deeper than 16"},
    };
    for (const auto& c : cases) {
        write("scenes/Broken.json", c.text);
        assets = Assets::create(root);
        SceneLoader::install(assets);
        Log::clear();
        h.load("Broken");
        ASSERT_FALSE(Log::lines().empty());
        // The log was cleared before the load, so the last line belongs to this case.
        const std::string& line = Log::lines().back();
        // Only the first 300 characters are printed on failure, in case the line does contain the
        // whole input.
        EXPECT_NE(line.find("scene \"Broken\" refused: "), std::string::npos) << line.substr(0, 300);
        EXPECT_NE(line.find(c.message), std::string::npos) << line.substr(0, 300);
        // The inputs run to as much as two million characters; the bound shows that the log does
        // not repeat them.
        EXPECT_LT(line.size(), 400u);
        expectStillRunning();
    }
}

TEST_F(SceneLoaderTest, BuildsObjectsTransformsAndReferencesAfterTheWholeFile) {
    // Crane comes first and refers to Site/Pad, which is defined after it, so its references
    // cannot be resolved while the objects are read in order.
    write("scenes/Yard.json", R"({
      // comments are allowed
      "format": 1, "scene": "Yard",
      "objects": [
        { "name": "Crane", "tag": "Vehicle", "layer": "Radar", "position": [1, 2, 3], "rotation": [0, 90, 0],
          "scale": [2, 2, 2],
          "components": [ { "type": "LoaderProbe", "count": 4, "counts": [1, 2],
                            "other": "@Site/Pad", "peer": "@Site/Pad:LoaderProbe", "clip": "Beep" } ],
          "children": [ { "name": "Arm", "active": false } ] },
        { "name": "Site", "children": [ { "name": "Pad", "components": [ { "type": "LoaderProbe" } ] } ] } ] })");
    h.load("Yard");
    ASSERT_EQ(Scenes::activeName(), "Yard");
    EXPECT_EQ(h.world().findPath("Keeper"), nullptr);  // replaced
    SceneObject& crane = h.at("Crane");
    EXPECT_EQ(crane.tag(), "Vehicle");
    // "Radar" has index 8 in the fixture's config/layers.json.
    EXPECT_EQ(crane.layer(), 8);
    // Crane has no parent, so its world position equals the local one in the file.
    EXPECT_TRUE(crane.transform().position() == Vec3(1, 2, 3));
    // A turn of 90 degrees about Y brings forward onto +X, and the scale of 2 does not lengthen
    // it.
    EXPECT_TRUE(crane.transform().forward() == Vec3(1, 0, 0));
    EXPECT_TRUE(crane.transform().localScale() == Vec3(2, 2, 2));
    // Arm is switched off in the file but is still built and can be found by path.
    EXPECT_FALSE(h.at("Crane/Arm").activeSelf());
    auto* p = crane.get<LoaderProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 4);
    EXPECT_EQ(p->counts.size(), 2);
    EXPECT_EQ(p->other.tryGet(), &h.at("Site/Pad"));
    // The ":LoaderProbe" suffix selects the component on the object, where the plain path gives
    // the object itself.
    EXPECT_EQ(p->peer.tryGet(), h.at("Site/Pad").get<LoaderProbe>());
    EXPECT_EQ(p->otherAtCreate, "Site/Pad");  // a later object, resolved before any callback
    ASSERT_TRUE(p->clip);
    EXPECT_FLOAT_EQ(p->clip->length, 0.5f);
    // One on Crane and one on Pad, so each ran onCreate exactly once.
    EXPECT_EQ(*LoaderProbe::created, 2);
}

TEST_F(SceneLoaderTest, LoadBesideFollowsTheScene) {
    // Menu names Env in loadBeside, so loading Menu alone must bring in both.
    write("scenes/Menu.json", R"({"format": 1, "loadBeside": ["Env"], "objects": [{"name": "Ui"}]})");
    write("scenes/Env.json", R"({"format": 1, "objects": [{"name": "Ground"}]})");
    h.load("Menu");
    // Env is checked for after a frame has run, not straight after the load call.
    h.frames(1);
    EXPECT_TRUE(Scenes::isLoaded("Menu"));
    EXPECT_TRUE(Scenes::isLoaded("Env"));
    // The scene loaded beside does not take over as the active one.
    EXPECT_EQ(Scenes::activeName(), "Menu");
    EXPECT_NE(h.world().findPath("Ground"), nullptr);
}

TEST_F(SceneLoaderTest, LoadBesideNamesOnlyOtherScenesThatExistOnce) {
    // Env has to exist, or the second case would fail on a missing scene before reaching the
    // repeated name.
    write("scenes/Env.json", R"({"format": 1, "objects": [{"name": "Ground"}]})");
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        // It used to load a fresh copy of itself every frame.
        {R"({"format": 1, "loadBeside": ["Broken"]})",
         "assets/scenes/Broken.json: /loadBeside/0: a scene cannot load itself beside itself"},
        {R"({"format": 1, "loadBeside": ["Env", "Env"]})",
         "assets/scenes/Broken.json: /loadBeside/1: scene \"Env\" is named twice"},
        {R"({"format": 1, "loadBeside": ["Nowhere"]})",
         "assets/scenes/Broken.json: /loadBeside/0: no scene \"Nowhere\" (assets/scenes/<name>.json)"},
    };
    for (const auto& c : cases) {
        write("scenes/Broken.json", c.text);
        assets = Assets::create(root);
        SceneLoader::install(assets);
        Log::clear();
        h.load("Broken");
        // Frames run after the refusal so that a load still waiting in the queue would show up in
        // the checks that follow.
        h.frames(2);
        EXPECT_TRUE(Log::contains(std::string("scene \"Broken\" refused: ") + c.message)) << Log::lines().back();
        expectStillRunning();
    }
    // Two scenes beside each other: each is loaded once, the second copy is refused.
    write("scenes/Day.json", R"({"format": 1, "loadBeside": ["Night"], "objects": [{"name": "Sun"}]})");
    // Day brings in Night, and Night asks for Day, which is already loaded. That request is
    // refused, and this ends the loop.
    write("scenes/Night.json", R"({"format": 1, "loadBeside": ["Day"], "objects": [{"name": "Moon"}]})");
    Log::clear();
    h.load("Day");
    // Ten frames are plenty for a loop of loads to pile up copies; the count below must still be
    // 2.
    h.frames(10);
    EXPECT_EQ(h.world().scenes().size(), 2u);
    EXPECT_TRUE(Log::contains("scene \"Day\" refused: scene \"Day\" is already loaded (loadBeside of \"Night\")"));
}

TEST_F(SceneLoaderTest, APrefabUsedTwiceWithOverridesGivesIndependentObjects) {
    // The root's reference is written as "./Arm/Hook", relative to the prefab, so each copy has to
    // resolve it for itself.
    write("prefabs/crane.json", R"({"format": 1, "name": "Crane", "position": [0, 0, 5],
      "components": [ { "type": "LoaderProbe", "count": 1, "other": "./Arm/Hook" } ],
      "children": [ { "name": "Arm", "children": [ { "name": "Hook", "components": [ { "type": "LoaderProbe" } ] } ] } ] })");
    // Left changes the root through keys beside "prefab". Right reaches a nested part through
    // "overrides", whose keys are paths inside the prefab, and gives that part both a new name and
    // a new count.
    write("scenes/Two.json", R"({"format": 1, "objects": [
      { "prefab": "prefabs/crane.json", "name": "Left", "position": [-3, 0, 0],
        "components": [ { "type": "LoaderProbe", "count": 7 } ] },
      { "prefab": "prefabs/crane.json", "name": "Right", "active": false,
        "overrides": { "Arm/Hook": { "name": "Magnet", "components": [ { "type": "LoaderProbe", "count": 9 } ] } } } ] })");
    h.load("Two");
    ASSERT_EQ(Scenes::activeName(), "Two") << Log::lines().back();
    auto* left = h.at("Left").get<LoaderProbe>();
    auto* right = h.at("Right").get<LoaderProbe>();
    ASSERT_TRUE(left && right);
    EXPECT_NE(left, right);
    // The instance's count of 7 replaces the prefab's 1. Right has no such entry on its root and
    // keeps 1.
    EXPECT_EQ(left->count, 7);
    EXPECT_EQ(right->count, 1);
    EXPECT_TRUE(h.at("Left").transform().position() == Vec3(-3, 0, 0));
    // Right gives no position, so the prefab's stands.
    EXPECT_TRUE(h.at("Right").transform().position() == Vec3(0, 0, 5));
    EXPECT_FALSE(h.at("Right").activeSelf());
    // "./" points inside each copy.
    EXPECT_EQ(left->other.tryGet(), &h.at("Left/Arm/Hook"));
    // The prefab says "./Arm/Hook", yet the reference still reaches the part that the override
    // renamed to Magnet.
    EXPECT_EQ(right->other.tryGet(), &h.at("Right/Arm/Magnet"));
    EXPECT_EQ(h.at("Right/Arm/Magnet").get<LoaderProbe>()->count, 9);
    // The override on Right does not leak into Left, whose Hook keeps the default of 0.
    EXPECT_EQ(h.at("Left/Arm/Hook").get<LoaderProbe>()->count, 0);
    // Writing to one copy after loading shows that the two share no component.
    left->count = 100;
    EXPECT_EQ(right->count, 1);
}

TEST_F(SceneLoaderTest, AnOverrideAddsChildrenToAPartOfOneCopyOnly) {
    // Deck is here to show that children in an override are added to the prefab's own and do not
    // replace them.
    write("prefabs/truck.json", R"({"format": 1, "name": "Truck",
      "children": [ { "name": "Body", "children": [ { "name": "Deck" } ] } ] })");
    write("scenes/Load.json", R"({"format": 1, "objects": [
      { "prefab": "prefabs/truck.json", "name": "Loaded",
        "overrides": { "Body": { "children": [ { "name": "Pipe", "position": [0, 1, 0],
          "components": [ { "type": "LoaderProbe", "count": 3 } ] } ] } } },
      { "prefab": "prefabs/truck.json", "name": "Empty" } ] })");
    h.load("Load");
    ASSERT_EQ(Scenes::activeName(), "Load") << Log::lines().back();
    // The new part is reached through the overridden Body, in the same way as a part of the
    // prefab.
    auto* probe = h.at("Loaded/Body/Pipe").get<LoaderProbe>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->count, 3);
    // The added part rides on the overridden one, beside the prefab's own.
    EXPECT_TRUE(h.at("Loaded/Body/Pipe").transform().position() == Vec3(0, 1, 0));
    EXPECT_NE(h.world().findPath("Loaded/Body/Deck"), nullptr);
    // Both instances come from the same prefab file, so a change to the shared data would show up
    // here.
    EXPECT_EQ(h.world().findPath("Empty/Body/Pipe"), nullptr);
}

}  // namespace
