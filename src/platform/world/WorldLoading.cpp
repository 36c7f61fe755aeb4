// World: scene loads (requested, applied at the start of a frame, or at once) and unloads.
#include "platform/world/World.h"

#include "platform/core/Log.h"

namespace plat {

// --- scenes ---

void World::requestLoad(std::string_view name, bool beside) { loadQueue_.push_back({std::string(name), beside}); }

bool World::loadNow(std::string_view name, bool beside) { return buildAndCommit(std::string(name), beside); }

bool World::setActiveScene(std::string_view name) {
    if (auto* s = findScene(name); s && !s->persistent_) {
        active_ = s;
        return true;
    }
    return false;
}

Scene* World::findScene(std::string_view name) const {
    // Two loaded scenes may share a name; the one loaded first wins.
    for (auto& s : scenes_)
        if (s->name_ == name && !s->building_) return s.get();
    return nullptr;
}

void World::applyLoads() {
    if (loadQueue_.empty()) return;
    // Requests made while these scenes build or activate land in the emptied queue and wait for
    // the next call. With A then B queued, neither beside, A is activated before B unloads it.
    auto queue = std::move(loadQueue_);
    loadQueue_.clear();
    for (auto& r : queue) buildAndCommit(r.name, r.beside);
}

bool World::buildAndCommit(const std::string& name, bool beside) {
    auto fn = Scenes::find(name);
    std::string here = active_ ? active_->name_ : std::string("no scene");
    if (!fn) {
        log("scene \"" + name + "\" not found; staying in " + here);
        return false;
    }
    auto scene = std::make_unique<Scene>(name);
    scene->building_ = true;
    Scene* raw = scene.get();
    // Saved and put back, so a builder that itself calls loadNow carries on with its own scene
    // afterwards.
    Scene* outer = building_;
    building_ = raw;
    Status st = success();
    try {
        st = fn(*this);
    } catch (const std::exception& e) {
        st = failure(e.what());
    }
    building_ = outer;
    if (!st) {
        log("scene \"" + name + "\" refused: " + st.error() + "; staying in " + here);
        dropRefused(*raw);
        return false;
    }
    // The old scenes go only once the new one has built, so a refused load leaves them in place.
    // Destroys still queued are finished before the new scene joins the list.
    if (!beside) {
        unloadNonPersistent();
        processDestroys();
    }
    scenes_.push_back(std::move(scene));
    raw->building_ = false;
    // A scene loaded beside others becomes active only when there is no active one.
    if (!beside || !active_) active_ = raw;
    // Copied because activation callbacks may add objects to the scene.
    auto objs = raw->objects_;
    for (auto& o : objs)
        if (!o->destroyed_ && o->activeInHierarchy_) objectActivationChanged(*o, true);
    eachSubsystem([&](Subsystem& s) { s.sceneLoaded(); });
    return true;
}

void World::unloadNonPersistent() {
    // Everything is switched off before anything is destroyed: a control let go
    // as its scene goes (a held brake) still finds the level it tells.
    for (auto& s : scenes_)
        if (!s->persistent_)
            for (auto* r : s->roots()) disableTree(*r);
    for (auto& s : scenes_) {
        if (s->persistent_) continue;
        for (auto* r : s->roots()) destroyObjectTree(*r);
    }
    std::erase_if(scenes_, [](auto& s) { return !s->persistent_; });
    // Cleared because the scene it pointed to may just have been freed.
    active_ = nullptr;
    needsCompact_ = true;
    compact();
}

}  // namespace plat
