#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/Routine.h"
#include "platform/world/Component.h"

namespace plat {

class Collider;

// A component with an enabled flag and engine callbacks.
//
// Contract: onCreate runs once, when the object is first active; onEnable
// after it and at every re-enable or re-activation; onStart once, before the
// first onUpdate/onFixedUpdate, only while enabled and active; onDisable on
// disable, deactivation and destruction; onDestroy once when destroyed after
// onCreate ran. Routines started here survive setEnabled(false) and end when
// the object is deactivated or destroyed, or on stopAllRoutines(). Delayed
// calls run although the component is disabled or its object inactive; only
// destroying the component drops them. Trigger callbacks reach disabled
// behaviours too.
class Behaviour : public Component {
public:
    bool enabled() const noexcept { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this behaviour; it runs at once up to its first wait.
    RoutineId startRoutine(Routine<> r, std::string_view name = "routine");
    void stopAllRoutines();
    int runningRoutines() const;

    // Calls `op` after `seconds` of simulation time.
    template <class T>
    void callLater(void (T::*op)(), float seconds, std::string_view name = "delayed call") {
        T* self = dynamic_cast<T*>(this);
        if (!self) throw Fault("callLater: operation does not belong to " + typeName());
        scheduleCall([self, op] { (self->*op)(); }, seconds, name);
    }
    void scheduleCall(std::function<void()> fn, float seconds, std::string_view name);

protected:
    friend class World;
    friend class Scheduler;
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onFixedUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onAnimatorIK(int /*layer*/) {}
    virtual void onDestroy() {}

private:
    bool enabled_ = true;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not
    std::vector<std::weak_ptr<RoutineTask>> routines_;
};

}  // namespace plat
