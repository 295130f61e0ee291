/*
 * Gives a test a scratch folder tied to the life of an object: the constructor creates it under
 * the system's temporary folder and the destructor deletes it. File turns a bare name into a path
 * inside it, and the static Write and Read move whole byte arrays through such paths. Entries lets
 * a test see what was left behind.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace t7 {

// A fresh empty folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        // Two random numbers in the name keep tests running at the same time apart.
        m_path = std::filesystem::temp_directory_path() /
                 ("t7map-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        // The overload taking an error code does not report failures by throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return (m_path / name).string(); }

    // Names of everything in the folder.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.insert(entry.path().filename().string());
        return names;
    }

    static void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // The whole file, or nothing when it cannot be read.
    static std::vector<uint8_t> Read(const std::string& path) {
        // Opening at the end makes tellg return the file size.
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        if (!in)
            return {};
        std::vector<uint8_t> bytes(size_t(in.tellg()));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
        return bytes;
    }

private:
    std::filesystem::path m_path;
};

} // namespace t7
