/*
 * Compares clones made from a PrefabPlan with those made by the scene builder, and checks when a
 * plan exists at all. PrefabPlan::of returns null for a file it does not cover, and instantiation
 * then still gives a clone or the builder's error. The tests therefore ask for the plan first, to
 * be sure which of the two paths they are about to exercise, and then instantiate. describe turns
 * an object tree into JSON so that two clones can be compared as text.
 */
#include "platform/data/PrefabPlan.h"

#include "AssetFixture.h"
#include "platform/data/Template.h"
#include "platform/world/World.h"

namespace {
using namespace plat;

// Has one field of each kind the comparison needs: a reference to an object, a reference to a
// component, a number, a string and a list.
class PlanPart : public Behaviour {
public:
    Ref<SceneObject> tip;
    Ref<PlanPart> sibling;
    int value = 0;
    std::string label;
    List<float> weights;
    static void describe(Schema<PlanPart>& s) {
        s.field("tip", &PlanPart::tip)
            .field("sibling", &PlanPart::sibling)
            .field("value", &PlanPart::value)
            .field("label", &PlanPart::label)
            .field("weights", &PlanPart::weights);
    }
};
GB_COMPONENT(PlanPart);

// Everything a clone is made of, with references as paths inside the clone,
// so a planned clone and a built one can be compared whole.
Json describe(SceneObject& o, SceneObject& root) {
    Json j = {{"name", o.name},
              {"tag", o.tag()},
              {"layer", o.layer()},
              {"active", o.activeSelf()},
              {"position", Codec<Vec3>::read(o.transform().localPosition())},
              {"rotation", Codec<Quat>::read(o.transform().localRotation())},
              {"scale", Codec<Vec3>::read(o.transform().localScale())}};
    for (auto& c : o.components()) {
        const TypeInfo* t = Reflection::typeOf(*c);
        // Components without reflection data are left out of the comparison.
        if (!t) continue;
        Json cj = {{"type", t->name}};
        const void* inst = t->cast(c.get());
        for (auto& f : t->fields) {
            // A reference cannot be compared by address, since two clones point at different
            // objects; it is written as a path instead.
            if (f.target) {
                Object* target = f.target(inst, -1);
                auto* so = dynamic_cast<SceneObject*>(target);
                // A reference to a component is described by the object that holds it.
                if (auto* comp = dynamic_cast<Component*>(target)) so = &comp->object();
                // Cutting the root's path off the front turns "Rig/Arm/Tip" into "/Arm/Tip", which
                // is the same for both clones. The root itself becomes "." and an unset reference
                // an empty string.
                cj[f.name] = so ? (so == &root ? std::string(".") : so->path().substr(root.path().size())) : "";
            } else {
                cj[f.name] = f.read(inst);
            }
        }
        j["components"].push_back(cj);
    }
    for (auto* ch : o.transform().children()) j["children"].push_back(describe(ch->object(), root));
    return j;
}

struct PrefabPlanTest : AssetFixture {
    PrefabPlanTest() {
        // Mixes the forms a prefab may use: a layer by name and by index, references to an object,
        // to a component and to ".", two siblings both called Tip, an inactive child and a child
        // with no name.
        write("prefabs/rig.json", R"({"format": 1, "name": "Rig", "tag": "Player", "layer": "Radar",
          "rotation": [0, 90, 0], "scale": [2, 2, 2],
          "components": [ { "type": "PlanPart", "tip": "./Arm/Tip", "sibling": "./Arm:PlanPart", "value": 4,
                            "label": "root", "weights": [0.5, 1.5] },
                          { "type": "BoxCollider", "size": [1, 2, 3] } ],
          "children": [ { "name": "Arm", "position": [1, 2, 3], "layer": 8,
                          "components": [ { "type": "PlanPart", "tip": ".", "value": -2 } ],
                          "children": [ { "name": "Tip", "active": false },
                                        { "name": "Tip", "components": [ { "type": "PlanPart" } ] } ] },
                        { "components": [ { "type": "MeshRenderer", "shape": "box", "color": "#C8A064" } ] } ] })");
    }
};

TEST_F(PrefabPlanTest, APlannedCloneIsTheCloneTheSceneBuilderMakes) {
    // Without a plan both clones would come from the builder, and the comparison below would prove
    // nothing.
    ASSERT_NE(PrefabPlan::of(*assets, "prefabs/rig.json"), nullptr);
    // A prefab instance in a scene file always goes through the builder.
    write("scenes/S.json", R"({"format": 1, "objects": [ { "prefab": "prefabs/rig.json" } ]})");
    h.load("S");
    // Looked up before the second clone is made, while there is still only one object called Rig.
    SceneObject& built = h.at("Rig");
    SceneObject& planned = instantiate(Template(assets, "prefabs/rig.json"));
    EXPECT_NE(&built, &planned);
    // Indented dumps let a failure show the lines that differ instead of one long string.
    EXPECT_EQ(describe(planned, planned).dump(2), describe(built, built).dump(2));
    EXPECT_EQ(planned.get<PlanPart>()->tip.tryGet(), &planned.transform().find("Arm/Tip")->object());
    EXPECT_TRUE(planned.activeInHierarchy());
}

