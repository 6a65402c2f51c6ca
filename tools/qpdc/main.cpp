// qpdc SOURCE_FOLDER OUTPUT_FOLDER [HEADER]: the compiler of the driver's data files, and of the header that names the
// numbered texts for the driver's code.

#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/qpdc/family.h"

namespace {

namespace fs = std::filesystem;

void ReplaceFile(const fs::path& path, std::string_view contents) {
    const fs::path draft = path.string() + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << contents;
    file.close();
    if (!file) throw std::runtime_error(draft.string() + ": cannot be written");
    fs::rename(draft, path);
}

// A header that stays as it was leaves the code that includes it compiled.
void UpdateFile(const fs::path& path, const std::string& contents) {
    std::ostringstream old;
    old << std::ifstream(path, std::ios::binary).rdbuf();
    if (old.str() == contents) return;
    fs::create_directories(path.parent_path());
    ReplaceFile(path, contents);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: qpdc SOURCE_FOLDER OUTPUT_FOLDER [HEADER]\n";
        return 2;
    }
    try {
        const auto family = orbelis::qpdc::CompileFamily(argv[1]);
        const fs::path output = argv[2];
        fs::create_directories(output);
        for (const auto& [name, contents] : family.dataFiles) ReplaceFile(output / name, orbelis::AsChars(contents));
        if (argc == 4) UpdateFile(argv[3], family.textIds);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
