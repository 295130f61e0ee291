// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz entry point once on each saved input, without fuzzing: the regression test that
// replays the seeds and the crash inputs of a target.
//
//   replay_<target> PATH...
//
// Each PATH is an input file or a folder whose files (but not hidden ones, such as .gitkeep) are
// inputs, taken in name order. An input fails when the entry point aborts or crashes, a sanitizer
// reports an error, or it returns anything but 0 or -1. Exit status: 0 when every input passed,
// 1 when one failed, a PATH could not be read or there was no input at all, 2 on a usage error.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

bool IsHidden(const fs::path& path) {
    const std::string name = path.filename().string();
    return !name.empty() && name[0] == '.';
}

// Appends path, or the files of the folder path in name order, to inputs; false with a message
// when path is neither a file nor a readable folder.
bool Collect(const fs::path& path, std::vector<fs::path>& inputs) {
    std::error_code error;
    if (fs::is_regular_file(path, error)) {
        inputs.push_back(path);
        return true;
    }
    if (!fs::is_directory(path, error)) {
        std::fprintf(stderr, "replay: %s: no such file or folder\n", path.string().c_str());
        return false;
    }
    std::vector<fs::path> found;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && !IsHidden(it->path()))
            found.push_back(it->path());
    }
    if (error) {
        std::fprintf(stderr, "replay: %s: %s\n", path.string().c_str(), error.message().c_str());
        return false;
    }
    std::sort(found.begin(), found.end());
    inputs.insert(inputs.end(), found.begin(), found.end());
    return true;
}

// The whole file, or false when it cannot be read.
bool ReadFile(const fs::path& path, std::vector<uint8_t>& bytes) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    if (error || !in)
        return false;
    bytes.resize(size_t(size));
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    return size_t(in.gcount()) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE-OR-FOLDER...\n", argc > 0 ? argv[0] : "replay");
        return 2;
    }
    std::vector<fs::path> inputs;
    bool readable = true;
    for (int i = 1; i < argc; ++i)
        readable = Collect(argv[i], inputs) && readable;
    if (!readable)
        return 1;
    if (inputs.empty()) {
        std::fprintf(stderr, "replay: nothing to replay\n");
        return 1;
    }

    std::vector<uint8_t> bytes;
    for (const fs::path& input : inputs) {
        if (!ReadFile(input, bytes)) {
            std::fprintf(stderr, "replay: %s: cannot be read\n", input.string().c_str());
            return 1;
        }
        // Named before it runs, so that the last name shown is the input that crashed.
        std::fprintf(stderr, "replaying %s (%zu bytes)\n", input.string().c_str(), bytes.size());
        // A buffer of exactly the input's size, so that AddressSanitizer catches a read past
        // its end as it would under the fuzzer.
        const auto data = std::make_unique<uint8_t[]>(bytes.size());
        if (!bytes.empty())
            std::memcpy(data.get(), bytes.data(), bytes.size());
        const int result = LLVMFuzzerTestOneInput(data.get(), bytes.size());
        if (result != 0 && result != -1) {
            std::fprintf(stderr, "replay: %s: the entry point returned %d\n",
                         input.string().c_str(), result);
            return 1;
        }
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    return 0;
}