TEST_F(PrefabPlanTest, ABadFieldNamesFilePointerAndExpectationAndLeavesNoClone) {
    write("prefabs/bad.json", R"({"format": 1, "name": "Bad",
      "children": [ { "name": "A", "components": [ { "type": "PlanPart", "value": 1 },
                                                   { "type": "PlanPart", "label": 3 } ] } ] })");
    // The plan exists although label holds a number: the wrong value only comes to light when a
    // clone is made.
    ASSERT_NE(PrefabPlan::of(*assets, "prefabs/bad.json"), nullptr);
    // An object unrelated to the clone, to show that clearing up after the failure takes away
    // nothing else.
    h.object("Keep");
    auto r = SceneLoader(assets).instantiate(h.world(), "prefabs/bad.json", std::nullopt, std::nullopt, nullptr);
    ASSERT_FALSE(r);
    // Indexes in the pointer count from 0, so the second component of the first child is
    // /children/0/components/1.
    EXPECT_EQ(r.error(), "assets/prefabs/bad.json: /children/0/components/1/label: expected string, got 3");
    h.frames(1);
    EXPECT_EQ(h.world().findPath("Bad"), nullptr);
    EXPECT_NE(h.world().findPath("Keep"), nullptr);
}

// Whatever the plan does not cover goes to the builder, which words the error.
TEST_F(PrefabPlanTest, FilesThePlanDoesNotCoverFallBackToTheBuilder) {
    struct Case {
        const char* text;
        const char* error;  // "" when the clone is made
    } cases[] = {
        {R"({"format": 1, "name": "Outer", "children": [ { "prefab": "prefabs/rig.json" } ]})", ""},
        {R"({"format": 2})", "assets/prefabs/x.json: /format: unknown format 2, expected 1"},
        {R"({"format": 1, "children": [ { "nmae": "A" } ]})",
         "assets/prefabs/x.json: /children/0/nmae: unknown key (name, tag, layer, active, position, rotation, scale, "
         "components, children, prefab, overrides)"},
        {R"({"format": 1, "components": [ { "type": "PlanPart", "valeu": 1 } ]})",
         "assets/prefabs/x.json: /components/0/valeu: unknown field of PlanPart"},
        {R"({"format": 1, "layer": "Nowhere"})",
         "assets/prefabs/x.json: /layer: unknown layer \"Nowhere\" (assets/config/layers.json)"},
    };
    int n = 0;
    for (auto& c : cases) {
        // A new file name for every case, so nothing remembered about an earlier file can answer
        // for this one.
        std::string rel = "prefabs/x" + std::to_string(n++) + ".json";
        write(rel, c.text);
        EXPECT_EQ(PrefabPlan::of(*assets, rel), nullptr) << c.text;
        auto r = SceneLoader(assets).instantiate(h.world(), rel, std::nullopt, std::nullopt, nullptr);
        std::string want = c.error;
        // The expected texts say x.json, but the files are numbered. substr(8) drops "prefabs/",
        // so for the second case "x.json" becomes "x1.json". An empty expectation has no match and
        // stays empty.
        if (auto at = want.find("x.json"); at != std::string::npos) want.replace(at, 6, rel.substr(8));
        EXPECT_EQ(r ? std::string() : r.error(), want) << c.text;
    }
    // Left by the first case, the one that succeeds: the builder followed the nested prefab all
    // the way down.
    EXPECT_NE(h.world().findPath("Outer/Rig/Arm/Tip"), nullptr);
}

TEST_F(PrefabPlanTest, APlanIsMadeOnceAndAgainWhenTypesAreRegistered) {
    auto first = PrefabPlan::of(*assets, "prefabs/rig.json");
    ASSERT_NE(first, nullptr);
    // Rig, Arm, the two Tips and the unnamed child.
    EXPECT_EQ(first->objectCount(), 5u);
    // The same pointer comes back, so the plan was kept and not made again.
    EXPECT_EQ(PrefabPlan::of(*assets, "prefabs/rig.json"), first);
    // A re-registered type gets new field setters; the old plan must not call them.
    Reflection::add(*Reflection::find("PlanPart"));
    auto second = PrefabPlan::of(*assets, "prefabs/rig.json");
    EXPECT_NE(second, first);
    SceneObject& o = instantiate(Template(assets, "prefabs/rig.json"));
    // The clone made after the type was registered again still gets its fields set from the file.
    EXPECT_EQ(o.get<PlanPart>()->value, 4);
}

}  // namespace
