#include <gtest/gtest.h>

#include "platform/testing/Harness.h"

// Error lines mean a bug was caught at a callback boundary: fail the test
// unless it said it expected them.
namespace {
const bool installed = [] {
    plat::testing::setUnexpectedErrorHandler([](const std::string& msg) { ADD_FAILURE() << msg; });
    return true;
}();
}  // namespace
