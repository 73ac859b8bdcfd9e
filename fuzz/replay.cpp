// Stands in for libFuzzer in ordinary builds: feeds a fuzz target every file of its corpus, once.

#include <cstdint>
#include <filesystem>
#include <vector>

#include <fmt/core.h>

#include "base/files.h"

/// Far more than libFuzzer makes, which is 4 KiB unless told otherwise.
constexpr std::size_t kMaxInputSize = 1 << 20;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            const std::string content = Base::ReadFile(entry.path(), kMaxInputSize);
            // An allocation of the exact size, so that a sanitizer sees a read past the end.
            const std::vector<std::uint8_t> input(content.begin(), content.end());
            LLVMFuzzerTestOneInput(input.data(), input.size());
            ++replayed;
        }
    }
    fmt::print("replayed {} inputs\n", replayed);
    return replayed > 0 ? 0 : 1;
}
