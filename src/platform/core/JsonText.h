#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Result.h"

namespace plat {

// Deeper nesting than any game file needs; the limit keeps every reader of a
// parsed document (scene builder, messages) within a small, fixed stack.
constexpr std::size_t kMaxJsonDepth = 128;

// Parses JSON text (comments allowed) without exceptions, in one pass. The error
// names `file` and where the text broke:
//   "assets/scenes/A.json: not valid JSON: line 3, column 7: ..."
//   "assets/scenes/A.json: /objects/0/children/0/...: nested deeper than 128 levels"
Result<nlohmann::json> parseJsonText(std::string_view text, std::string_view file,
                                     std::size_t maxDepth = kMaxJsonDepth);

}  // namespace plat
