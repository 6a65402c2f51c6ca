// qpdc SOURCE_FOLDER OUTPUT_FOLDER: the compiler of the driver's data files.

#include <fstream>
#include <iostream>

#include "tools/qpdc/family.h"

namespace {

namespace fs = std::filesystem;

void ReplaceFile(const fs::path& path, const orbelis::Bytes& contents) {
    const fs::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << orbelis::AsChars(contents);
    file.close();
    if (!file) throw std::runtime_error(draft.string() + ": cannot be written");
    fs::rename(draft, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: qpdc SOURCE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const auto files = orbelis::qpdc::CompileFamily(argv[1]);
        const fs::path output = argv[2];
        fs::create_directories(output);
        for (const auto& [name, contents] : files) ReplaceFile(output / name, contents);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
