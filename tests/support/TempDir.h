#pragma once
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

// A fresh, empty folder under the system temp directory, removed with
// everything in it when the test is done. The prefix names the test in a
// listing of /tmp when one is left behind by a crash.
struct TempDir {
    std::filesystem::path path;

    explicit TempDir(const std::string& prefix = "gb-test") {
        std::string t = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(t.data())) throw std::runtime_error("cannot create a temporary folder from " + t);
        path = t;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};
