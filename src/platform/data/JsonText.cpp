/*
 * Parses in two passes: a quick one that only tells whether the text is valid, and, after a
 * failure, a second one through ErrorSax to learn where and why. The character position is then
 * turned into a line and column for the message.
 */
#include "platform/data/JsonText.h"

namespace plat {
namespace {
// Records the first syntax error; everything else is accepted and dropped.
struct ErrorSax {
    std::size_t position = 0;
    std::string message;
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(std::string&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    // Returning false stops the parse, so the first error is the one kept.
    bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) {
        position = pos;
        message = ex.what();
        return false;
    }
};
}  // namespace

Result<Json> parseJsonText(std::string_view text, std::string_view file) {
    Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (!j.is_discarded()) return j;
    ErrorSax sax;
    // Comments must be ignored here as in the first parse, or a comment could be reported as the
    // error.
    Json::sax_parse(text.begin(), text.end(), &sax, nlohmann::detail::input_format_t::json, true, true);
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < sax.position && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    std::string why = sax.message;
    // "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ..." -> the part after the place
    if (auto p = why.find(": syntax error"); p != std::string::npos) why = why.substr(p + 2);
    return Result<Json>::failure(std::string(file) + ": not valid JSON: line " + std::to_string(line) + ", column " +
                                 std::to_string(column) + (why.empty() ? "" : ": " + why));
}

}  // namespace plat
