#pragma once
#include <cstdint>
#include <string>

#include "camera/CameraOrbitSettings.h"
#include "camera/CameraSmoothFollowSettings.h"
#include "platform/core/Handle.h"
#include "platform/core/ProcessStatic.h"
#include "platform/math/Vec3.h"
#include "platform/world/Behaviour.h"

namespace plat {
template <class T>
class Schema;
}  // namespace plat

namespace game {

// Camera for a driven vehicle: a chase view behind `target` (SmoothFollow), an
// orbit view round `orbitCamPosition` swung by the on-screen stick
// (MouseOrbit), or hands off (Fixed). Its frame step runs in the late phase,
// after every per-frame update. Two short cinematic views turn the target's
// pivot: SlomoEffect (1.3 s of simulation time, the first 1 s at time scale
// 0.4) and changeCamfor_Parking (7 s). Their routines end where they stand
// when this object is deactivated or destroyed, so a cut-short Slomo leaves
// the time scale at 0.4; StopSlomoEffect ends it cleanly.
class CameraFollow : public plat::Behaviour {
public:
    enum class Mode : std::int32_t { Fixed = 0, SmoothFollow = 1, MouseOrbit = 2 };

    static void describe(plat::Schema<CameraFollow>& s);

    // The last one created.
    static inline plat::ProcessStatic<plat::Keep<CameraFollow>> instance;

    Mode mode = Mode::SmoothFollow;
    plat::Ref<plat::SceneObject> target;            // followed; the cinematic views set its local yaw
    plat::Ref<plat::SceneObject> orbitCamPosition;  // pivot of the orbit view
    int changeCameraKey = 99;                       // key C toggles SmoothFollow <-> MouseOrbit
    CameraOrbitSettings orbitSettings;
    CameraSmoothFollowSettings smoothFollowSettings;

    plat::Ref<plat::SceneObject> m_transform;  // the camera moved; its own object, taken when enabled
    Mode m_prevMode = Mode::SmoothFollow;
    plat::Vec3 m_smoothLastPos{};
    plat::Vec3 m_smoothVelocity{};         // units per second, horizontal
    float m_smoothTargetAngle = 0.f;       // degrees
    float m_orbitX = 0.f, m_orbitY = 0.f;  // orbit yaw and pitch, degrees
    float m_orbitDistance = 0.f;
    bool rotateCamSlomo = false;    // the chase distance animation runs
    float smoothDistance = 0.f;     // units per second added to the chase distance
    float preSmoothDistance = 0.f;  // chase distance before the slow-motion view
    int Rotationangel = 0;          // side of the slow-motion view: 90 or -90 (90 from the first frame)
    float wantedHeight = 0.f, currentRotationAngle = 0.f, currentHeight = 0.f;

    void InitializeMouseOrbit();
    void ResetSmoothFollow();
    void ResetCamera();
    void CameraButtonClicked();
    void ChangeYAngle(float angle);
    void SlomoEffect();
    void changeCamfor_Parking(int angel);
    // Ends a running slow-motion or parking view: time scale 1, target straight,
    // the chase distance eases back to where it was.
    void StopSlomoEffect();

    std::string typeName() const override { return "CameraFollow"; }

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onLateUpdate() override;

private:
    void DoSmoothFollow();
    void DoMouseOrbit();
    void setTargetYaw(float yaw);
    plat::Routine<> Slomo();
    plat::Routine<> ParkingSlomo(int angel);
};

}  // namespace game
