#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace plat {

// A multicast callback. Listeners run in subscription order over a snapshot,
// so adding or removing during a call affects only later calls.
template <class... A>
class Event {
public:
    using Token = std::uint64_t;

    Token add(std::function<void(A...)> fn) {
        Token t = ++next_;
        listeners_.push_back({t, std::move(fn)});
        return t;
    }
    void remove(Token t) {
        std::erase_if(listeners_, [t](const Entry& e) { return e.token == t; });
    }
    void clear() { listeners_.clear(); }
    void operator()(A... a) const {
        auto snapshot = listeners_;
        for (auto& e : snapshot) e.fn(a...);
    }
    bool empty() const noexcept { return listeners_.empty(); }
    int count() const noexcept { return static_cast<int>(listeners_.size()); }

private:
    struct Entry {
        Token token;
        std::function<void(A...)> fn;
    };
    std::vector<Entry> listeners_;
    Token next_ = 0;
};

}  // namespace plat
