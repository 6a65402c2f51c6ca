#include "dproc/mfp/uni/settings/ini_file.h"

#include "base/encoding.h"
#include "base/file.h"
#include "base/owner.h"
#include "base/text.h"
#include "common/settings/settings_text.h"

namespace orbelis::ui {
namespace {

constexpr size_t kMaxFileSize = 1 << 20;

std::wstring_view WithoutQuotes(std::wstring_view value) {
    const bool quoted = value.size() >= 2 && value.front() == L'"' && value.back() == L'"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

IniSection::IniSection(const std::wstring& path, std::wstring name) : path_(path), name_(std::move(name)) {}

std::vector<std::wstring> IniSection::Keys() const {
    // A list that was cut ends two characters before the buffer does.
    std::wstring names;
    DWORD length = 0;
    do {
        names.resize(std::max<size_t>(MAX_PATH, 2 * names.size()));
        length = GetPrivateProfileStringW(name_.c_str(), nullptr, L"", names.data(), names.size(), path_.c_str());
    } while (length + 2 >= names.size() && names.size() < kMaxFileSize);

    std::vector<std::wstring> keys;
    for (const std::wstring_view key : Split(std::wstring_view(names).substr(0, length), L'\0')) {
        if (!key.empty()) keys.emplace_back(key);
    }
    return keys;
}

std::wstring IniSection::Value(const std::wstring& key) const {
    wchar_t value[MAX_PATH];
    const ScopeExit wipe([&] { SecureZeroMemory(value, sizeof value); });
    return {value, GetPrivateProfileStringW(name_.c_str(), key.c_str(), L"", value, std::size(value), path_.c_str())};
}

std::optional<std::wstring> GetIniValue(const std::wstring& path, UINT codePage, std::wstring_view section,
                                        std::wstring_view key) {
    const std::wstring text = FromCodePage(AsChars(ReadWholeFile(path, kMaxFileSize).value_or(Bytes())), codePage);
    bool inSection = false;
    for (const std::wstring_view line : SplitSettingsLines(text)) {
        const auto header = ParseSectionHeader(line);
        if (!inSection) {
            inSection = header && EqualsNoCase(*header, section);
            continue;
        }
        const size_t equals = line.find(L'=');
        if (header || IsCommentLine(line) || equals == line.npos) break;
        if (EqualsNoCase(TrimBlanks(line.substr(0, equals)), key))
            return std::wstring(WithoutQuotes(TrimBlanks(line.substr(equals + 1))));
    }
    return std::nullopt;
}

}  // namespace orbelis::ui
