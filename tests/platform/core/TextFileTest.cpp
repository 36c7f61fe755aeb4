/*
 * Reads files through readTextFile with a byte cap and a display name, and checks the text or the
 * exact error. The errors begin with the display name, not the real path, so the expected strings
 * stay the same whatever the temporary folder is called.
 */
#include "platform/core/TextFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "../../support/TempDir.h"

namespace {
using plat::readTextFile;

TEST(TextFile, ReadsARegularFileWithinTheCap) {
    TempDir dir;
    std::ofstream(dir.path / "a.txt", std::ios::binary) << "hello\n";
    // The cap equals the six bytes of "hello\n", so this also shows that the limit is inclusive.
    auto r = readTextFile(dir.path / "a.txt", 6, "a.txt");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r.value(), "hello\n");
}

TEST(TextFile, RefusesWhatIsNotASmallRegularFile) {
    TempDir dir;
    std::ofstream(dir.path / "big.txt", std::ios::binary) << std::string(2048, 'x');
    std::filesystem::create_directory(dir.path / "folder");
    ASSERT_EQ(::mkfifo((dir.path / "fifo").c_str(), 0600), 0);  // nobody writes: a blocking read would hang
    struct Case {
        std::filesystem::path path;
        const char* message;
    };
    const Case cases[] = {
        {dir.path / "big.txt", "x: is 2 KB, more than the 1 KB a file may have"},
        {dir.path / "folder", "x: is a folder, not a file"},
        {dir.path / "fifo", "x: is not a regular file"},
        {"/dev/zero", "x: is not a regular file"},  // reads forever
        {dir.path / "none", "x: no such file"},
    };
    for (const auto& c : cases) {
        // With a cap of 1024, the 2048-byte file is reported as 2 KB against 1 KB.
        auto r = readTextFile(c.path, 1024, "x");
        ASSERT_FALSE(r) << c.path;
        EXPECT_EQ(r.error(), c.message) << c.path;
    }
}

}  // namespace
