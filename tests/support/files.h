// The files that tests work with. Paths are Windows paths; a failure is thrown as std::runtime_error.
#pragma once

#include <string>
#include <string_view>

namespace orbelis::test {

/// A file of build/dist/, such as L"VELDRX_A.dll".
std::wstring DistPath(std::wstring_view name);

/// A file of the checkout, such as L"tests/fixtures/page.xml".
std::wstring SourcePath(std::wstring_view name);

std::string ReadFileText(const std::wstring& path);
void WriteFileText(const std::wstring& path, std::string_view content);

/// A new, empty folder, which goes with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::wstring& Path() const { return path_; }
    std::wstring operator/(std::wstring_view name) const;

private:
    std::wstring path_;
};

/// A name that no other call gives, in this or any other test program that is running.
std::wstring UniqueName(std::wstring_view stem);

}  // namespace orbelis::test
