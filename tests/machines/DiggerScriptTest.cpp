/*
 * Turns the digger's boom and bucket through slider values and checks the angles, then tries the
 * completion volume and the parking zone. The Digger fixture nests the bucket under the boom and
 * gives each its own limits. Reaching the completion volume finishes the level, while parking only
 * fixes the body in place.
 */
#include "machines/DiggerScript.h"

#include <gtest/gtest.h>

#include "MachineRig.h"
#include "platform/math/Mathf.h"

using game::DiggerScript;
using game::testing::MachineRig;
using game::testing::setSlider;

namespace {
struct Digger : MachineRig {
    plat::SceneObject* boom = nullptr;
    plat::SceneObject* bucket = nullptr;
    DiggerScript& digger() {
        spawn();
        return spawnMachine<DiggerScript>([this](DiggerScript& d) {
            boom = &h.object("Boom");
            bucket = &h.object("Bucket", &boom->transform());
            // The boom starts at pitch 10 and with a yaw of 30, so the table test can see that
            // only the pitch is turned.
            boom->transform().setLocalEulerAngles({10, 30, 0});
            bucket->transform().setLocalEulerAngles({0, 0, 0});
            d.truckBackSide = boom->transform();
            d.TruckGate = bucket->transform();
            // bmin and bmax bound the boom, min and max the bucket.
            d.bmin = -20;
            d.bmax = 40;
            d.min = -50;
            d.max = 60;
        });
    }
    // Euler angles may read back as 340 where the table says -20, hence the signed form. The angle
    // is local, so the bucket's reading does not change with the boom.
    float boomPitch() { return plat::M::signedAngle(boom->transform().localEulerAngles().x); }
    float bucketPitch() { return plat::M::signedAngle(bucket->transform().localEulerAngles().x); }
};
}  // namespace

TEST(DiggerScriptTest, BoomAndBucketFollowTheSignOfTheirSliders) {
    struct Case {
        int slider;
        float value, seconds, boom, bucket;
    };
    // The boom starts at 10 and moves 30 per second: 0.5 s gives -5, and 2 s would give -50 but
    // stops at -20. The bucket starts at 0 and moves 50 per second: 0.5 s gives -25, and 2 s would
    // give 100 either way but stops at -50 or 60.
    const Case cases[] = {
        {8, 0.001f, 0.5f, -5.f, 0.f},                              // any positive number: 30 per second down
        {8, 1.f, 2.f, -20.f, 0.f},                                 // to bmin
        {8, -1.f, 0.5f, 25.f, 0.f},   {8, -1.f, 3.f, 40.f, 0.f},   // to bmax
        {9, 1.f, 0.5f, 10.f, -25.f},  {9, 1.f, 2.f, 10.f, -50.f},  // to min
        {9, -1.f, 2.f, 10.f, 60.f},                                // to max
        {9, 0.f, 1.f, 10.f, 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slider " << c.slider << " = " << c.value << " for " << c.seconds << " s");
        // A new rig for every row, so each case starts from the same angles and not from where the
        // last one ended.
        Digger r;
        r.digger();
        r.h.frames(1);
        setSlider(c.slider, c.value);
        r.run(c.seconds);
        // Slider values are static and outlive the rig, so this one is put back to 0 before the
        // next row.
        setSlider(c.slider, 0);
        EXPECT_NEAR(r.boomPitch(), c.boom, 1e-2f);
        EXPECT_NEAR(r.boom->transform().localEulerAngles().y, 30.f, 1e-2f);  // yaw kept
        EXPECT_NEAR(r.bucketPitch(), c.bucket, 1e-2f);
    }
}

TEST(DiggerScriptTest, CompletionVolumeActsOnce) {
    Digger r;
    auto& d = r.digger();
    r.h.frames(1);
    EXPECT_TRUE(r.active("DiggerControls"));
    EXPECT_EQ(DiggerScript::instance.get().get(), &d);
    r.volume("Finish", "diggerComplete", {-10, 0, 0});
    // A second covers many physics steps, yet only one completion may be counted.
    r.run(1.0);
    EXPECT_TRUE(d.isdiggerComplete);
    EXPECT_EQ(r.completions(), 1);
}

TEST(DiggerScriptTest, ParkingOnlyFixesTheDiggerOnTheSpot) {
    Digger p;
    p.digger();
    p.h.frames(1);
    p.moveIn();
    p.run(10.3);
    EXPECT_EQ(p.completions(), 0);
    EXPECT_TRUE(p.body->kinematic());
    EXPECT_FALSE(p.zone->activeSelf());
    EXPECT_LT(p.machine->transform().position().length(), 1e-4f);
}
