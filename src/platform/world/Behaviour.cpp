/*
 * Keeps a component's enabled flag and passes its routines and delayed calls to the current
 * world's scheduler, with this behaviour as their owner.
 */
#include "platform/world/Behaviour.h"

#include "platform/time/RoutineTask.h"
#include "platform/world/World.h"

namespace plat {

void Behaviour::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag changes first, so the world sees the new state; a destroyed or ownerless component
    // only stores it.
    if (!destroyed_ && owner_) World::current().behaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy(); }

RoutineId Behaviour::startRoutine(Routine<> r, std::string_view name) {
    if (destroyed_ || !owner_) throw MissingReference("missing reference: startRoutine on a destroyed component");
    return World::current().scheduler_.start(*this, std::move(r), name);
}

void Behaviour::stopAllRoutines() { World::current().scheduler_.stop(*this); }

int Behaviour::runningRoutines() const {
    int n = 0;
    // The weak pointers may outlive their tasks, so an expired entry is simply not counted.
    for (auto& w : routines_)
        if (auto t = w.lock(); t && !t->finished && !t->cancelled) ++n;
    return n;
}

void Behaviour::scheduleCall(std::function<void()> fn, float seconds, std::string_view name) {
    World::current().scheduler_.callLater(*this, std::move(fn), seconds, name);
}

}  // namespace plat
