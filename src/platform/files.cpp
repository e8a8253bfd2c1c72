// The program's folder and whole-file reads.
#include "files.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform {

// Finds the program's folder through Linux's /proc and reads whole files; failures come back as an
// empty string.
std::string appDir() {
    std::error_code ec;
    const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) return {};
    std::string dir = exe.parent_path().string();
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string bytes;
    std::array<char, 1024> block;
    // The last read usually fails for being short, yet gcount() still counts its bytes: 2500 bytes
    // arrive as 1024, 1024 and 452.
    while (in.read(block.data(), block.size()) || in.gcount() > 0) {
        bytes.append(block.data(), static_cast<std::size_t>(in.gcount()));
        if (in.eof()) break;
    }
    if (in.bad()) return {};
    return bytes;
}

}  // namespace platform
