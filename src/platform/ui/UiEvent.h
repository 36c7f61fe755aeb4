#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/world/Component.h"
#include "platform/world/World.h"

namespace plat {

// A control's event (a click, a value change, a hold going down...). Two
// kinds of listener, run in this order when it fires:
//   1. scene bindings — addBinding(fn): what the scene file wires up (the
//      loader turns `"onClick": [{ "target": ..., "op": ..., "arg": ... }]`
//      into closures with the constant argument captured), in file order;
//   2. run-time listeners — add(fn): what game code adds while running, in
//      the order added; adding the same function twice runs it twice.
// Each listener runs through the world's guard(), so a Fault in one is
// logged ("fault: ... in Button.onClick on UI/Start") and the next one
// still runs. Listeners run over a snapshot: adding during a call affects
// only later calls.
template <class... A>
class UiEvent {
public:
    using Fn = std::function<void(A...)>;
    using Token = std::uint64_t;

    void addBinding(Fn fn) { bindings_.push_back(std::move(fn)); }
    void clearBindings() { bindings_.clear(); }
    int bindingCount() const noexcept { return static_cast<int>(bindings_.size()); }

    Token add(Fn fn) {
        Token t = ++next_;
        listeners_.push_back({t, std::move(fn)});
        return t;
    }
    void remove(Token t) {
        std::erase_if(listeners_, [t](const Entry& e) { return e.token == t; });
    }
    // Run-time listeners only; scene bindings stay (as a scene's wiring would).
    void clear() { listeners_.clear(); }
    int count() const noexcept { return static_cast<int>(listeners_.size()); }
    bool empty() const noexcept { return bindings_.empty() && listeners_.empty(); }

    // Fires: bindings, then listeners, each guarded and reported against `owner`.
    void invoke(const Component& owner, std::string_view op, A... a) const {
        auto bindings = bindings_;
        auto listeners = listeners_;
        World* w = World::currentOrNull();
        auto run = [&](const Fn& fn) {
            if (w)
                w->guard(&owner, op, [&] { fn(a...); });
            else
                World::guardStatic(std::string(op), [&] { fn(a...); });
        };
        for (auto& fn : bindings) run(fn);
        for (auto& e : listeners) run(e.fn);
    }

private:
    struct Entry {
        Token token;
        Fn fn;
    };
    std::vector<Fn> bindings_;
    std::vector<Entry> listeners_;
    Token next_ = 0;
};

}  // namespace plat
