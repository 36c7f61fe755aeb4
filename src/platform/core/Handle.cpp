/*
 * Builds the fault texts for the handle and list templates, which call these functions when a
 * check fails.
 */
#include "platform/core/Handle.h"

namespace plat::detail {
void throwMissing(const char* what) { throw MissingReference(std::string("missing reference: ") + what); }
void throwIndex(int index, int size) {
    throw IndexOutOfRange("index " + std::to_string(index) + " out of range (size " + std::to_string(size) + ")");
}
}  // namespace plat::detail
