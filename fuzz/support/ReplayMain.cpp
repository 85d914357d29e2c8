// Without the fuzzer, a fuzz program reads its seeds and what earlier runs found, as an ordinary test.
//
//   fuzz-NAME [FILE|FOLDER...]        reads the seeds that it makes itself, then each file given
//   fuzz-NAME --write-seeds FOLDER    writes the seeds that it makes itself, as a corpus for the fuzzer

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/FuzzInput.h"

namespace fs = std::filesystem;

namespace {

void Read(const engine::Bytes& bytes) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

engine::Bytes Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == "--write-seeds") {
        fs::create_directories(arguments[1]);
        const std::vector<engine::Bytes> seeds = fuzz::MadeSeeds();
        for (size_t i = 0; i < seeds.size(); ++i)
            std::ofstream(fs::path(arguments[1]) / ("made-" + std::to_string(i)), std::ios::binary) << seeds[i];
        std::printf("%zu seeds written\n", seeds.size());
        return 0;
    }

    size_t count = 0;
    for (const engine::Bytes& seed : fuzz::MadeSeeds()) Read(seed), ++count;
    for (const std::string& argument : arguments) {
        std::vector<fs::path> files;
        if (fs::is_directory(argument)) {
            for (const auto& entry : fs::recursive_directory_iterator(argument))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else if (fs::is_regular_file(argument)) {
            files.push_back(argument);
        } else {
            std::fprintf(stderr, "There is no %s\n", argument.c_str());
            return 2;
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) Read(Contents(file)), ++count;
    }
    std::printf("%zu inputs read\n", count);
    return 0;
}
