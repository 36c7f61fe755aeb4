#pragma once
#include <stdexcept>
#include <string>

namespace plat {

// A run-time fault in game logic (missing reference, index out of range, bad
// argument). Caught at every callback boundary: it aborts the operation that
// met it, is logged, and the frame goes on.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct MissingReference : Fault {
    using Fault::Fault;
};
struct IndexOutOfRange : Fault {
    using Fault::Fault;
};

}  // namespace plat
