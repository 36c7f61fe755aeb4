#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Fault.h"
#include "platform/core/Object.h"

namespace plat {

template <class T>
class Keep;

namespace detail {
[[noreturn]] void throwMissing(const char* what);
[[noreturn]] void throwIndex(int index, int size);
}  // namespace detail

// A scene reference: non-owning and checked. `->` on an unset or destroyed
// target throws MissingReference. `if (ref)` means "set and not destroyed".
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& live)
        : ptr_(std::static_pointer_cast<T>(
              std::const_pointer_cast<Object>(static_cast<const Object&>(live).shared_from_this()))) {}
    Ref(T* live) {
        if (live) *this = Ref(*live);
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.weak()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Keep<U>& other);
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const std::shared_ptr<U>& p) : ptr_(p) {}

    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }

    T& get() const {
        T* p = tryGet();
        if (!p) detail::throwMissing(isSet_() ? "object was destroyed" : "reference is not set");
        return *p;
    }
    // The target when set and not destroyed, else nullptr.
    T* tryGet() const noexcept {
        auto p = ptr_.lock();
        if (!p || p->destroyed()) return nullptr;
        return p.get();
    }
    // The target even when destroyed (plain fields stay readable), nullptr when unset or freed.
    T* raw() const noexcept { return ptr_.lock().get(); }

    explicit operator bool() const noexcept { return tryGet() != nullptr; }
    bool operator==(const Ref& o) const noexcept { return raw() == o.raw(); }
    bool operator==(std::nullptr_t) const noexcept { return raw() == nullptr; }
    void reset() noexcept { ptr_.reset(); }

    const std::weak_ptr<T>& weak() const noexcept { return ptr_; }

private:
    // Set at some point: the weak pointer shares a control block with something.
    bool isSet_() const noexcept {
        std::weak_ptr<T> empty;
        return ptr_.owner_before(empty) || empty.owner_before(ptr_);
    }
    std::weak_ptr<T> ptr_;
};

// An owning handle for statics and long-lived captures. Plain fields of a
// destroyed target stay readable; `->` throws only when unset. Engine calls on
// a destroyed target (its object, its transform) throw on their own.
template <class T>
class Keep {
public:
    Keep() = default;
    Keep(std::nullptr_t) {}
    explicit Keep(T& live)
        : ptr_(std::static_pointer_cast<T>(
              std::const_pointer_cast<Object>(static_cast<const Object&>(live).shared_from_this()))) {}
    explicit Keep(T* live) {
        if (live) *this = Keep(*live);
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Keep(const Keep<U>& other) : ptr_(other.shared()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    explicit Keep(std::shared_ptr<U> p) : ptr_(std::move(p)) {}

    T* operator->() const {
        if (!ptr_) detail::throwMissing("static reference is not set");
        return ptr_.get();
    }
    T& operator*() const { return *operator->(); }

    // "Exists": set and not destroyed.
    explicit operator bool() const noexcept { return ptr_ && !ptr_->destroyed(); }
    bool isSet() const noexcept { return ptr_ != nullptr; }
    T* get() const noexcept { return ptr_.get(); }
    void reset() noexcept { ptr_.reset(); }
    const std::shared_ptr<T>& shared() const noexcept { return ptr_; }
    bool operator==(const Keep& o) const noexcept { return ptr_ == o.ptr_; }
    bool operator==(std::nullptr_t) const noexcept { return ptr_ == nullptr; }

private:
    std::shared_ptr<T> ptr_;
};

template <class T>
template <class U, class>
Ref<T>::Ref(const Keep<U>& other) : ptr_(std::weak_ptr<T>(std::shared_ptr<T>(other.shared()))) {}

template <class T>
Keep<T> keep(T& live) {
    return Keep<T>(live);
}

// A scene array: `[]` out of range throws IndexOutOfRange.
template <class T>
class List {
public:
    List() = default;
    List(std::initializer_list<T> init) : items_(init) {}
    explicit List(std::vector<T> items) : items_(std::move(items)) {}

    T& operator[](int i) {
        check(i);
        return items_[static_cast<std::size_t>(i)];
    }
    const T& operator[](int i) const {
        check(i);
        return items_[static_cast<std::size_t>(i)];
    }
    int size() const noexcept { return static_cast<int>(items_.size()); }
    bool empty() const noexcept { return items_.empty(); }
    void push_back(T v) { items_.push_back(std::move(v)); }
    void clear() noexcept { items_.clear(); }
    void resize(int n) { items_.resize(static_cast<std::size_t>(n < 0 ? 0 : n)); }
    auto begin() noexcept { return items_.begin(); }
    auto end() noexcept { return items_.end(); }
    auto begin() const noexcept { return items_.begin(); }
    auto end() const noexcept { return items_.end(); }
    std::vector<T>& items() noexcept { return items_; }
    const std::vector<T>& items() const noexcept { return items_; }

private:
    void check(int i) const {
        if (i < 0 || i >= size()) detail::throwIndex(i, size());
    }
    std::vector<T> items_;
};

}  // namespace plat
