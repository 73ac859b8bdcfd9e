/*
 * Checks that `ReadFile` returns a regular file of up to the given size and reports anything else
 * with an error that names the path and the problem, and that `SizeText` picks a unit that divides
 * the size evenly.
 */
#include "base/files.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/errors.h"
#include "base/temporary_folder.h"

namespace Base {
namespace {

namespace fs = std::filesystem;

// A success gets a text of its own, so a file that should be refused and isn't shows up as a
// mismatch.
std::string ErrorOf(const fs::path& path, std::size_t maxSize) {
    try {
        ReadFile(path, maxSize);
        return "no error";
    } catch (const Error& error) {
        return error.what();
    }
}

TEST(FilesTest, ReadsOnlyARegularFileWithinItsLimitAndNeverWaits) {
    const TemporaryFolder folder;
    folder.Write("full", std::string(100, 'a'));
    // Nobody writes to this pipe, so an ordinary blocking open for reading would hang the test.
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zeros");
    fs::create_symlink(folder / "full", folder / "link");
    fs::create_directory(folder / "folder");
    // Sparse: a gigabyte that takes no room on the disk.
    folder.Write("huge", "");
    fs::resize_file(folder / "huge", std::uintmax_t{1} << 30);

    EXPECT_EQ(ReadFile(folder / "full", 100), std::string(100, 'a'));
    EXPECT_EQ(ReadFile(folder / "link", 100), std::string(100, 'a')) << "a link to a regular file is one";
    const std::pair<std::string, std::string> refused[] = {
        {"full", "larger than 99 bytes"}, {"huge", "larger than 1 MiB"},    {"fifo", "not a regular file"},
        {"zeros", "not a regular file"},  {"folder", "not a regular file"}, {"absent", "No such file or directory"},
    };
    for (const auto& [name, problem] : refused) {
        // "full" holds 100 bytes, so 99 is one too few; the others get 1 MiB.
        EXPECT_EQ(ErrorOf(folder / name, name == "full" ? 99 : 1 << 20), (folder / name).string() + ": " + problem);
    }
}

TEST(FilesTest, SizesAreNamedInTheirLargestWholeUnit) {
    EXPECT_EQ(SizeText(4 << 20), "4 MiB");
    EXPECT_EQ(SizeText(64 << 10), "64 KiB");
    EXPECT_EQ(SizeText((1 << 20) + 1), "1048577 bytes");
}

}  // namespace
}  // namespace Base
