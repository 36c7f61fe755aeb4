#pragma once
#include <cstdint>

namespace plat::Reflection {

// Counts registrations (Reflection::add): a cache holding FieldInfo pointers
// is stale once it changes, since a re-registered type gets new fields.
std::uint64_t generation();

}  // namespace plat::Reflection
