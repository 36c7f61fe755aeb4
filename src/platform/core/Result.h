/*
 * Holds either a value or an error text in a variant, and ok() tells which. Callers need to test
 * it first: value() on a failure, or error() on a success, throws std::bad_variant_access.
 */
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace plat {

// A value or an error text, for data and I/O that can fail (files, saves, downloads).
template <class T>
class Result {
public:
    Result(T value) : v_(std::move(value)) {}
    static Result failure(std::string error) { return Result(Err{std::move(error)}); }
    bool ok() const noexcept { return v_.index() == 0; }
    explicit operator bool() const noexcept { return ok(); }
    T& value() { return std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    T* operator->() { return &value(); }
    const std::string& error() const { return std::get<1>(v_).text; }

private:
    // Wrapping the text keeps the two alternatives distinct types even for Result<std::string>,
    // where a bare string would be ambiguous.
    struct Err {
        std::string text;
    };
    explicit Result(Err e) : v_(std::move(e)) {}
    std::variant<T, Err> v_;
};

struct Ok {};
using Status = Result<Ok>;
inline Status success() { return Status(Ok{}); }
inline Status failure(std::string error) { return Status::failure(std::move(error)); }

}  // namespace plat
