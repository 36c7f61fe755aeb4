#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace plat {

// The persistent data directory. Names are relative paths inside it ("a.json",
// "icons/1.png"); an empty name, an absolute one, one with a ".." part, a NUL or
// a trailing '/' is rejected. Writes create missing folders; writeText and
// writeBytes replace the file atomically (temp file + rename), so a crash leaves
// the old or the new content, never half of it. The directory itself is created
// on the first write.
class Files {
public:
    explicit Files(std::filesystem::path dir);

    const std::filesystem::path& dir() const { return dir_; }
    Result<std::filesystem::path> resolve(std::string_view name) const;
    bool exists(std::string_view name) const;
    Result<std::string> readText(std::string_view name) const;
    Status writeText(std::string_view name, std::string_view text);
    Result<std::vector<std::uint8_t>> readBytes(std::string_view name) const;
    Status writeBytes(std::string_view name, std::span<const std::uint8_t> bytes);
    Status appendText(std::string_view name, std::string_view text);
    // Appends `line` and a newline in one write, so the file only ever holds whole
    // lines: a write the disk cuts short is taken back, and a line left torn by an
    // earlier run is ended first instead of being joined to this one.
    Status appendLine(std::string_view name, std::string_view line);
    // Removing a file that is not there succeeds.
    Status remove(std::string_view name);

    // $XDG_DATA_HOME/groundbreak when that is an absolute path, else ~/.local/share/groundbreak.
    static std::filesystem::path defaultDataDir();

private:
    Status writeAtomic_(std::string_view name, const void* data, std::size_t size);
    std::filesystem::path dir_;
};

}  // namespace plat
