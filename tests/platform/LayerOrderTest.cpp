// The engine layer's folders form a stack; a folder includes only its own
// headers and those of folders below it:
//
//   math -> core -> time -> services -> world -> reflect -> input -> physics -> terrain
//   -> ui -> audio -> anim -> render -> data -> script -> ads -> packages -> testing
//
// math needs only the standard library; core adds math; time and services
// reach the running world through the narrow Timeline and Services::current();
// reflect (schemas, registry, bindings) sits above world because it names
// components; each component folder registers its own types.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kOrder = {"math",  "core",    "time",    "services", "world", "reflect",
                                         "input", "physics", "terrain", "ui",       "audio", "anim",
                                         "render", "data",   "script",  "ads",      "packages", "testing"};

int rankOf(const std::string& folder) {
    for (std::size_t i = 0; i < kOrder.size(); ++i)
        if (kOrder[i] == folder) return static_cast<int>(i);
    return -1;
}

TEST(PlatformLayers, NoFolderIncludesOneAboveIt) {
    namespace fs = std::filesystem;
    fs::path platform = fs::path(GB_SOURCE_ASSETS).parent_path() / "src" / "platform";
    ASSERT_TRUE(fs::is_directory(platform)) << platform;
    const std::regex include(R"(^\s*#\s*include\s+"platform/(\w+)/)");
    std::vector<std::string> wrong;
    for (auto& dir : fs::directory_iterator(platform)) {
        if (!dir.is_directory()) continue;
        std::string folder = dir.path().filename().string();
        int rank = rankOf(folder);
        if (rank < 0) {
            wrong.push_back(folder + "/ has no place in the order; add it to kOrder");
            continue;
        }
        for (auto& file : fs::directory_iterator(dir.path())) {
            std::ifstream in(file.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                std::smatch m;
                if (std::regex_search(line, m, include) && rankOf(m[1]) > rank)
                    wrong.push_back(folder + "/" + file.path().filename().string() + ":" + std::to_string(n) +
                                    " includes " + m[1].str() + "/");
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << [&] {
        std::string s;
        for (auto& w : wrong) s += w + "\n";
        return s;
    }();
}

}  // namespace
