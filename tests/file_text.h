#pragma once
// A file's whole content as the tests read it back (empty when it cannot be opened).
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
