/*
 * Loads physics components from scene files and checks that the values written there reach the
 * live objects. The fixture writes a JSON scene, loads it by name and hands back either the car's
 * controller or the logged error. One test drives the loaded car through scripted input and then
 * reads and writes its fields by name; the others compare single fields, links between components,
 * and the messages for values that are refused.
 */
#include <gtest/gtest.h>

#include "../data/AssetFixture.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/packages/VehicleController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/world/Scene.h"

namespace {
using namespace plat;

// Flat ground and a chassis with four wheels, as a game scene file writes them.
constexpr const char* kDriveScene = R"({
  "format": 1, "scene": "Drive",
  "objects": [
    { "name": "Ground", "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [400, 1, 400] } ] },
    { "name": "Car", "position": [0, 1, 0],
      "components": [
        { "type": "RigidBody", "mass": 800, "drag": 0.05, "constraints": [] },
        { "type": "BoxCollider", "size": [2, 0.6, 4] },
        { "type": "VehicleController", "maxMotorTorque": 1500, "maxSteerAngle": 30 } ],
      "children": [
        { "name": "FL", "position": [-0.9, 0, 1.4], "components": [ { "type": "WheelCollider", "radius": 0.4 } ] },
        { "name": "FR", "position": [0.9, 0, 1.4], "components": [ { "type": "WheelCollider", "radius": 0.4 } ] },
        { "name": "RL", "position": [-0.9, 0, -1.4], "components": [ { "type": "WheelCollider", "radius": 0.4 } ] },
        { "name": "RR", "position": [0.9, 0, -1.4], "components": [ { "type": "WheelCollider", "radius": 0.4 } ] } ] } ]
})";

// Adds two loaders to the asset fixture: one for the drivable car and one that turns a faulty
// component into the error line it logs.
struct PhysicsReflectionTest : AssetFixture {
    int bad = 0;
    VehicleController* loadCar() {
        write("scenes/Drive.json", kDriveScene);
        h.load("Drive");
        h.runFor(1);  // settle on the suspension
        return h.at("Car").get<VehicleController>();
    }
    // Each case its own file: assets are read once.
    std::string loadError(const std::string& components) {
        // The counter goes up before use, giving Bad1, Bad2 and so on, so a second call in the
        // same test can't meet a name that was already loaded.
        std::string name = "Bad" + std::to_string(++bad);
        // The text goes between the brackets of the components array, so callers pass a bare
        // component object. It becomes component 0 of object 0, which fixes the start of the
        // expected paths.
        write("scenes/" + name + ".json",
              R"({"format": 1, "objects": [{"name": "A", "components": [)" + components + "]}]}");
        h.expectErrors(1);
        // Remember where the log ends now, so that the search below looks only at lines this load
        // adds.
        std::size_t before = Log::lines().size();
        h.load(name);
        for (std::size_t i = before; i < Log::lines().size(); ++i)
            if (Log::lines()[i].find(name + ".json") != std::string::npos) return Log::lines()[i];
        // Returned as ordinary text, so a load that logs nothing fails the caller's search and
        // shows up in its failure message.
        return "(no error)";
    }
};

TEST_F(PhysicsReflectionTest, VehicleFromASceneFileDrivesOnTheVerticalAxisAndStopsUnderThePressureBrake) {
    VehicleController* car = loadCar();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(VehicleController::activePlayer(), car);
    EXPECT_EQ(VehicleController::first(), car);
    ASSERT_EQ(car->wheels().size(), 4u);
    for (auto* w : car->wheels()) EXPECT_TRUE(w->isGrounded());
    EXPECT_FLOAT_EQ(car->body().mass(), 800.f);
    Vec3 start = car->position();

    // The throttle comes from the input system here: neither the controller's field nor its axis
    // source is set, so the drive depends on the Vertical axis reaching it.
    auto& input = InputSystem::of(h.world()).scripted();
    input.setAxis("Vertical", 1);
    h.runFor(3);
    Vec3 moved = car->position() - start;
    EXPECT_GT(moved.z, 10.f);
    EXPECT_LT(std::fabs(moved.x), 0.5f);
    float top = car->speed();
    EXPECT_GT(top, 20.f);  // km/h

    // Off the axis with the brake held: (1 - 2/64)^192 leaves 0.2 % of the speed after 3 s.
    bool held = true;
    // The source reads held by reference and is static, so the variable has to stay alive while
    // frames run.
    VehicleController::pressureBrake = std::function<bool()>([&] { return held; });
    input.setAxis("Vertical", 0);
    h.runFor(3);
    EXPECT_LT(car->speed(), 1.f);

    // Read and written by name, as play scripts do.
    auto pos = Reflection::readField(*car, "position");
    ASSERT_TRUE(pos);
    // The position reads back as a JSON array in x, y, z order, so index 2 is z.
    EXPECT_NEAR(pos.value()[2].get<float>(), car->position().z, 1e-4f);
    ASSERT_TRUE(Reflection::writeField(*car, "enabled", false, worldContext(h.world())));
    for (auto* w : car->wheels()) EXPECT_EQ(w->motorTorque, 0.f);
}

