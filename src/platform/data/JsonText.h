#pragma once
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/reflect/Reflection.h"

namespace plat {

// Parses JSON text (comments allowed) without exceptions. The error names
// `file` and where the text broke: "assets/scenes/A.json: not valid JSON: line 3, column 7: ...".
Result<Json> parseJsonText(std::string_view text, std::string_view file);

}  // namespace plat
