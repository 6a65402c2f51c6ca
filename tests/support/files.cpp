#include "tests/support/files.h"

#include <atomic>
#include <filesystem>
#include <stdexcept>

#include "base/encoding.h"
#include "base/file.h"
#include "base/format.h"
#include "platform/module.h"

namespace orbelis::test {
namespace {

// Test programs lie in build/bin/.
std::wstring BuildDirectory() {
    return std::wstring(DirectoryOf(DirectoryOf(ModulePath(nullptr))));
}

}  // namespace

std::wstring DistPath(std::wstring_view name) {
    return JoinPath(JoinPath(BuildDirectory(), L"dist"), name);
}

std::wstring SourcePath(std::wstring_view name) {
    return JoinPath(DirectoryOf(BuildDirectory()), name);
}

std::string ReadFileText(const std::wstring& path) {
    const auto content = ReadWholeFile(path, MAXLONG);
    if (!content) throw std::runtime_error("cannot read " + ToUtf8(path));
    return std::string(AsChars(*content));
}

void WriteFileText(const std::wstring& path, std::string_view content) {
    if (!ReplaceWholeFile(path, BytesOfText(content))) throw std::runtime_error("cannot write " + ToUtf8(path));
}

TemporaryFolder::TemporaryFolder() : path_(JoinPath(JoinPath(BuildDirectory(), L"tmp"), UniqueName(L"test"))) {
    std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::wstring TemporaryFolder::operator/(std::wstring_view name) const {
    return JoinPath(path_, name);
}

std::wstring UniqueName(std::wstring_view stem) {
    static std::atomic<int> count = 0;
    // The time keeps clear of what a crashed program with the same id left behind.
    return Format(L"%s-%x-%x-%d", stem, GetCurrentProcessId(), GetTickCount(), ++count);
}

}  // namespace orbelis::test
