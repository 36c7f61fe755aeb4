/*
 * Parses JSON by passing the library's parse events through a filter that forwards them to its
 * document builder. The filter keeps one frame per open container, which gives both the depth and
 * the path to the current place; returning false from an event stops the parse. parseJsonText then
 * turns the failure, depth or syntax, into one line of text.
 */
#include "platform/core/JsonText.h"

#include <vector>

namespace plat {
namespace {
using Json = nlohmann::json;

// Builds the document like the library's own parser and stops at the first
// container deeper than the limit, remembering where it was (a JSON pointer).
class LimitedDomSax {
public:
    // The false turns off the builder's exceptions, so a syntax error ends in a failed parse and
    // not a throw.
    LimitedDomSax(Json& out, std::size_t maxDepth) : dom_(out, false), maxDepth_(maxDepth) {}

    std::size_t position = 0;
    std::string message;
    bool tooDeep = false;
    std::string pointer;

    bool null() { return value() && dom_.null(); }
    bool boolean(bool v) { return value() && dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return value() && dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return value() && dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const std::string& s) { return value() && dom_.number_float(v, s); }
    bool string(std::string& v) { return value() && dom_.string(v); }
    bool binary(Json::binary_t& v) { return value() && dom_.binary(v); }
    bool start_object(std::size_t n) { return open(false) && dom_.start_object(n); }
    bool key(std::string& k) {
        // Only the first 40 bytes are kept for the error path, so a huge key costs little here;
        // the builder still gets the whole key.
        frames_.back().key.assign(k, 0, std::min<std::size_t>(k.size(), kKeyShown));
        return dom_.key(k);
    }
    bool end_object() {
        frames_.pop_back();
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return open(true) && dom_.start_array(n); }
    bool end_array() {
        frames_.pop_back();
        return dom_.end_array();
    }
    bool parse_error(std::size_t pos, const std::string& token, const nlohmann::detail::exception& ex) {
        position = pos;
        message = ex.what();
        return dom_.parse_error(pos, token, ex);
    }

private:
    static constexpr std::size_t kKeyShown = 40;
    struct Frame {
        bool array = false;
        long long index = -1;
        std::string key;
    };

    // Counts an element of the enclosing array. The index starts at -1, so the first element makes
    // it 0. The result is always true, which lets the callers chain the builder's call with &&.
    bool value() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
        return true;
    }
    // A container is itself an element of its parent, so it is counted before the depth test and
    // where() names the refused one. With a limit of 128, the 129th nested container fails.
    bool open(bool array) {
        value();
        if (frames_.size() >= maxDepth_) {
            tooDeep = true;
            pointer = where();
            return false;
        }
        frames_.push_back({array, -1, {}});
        return true;
    }
    // The pointer to the container being opened; long ones keep their two ends.
    std::string where() const {
        std::string p;
        for (auto& f : frames_) {
            p += '/';
            if (f.array) {
                p += std::to_string(f.index);
                continue;
            }
            // JSON pointer escapes: the key a/b is shown as a~1b, so its slash is not taken for a
            // level.
            for (char c : f.key) p += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
        }
        // Past 160 characters the text becomes 80 + 5 + 60 = 145.
        if (p.size() > 160) p = p.substr(0, 80) + "/.../" + p.substr(p.size() - 60);
        return p.empty() ? "/" : p;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    std::size_t maxDepth_;
    std::vector<Frame> frames_;
};
}  // namespace

Result<Json> parseJsonText(std::string_view text, std::string_view file, std::size_t maxDepth) {
    Json j;
    LimitedDomSax sax(j, maxDepth);
    bool ok = Json::sax_parse(text.begin(), text.end(), &sax, nlohmann::detail::input_format_t::json,
                              /*strict=*/true, /*ignore_comments=*/true);
    if (ok) return j;
    if (sax.tooDeep)
        return Result<Json>::failure(std::string(file) + ": " + sax.pointer + ": nested deeper than " +
                                     std::to_string(maxDepth) + " levels");
    std::size_t line = 1, column = 1;
    // The loop stops one short of position: with 5 and no newline before it, i runs from 0 to 3
    // and column ends at 5.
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
    if (why.size() > 200) why = why.substr(0, 197) + "...";
    return Result<Json>::failure(std::string(file) + ": not valid JSON: line " + std::to_string(line) + ", column " +
                                 std::to_string(column) + (why.empty() ? "" : ": " + why));
}

}  // namespace plat
