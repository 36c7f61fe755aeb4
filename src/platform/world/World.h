#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/services/Services.h"
#include "platform/time/Clock.h"
#include "platform/time/Timeline.h"
#include "platform/world/Behaviour.h"
#include "platform/world/Scene.h"
#include "platform/world/SceneObject.h"
#include "platform/world/Scheduler.h"
#include "platform/world/Subsystem.h"

namespace plat {

struct WorldOptions {
    double physicsStep = 1.0 / 64;  // seconds
    int maxStepsPerFrame = 4;       // catch-up cap on the real clock
    std::uint64_t seed = 1;
};

// The running game: scenes, objects, the frame loop, routines, delayed calls,
// tweens (kept by its Scheduler) and the injected services. One per process
// at a time; while it lives and while it runs a frame it is the current world,
// the current Timeline and the owner of the current Services.
//
// Frame order: apply a requested scene load; advance the clock; sample input;
// pending onStart; physics steps (onStart, onFixedUpdate, simulate, triggers,
// routines waiting a step, deferred destroys); UI events; onUpdate; delayed
// calls, routines, tweens, async work; animation; onLateUpdate; present;
// end-of-frame routines, destroys, settings commit.
class World final : public Timeline {
public:
    World(Services services, std::unique_ptr<Clock> clock, WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static World* currentOrNull() noexcept;

    void frame();
    std::uint64_t frameCount() const noexcept { return time_.frame; }

    // --- objects ---
    // Into the scene being built, else under `parent`, else into the active scene.
    SceneObject& createObject(std::string name, Transform* parent = nullptr);
    // Deferred to the end of the current step or frame; a delay counts simulation time.
    void destroy(Object& objectOrComponent, float delaySeconds = 0.f);
    void destroyImmediate(Object& objectOrComponent);
    void keepAcrossLoads(SceneObject& root);
    // Active objects only, in creation order.
    SceneObject* findObject(std::string_view name) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findFirst() const {
        for (auto* c : components_)
            if (c && !c->destroyed() && c->owner_ && c->owner_->activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> out;
        for (auto* c : components_)
            if (c && !c->destroyed() && c->owner_ && c->owner_->activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    // By path from a root of any loaded scene ("UI/HUD/Start"); inactive objects too.
    SceneObject* findPath(std::string_view path) const;

    // --- scenes ---
    void requestLoad(std::string_view name, bool beside);
    // Builds and commits a scene at once (tests, start-up). False with the reason logged.
    bool loadNow(std::string_view name, bool beside = false);
    bool setActiveScene(std::string_view name);
    Scene* activeScene() const noexcept { return active_; }
    Scene* findScene(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& scenes() const noexcept { return scenes_; }
    bool loadPending() const noexcept { return !loadQueue_.empty(); }

    // --- time ---
    float delta() const noexcept { return time_.delta; }
    float fixedDelta() const noexcept { return time_.fixedDelta; }
    float unscaledDelta() const noexcept { return time_.unscaledDelta; }
    double simTime() const noexcept { return time_.simTime; }
    double realTime() const noexcept { return time_.realTime; }
    float timeScale() const noexcept { return time_.timeScale; }
    void setTimeScale(float s) noexcept override { time_.timeScale = s < 0 ? 0 : s; }
    bool inPhysicsStep() const noexcept { return time_.inPhysics; }
    const FrameTimes& times() const noexcept override { return time_; }
    Clock& clock() noexcept { return *clock_; }
    const WorldOptions& options() const noexcept { return options_; }

    // --- services and subsystems ---
    Services& services() noexcept { return services_; }
    template <class T>
    T& addSubsystem(std::unique_ptr<T> s) {
        T& ref = *s;
        subsystems_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* subsystem() const {
        for (auto& s : subsystems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    // Thread-safe: runs `fn` on the main thread in the async phase.
    void post(std::function<void()> fn);

    // --- callback boundaries ---
    // Runs fn; a Fault is logged as "fault: <what> in <Type>.<op> on <path>",
    // anything else as "error: ...". Returns false when it threw.
    bool guard(const Component* c, std::string_view op, const std::function<void()>& fn);
    static bool guardStatic(std::string_view where, const std::function<void()>& fn);
    void callTriggerEnter(Behaviour& b, Collider& other);
    void callTriggerStay(Behaviour& b, Collider& other);
    void callTriggerExit(Behaviour& b, Collider& other);
    void callAnimatorIK(Behaviour& b, int layer);

    // --- routines and tweens (time/Routine.h, time/Tween.h) ---
    int runningTweens() const noexcept { return scheduler_.runningTweens(); }
    int runningRoutines() const noexcept { return scheduler_.runningRoutines(); }

private:
    // The world's own types reach its internals; nothing else does.
    friend class SceneObject;
    friend class Behaviour;
    friend class Transform;

    static void makeCurrent(World* w) noexcept;
    void registerComponent(Component& c);
    void objectActivationChanged(SceneObject& o, bool nowActive);
    void behaviourEnabledChanged(Behaviour& b);
    void sceneOf(SceneObject& o, Scene* s);
    // Timeline: what routine waits and tweens reach.
    void parkRoutine(RoutineTask& task, std::coroutine_handle<> h, WaitKind kind, double seconds,
                     std::function<bool()> ready) override;
    void addTween(std::shared_ptr<TweenState> t) override;

    // Index-based: a subsystem may be added while another one's hook runs.
    template <class F>
    void eachSubsystem(F&& f) {
        for (std::size_t i = 0; i < subsystems_.size(); ++i) f(*subsystems_[i]);
    }
    void applyLoads();
    bool buildAndCommit(const std::string& name, bool beside);
    void unloadNonPersistent();
    void disableTree(SceneObject& o);  // onDisable of every enabled behaviour in the tree, children first
    void dropRefused(Scene& s);
    void activateNew(SceneObject& o);
    void runStarts();
    void physicsPhase();
    void runAsync();
    void processDestroys();
    void processTimedDestroys();
    void destroyNow(Object& o);
    void destroyObjectTree(SceneObject& o);
    void destroyComponent(Component& c, bool detach);
    // Takes a destroyed behaviour out of the start list (a binary search by serial).
    void dropPendingStart(const Behaviour& b);
    void compact();
    void createComponent(Component& c);
    void enableComponent(Behaviour& b);
    void disableComponent(Behaviour& b);

    Services services_;
    std::unique_ptr<Clock> clock_;
    WorldOptions options_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* persistentScene_ = nullptr;
    Scene* building_ = nullptr;
    struct LoadRequest {
        std::string name;
        bool beside;
    };
    std::vector<LoadRequest> loadQueue_;

    std::vector<Component*> components_;  // creation order; null when gone
    std::vector<Behaviour*> behaviours_;  // creation order; null when gone
    // The serials of the two lists, entry for entry and kept when an entry is
    // nulled, so finding an entry stays a binary search however many are gone.
    std::vector<std::uint64_t> componentSerials_, behaviourSerials_;
    // Not yet started, creation order (so by rising serial); null when gone.
    struct PendingStart {
        Behaviour* b;
        std::uint64_t serial;
    };
    std::vector<PendingStart> pendingStart_;
    bool needsCompact_ = false;
    std::uint64_t nextSerial_ = 1;

    std::vector<std::shared_ptr<Object>> pendingDestroys_;
    struct TimedDestroy {
        std::weak_ptr<Object> target;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;

    FrameTimes time_;
    float frameDelta_ = 0;  // this frame's scaled seconds (delta() is the step inside physics)
    double accumulator_ = 0;
    Scheduler scheduler_{time_};
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    bool inFrame_ = false;
    World* previous_ = nullptr;
};

// Free functions on the current world.
SceneObject& createObject(std::string name, Transform* parent = nullptr);
void destroy(Object& objectOrComponent, float delaySeconds = 0.f);
void keepAcrossLoads(SceneObject& root);
SceneObject* findObject(std::string_view name);
std::vector<SceneObject*> findAllWithTag(std::string_view tag);
template <class T>
T* findFirst() {
    return World::current().findFirst<T>();
}

}  // namespace plat
