// The INI files in which an administrator hands out personal and fixed settings. Names are compared without case.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace orbelis::ui {

/// One section, as the system's profile functions read it.
class IniSection {
public:
    IniSection(const std::wstring& path, std::wstring name);

    std::vector<std::wstring> Keys() const;
    /// At most 259 characters; empty for a missing key.
    std::wstring Value(const std::wstring& key) const;

private:
    std::wstring path_;
    std::wstring name_;
};

/// Reads the file in a code page of the caller's choice, which the profile functions cannot. Only CR LF ends a line,
/// and a comment or a line without "=" ends the section. Nothing for a missing file, section or key.
std::optional<std::wstring> GetIniValue(const std::wstring& path, UINT codePage, std::wstring_view section,
                                        std::wstring_view key);

}  // namespace orbelis::ui
