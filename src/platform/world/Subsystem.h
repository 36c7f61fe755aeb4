#pragma once

namespace plat {

class Object;

// An engine part that hooks into the frame (physics, input, UI, animation,
// the front end). Hooks run in registration order within each phase.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void sampleInput() {}                   // phase 3
    virtual void physicsStep(float /*dt*/) {}       // phase 5: simulate one step
    virtual void afterPhysicsStep(float /*dt*/) {}  // phase 5: trigger dispatch
    virtual void uiEvents() {}                      // phase 6
    virtual void asyncWork() {}                     // phase 8: finished downloads, SDK events
    virtual void animate() {}                       // phase 9
    virtual void present() {}                       // phase 11
    virtual void endOfFrame() {}                    // phase 12, before the settings commit
    // Called while an object or component is being destroyed.
    virtual void objectDestroyed(Object& /*o*/) {}
    // Called when a scene load has been applied.
    virtual void sceneLoaded() {}
};

}  // namespace plat