TEST_F(PhysicsReflectionTest, FieldsReachTheComponents) {
    // Constraints are given once as a list and once as a single name. The hinge names its partner
    // as "@Body:RigidBody", object first and component second, and must end up pointing at that
    // very body.
    write("scenes/Parts.json", R"({"format": 1, "objects": [
      { "name": "Body", "components": [
          { "type": "RigidBody", "kinematic": true, "gravity": false, "constraints": ["FreezeRotationX", "FreezePositionY"] },
          { "type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "axis": 1, "isTrigger": true } ] },
      { "name": "Frozen", "components": [ { "type": "RigidBody", "constraints": "FreezeAll" } ] },
      { "name": "Hinged", "components": [
          { "type": "RigidBody" }, { "type": "HingeJoint", "connectedBody": "@Body:RigidBody", "axis": [0, 1, 0] } ] },
      { "name": "Land", "position": [-50, 0, -50], "components": [
          { "type": "Terrain", "size": [100, 20, 100], "resolution": 65 }, { "type": "TerrainCollider" } ] } ]})");
    h.load("Parts");
    auto* rb = h.at("Body").get<RigidBody>();
    EXPECT_TRUE(rb->kinematic());
    EXPECT_FALSE(rb->gravity());
    EXPECT_EQ(rb->constraints(), RigidBody::FreezeRotationX | RigidBody::FreezePositionY);
    // The names come back in a different order from the file, which lists FreezeRotationX first,
    // and arrays are compared in order.
    EXPECT_EQ(Reflection::readField(*rb, "constraints").value(),
              Json::parse(R"(["FreezePositionY","FreezeRotationX"])"));
    EXPECT_EQ(h.at("Frozen").get<RigidBody>()->constraints(), RigidBody::FreezeAll);
    auto* cap = h.at("Body").get<CapsuleCollider>();
    EXPECT_TRUE(cap->isTrigger());
    EXPECT_FLOAT_EQ(cap->height, 1.8f);
    EXPECT_EQ(h.at("Hinged").get<HingeJoint>()->connectedBody.tryGet(), rb);
    // The terrain and its collider share one height map.
    auto& land = h.at("Land");
    // Checked first because two empty pointers would also compare equal on the next line.
    ASSERT_TRUE(land.get<Terrain>()->data);
    EXPECT_EQ(land.get<Terrain>()->data, land.get<TerrainCollider>()->data());
    EXPECT_EQ(land.get<Terrain>()->data->resolution(), 65);
    EXPECT_FLOAT_EQ(land.get<Terrain>()->data->size().y, 20.f);
}

TEST_F(PhysicsReflectionTest, BadValuesAreRefusedWithTheirPlace) {
    struct Case {
        const char* components;
        const char* message;
    };
    // Each path counts from zero and leads to the faulty value; for a list it goes on to the
    // entry, as in constraints/0. Axis 3 is the first number past the valid 0 to 2.
    const Case cases[] = {
        {R"({"type": "RigidBody", "constraints": ["FreezeRotationW"]})",
         "/objects/0/components/0/constraints/0: expected a constraint name"},
        {R"({"type": "RigidBody", "mass": "heavy"})", "/objects/0/components/0/mass: expected number"},
        {R"({"type": "CapsuleCollider", "axis": 3})",
         "/objects/0/components/0/axis: expected axis 0 (x), 1 (y) or 2 (z)"},
        {R"({"type": "Terrain", "resolution": 1})", "/objects/0/components/0/resolution: expected a resolution"},
        {R"({"type": "WheelCollider", "radius": true})", "/objects/0/components/0/radius: expected number"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.components);
        std::string e = loadError(c.components);
        EXPECT_NE(e.find(c.message), std::string::npos) << e;
    }
}

}  // namespace
