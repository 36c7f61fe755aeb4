/*
 * Follows a Template from its "prefab:" text in a scene file to the clones made from it. Spawner
 * holds templates as fields, and Part sits inside the prefabs to show where references end up. The
 * tests check that a clone's references stay within that clone, and that a faulty prefab is
 * reported when the scene that names it loads, before anything is instantiated.
 */
#include "platform/data/Template.h"

#include "AssetFixture.h"
#include "platform/core/Log.h"

namespace {
using namespace plat;

class Spawner : public Behaviour {
public:
    // A single template and a list of them, since an error inside a list must also give the index.
    Template thing;
    List<Template> things;
    static void describe(Schema<Spawner>& s) { s.field("thing", &Spawner::thing).field("things", &Spawner::things); }
};
GB_COMPONENT(Spawner);

class Part : public Behaviour {
public:
    Ref<SceneObject> tip;
    Ref<Part> sibling;
    int value = 0;
    bool tipSetAtCreate = false;
    static void describe(Schema<Part>& s) {
        s.field("tip", &Part::tip).field("sibling", &Part::sibling).field("value", &Part::value);
    }

protected:
    // Records whether the reference was set when the callback ran; looking at tip later could not
    // tell.
    void onCreate() override { tipSetAtCreate = static_cast<bool>(tip); }
};
GB_COMPONENT(Part);

struct TemplateTest : AssetFixture {
    TemplateTest() {
        // Body also has a Part, so "./Body:Part" must lead to that one and not to the root's.
        write("prefabs/thing.json", R"({"format": 1, "name": "Thing", "position": [0, 1, 0],
          "components": [ { "type": "Part", "tip": "./Body/Tip", "sibling": "./Body:Part", "value": 3 } ],
          "children": [ { "name": "Body", "components": [ { "type": "Part" } ],
                          "children": [ { "name": "Tip" } ] } ] })");
    }
};

TEST_F(TemplateTest, ACloneKeepsItsReferencesInsideItself) {
    write("scenes/S.json", R"({"format": 1, "objects": [ { "name": "Spawner",
      "components": [ { "type": "Spawner", "thing": "prefab:prefabs/thing.json" } ] } ]})");
    h.load("S");
    auto* sp = h.at("Spawner").get<Spawner>();
    ASSERT_TRUE(sp && sp->thing);
    // The position passed in replaces the prefab's (0, 1, 0).
    SceneObject& a = instantiate(sp->thing, Vec3(5, 0, 0));
    // Without a position the prefab's own is kept, and it counts as local to the given parent.
    SceneObject& b = instantiate(sp->thing, std::nullopt, std::nullopt, &h.at("Spawner").transform());
    // Both clones start out with the prefab's name.
    a.name = "A";
    b.name = "B";
    auto* pa = a.get<Part>();
    auto* pb = b.get<Part>();
    ASSERT_TRUE(pa && pb);
    // The expected target is looked up from the clone itself, so a reference into the prefab or
    // the other clone would fail.
    EXPECT_EQ(pa->tip.tryGet(), &a.transform().find("Body/Tip")->object());
    EXPECT_EQ(pb->tip.tryGet(), &b.transform().find("Body/Tip")->object());
    EXPECT_EQ(pa->sibling.tryGet(), a.transform().find("Body")->object().get<Part>());
    EXPECT_TRUE(pa->tipSetAtCreate);  // callbacks run once the clone is complete
    EXPECT_TRUE(a.activeInHierarchy());
    EXPECT_TRUE(a.transform().position() == Vec3(5, 0, 0));
    EXPECT_TRUE(b.transform().localPosition() == Vec3(0, 1, 0));  // the prefab's pose under the parent
    EXPECT_EQ(b.transform().parent(), &h.at("Spawner").transform());
    // Reading the field back gives the same text the scene file used.
    EXPECT_EQ(Codec<Template>::read(sp->thing), "prefab:prefabs/thing.json");
}

TEST_F(TemplateTest, TemplatesAreCheckedWhenTheSceneLoads) {
    write("prefabs/broken.json", R"({"format": 1, "components": [ { "type": "Part", "value": "x" } ] })");
    // The sound template comes first, so the error must point at things/1. The message then nests:
    // the place in the scene file, the template text, and the place in the prefab file.
    write("scenes/S.json", R"({"format": 1, "objects": [ { "name": "Spawner",
      "components": [ { "type": "Spawner", "things": ["prefab:prefabs/thing.json", "prefab:prefabs/broken.json"] } ] } ]})");
    h.load("S");
    EXPECT_TRUE(
        Log::contains("scene \"S\" refused: assets/scenes/S.json: /objects/0/components/0/things/1: in "
                      "\"prefab:prefabs/broken.json\": assets/prefabs/broken.json: /components/0/value: "
                      "expected integer, got \"x\""))
        << Log::lines().back();
    EXPECT_EQ(h.world().findPath("Spawner"), nullptr);
}

// A level whose "./" reference missed used to load as an empty level.
TEST_F(TemplateTest, InsideReferencesAreCheckedBeforeAnyCloneIsMade) {
    // The paths run through nested prefab instances, and one of them uses the name Point that the
    // override gives to Tip. They can only be checked against the finished tree, not against the
    // text of a single file.
    write("prefabs/rig.json", R"({"format": 1, "name": "Rig",
      "children": [ { "prefab": "prefabs/thing.json" }, { "prefab": "prefabs/thing.json", "name": "Spare",
                      "overrides": { "Body/Tip": { "name": "Point" } } } ],
      "components": [ { "type": "Part", "tip": "./Thing/Body/Tip", "sibling": "./Spare/Body:Part" },
                      { "type": "Part", "tip": "./Spare/Body/Point" } ] })");
    write("prefabs/missing.json", R"({"format": 1, "children": [ { "name": "Body" } ],
      "components": [ { "type": "Part", "tip": "./Body/Tip" } ] })");
    // Has no reference of its own; it fails through the prefab it contains, and the error still
    // names missing.json.
    write("prefabs/outside.json", R"({"format": 1, "children": [ { "prefab": "prefabs/missing.json" } ]})");
    // checkTemplate takes just the prefab's path; no world is passed in and no clone comes out.
    SceneLoader loader(assets);
    EXPECT_TRUE(loader.checkTemplate("prefabs/thing.json"));
    auto rig = loader.checkTemplate("prefabs/rig.json");
    EXPECT_TRUE(rig) << rig.error();
    for (const char* bad : {"prefabs/missing.json", "prefabs/outside.json"}) {
        auto st = loader.checkTemplate(bad);
        ASSERT_FALSE(st) << bad;
        EXPECT_EQ(st.error(),
                  "assets/prefabs/missing.json: /components/0/tip: dangling reference \"./Body/Tip\": no such object "
                  "inside the prefab")
            << bad;
    }
    write("scenes/S.json", R"({"format": 1, "objects": [ { "name": "Spawner",
      "components": [ { "type": "Spawner", "thing": "prefab:prefabs/missing.json" } ] } ]})");
    h.load("S");
    // The scene was refused as a whole, and so even the valid Spawner object is absent.
    EXPECT_EQ(h.world().findPath("Spawner"), nullptr);
}

TEST_F(TemplateTest, UnsetTemplateIsAMissingReference) {
    h.object("Root");
    // A default-made Template names no prefab, and using it throws instead of returning an empty
    // object.
    EXPECT_THROW(instantiate(Template()), MissingReference);
}

}  // namespace
