#include "common/settings/settings_text.h"

#include "base/encoding.h"
#include "base/file.h"
#include "base/format.h"
#include "base/text.h"

namespace orbelis {
namespace {

constexpr std::wstring_view kLineEnd = L"\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kMaxSectionNameLength = 255;
constexpr size_t kMaxPartLength = 1023;
// A number is read from the first characters of its value alone; what follows them never counts, however long it is.
constexpr size_t kMaxIntValueLength = 63;
// Twice what full lists can come to.
constexpr size_t kMaxFileSize = 8 << 20;

// A character, and what stands for it after a backslash.
constexpr std::wstring_view kEscaped = L"\n\r\"'\\";
constexpr std::wstring_view kEscapes = L"nr\"'\\";

struct KeyAndValue {
    std::wstring_view key;
    std::wstring_view value;
};

KeyAndValue SplitKeyValueLine(std::wstring_view line) {
    if (IsCommentLine(line)) return {};
    const size_t equals = line.find(L'=');
    if (equals == line.npos) return {line.substr(0, kMaxPartLength)};
    return {TrimBlanks(line.substr(0, equals)).substr(0, kMaxPartLength),
            TrimBlanks(line.substr(equals + 1)).substr(0, kMaxPartLength)};
}

std::wstring Quote(std::wstring_view text) {
    std::wstring quoted = L"\"";
    for (const wchar_t character : text) {
        const size_t escape = kEscaped.find(character);
        if (escape != kEscaped.npos) quoted += L'\\';
        quoted += escape != kEscaped.npos ? kEscapes[escape] : character;
    }
    return quoted += L'"';
}

std::wstring Unquote(std::wstring_view value) {
    if (value.starts_with(L'"')) {
        value.remove_prefix(1);
        if (value.ends_with(L'"')) value.remove_suffix(1);
    }
    std::wstring text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != L'\\') {
            text += value[i];
        } else if (++i < value.size() && kEscapes.find(value[i]) != kEscapes.npos) {
            text += kEscaped[kEscapes.find(value[i])];
        }
    }
    return text;
}

}  // namespace

std::optional<SettingsTextStore> SettingsTextStore::ParseSettingsText(std::wstring_view text) {
    SettingsTextStore store;
    const std::vector<std::wstring_view> lines = SplitSettingsLines(text);
    for (size_t line = 0; line < lines.size();) {
        // Only lines before the first header stand in a section without a name.
        const auto name = ParseSectionHeader(lines[line]);
        Section& section = store.AppendSection(name ? name->substr(0, kMaxSectionNameLength) : std::wstring_view{});
        const size_t first = name ? line + 1 : line;
        size_t end = first;
        while (end < lines.size() && !ParseSectionHeader(lines[end])) ++end;
        section.Reserve(end - first);
        for (line = first; line < end; ++line) section.AppendLine(lines[line]);
    }
    if (!store.sections_.empty()) return store;
    SetLastError(ERROR_INVALID_PARAMETER);
    return std::nullopt;
}

std::wstring SettingsTextStore::BuildSettingsText() const {
    std::wstring text;
    bool afterKeyLine = false;
    for (const Section& section : sections_) {
        if (afterKeyLine) text += kLineEnd;
        if (!section.name.empty()) text.append(L"[").append(section.name).append(L"]").append(kLineEnd);
        for (const std::wstring& line : section.lines) text.append(line).append(kLineEnd);
        if (!section.lines.empty()) afterKeyLine = !SplitKeyValueLine(section.lines.back()).key.empty();
    }
    return text;
}

std::optional<SettingsTextStore> SettingsTextStore::ReadSettingsTextFile(const std::wstring& path) {
    if (path.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return std::nullopt;
    }
    const auto bytes = ReadWholeFile(path, kMaxFileSize);
    if (!bytes) return std::nullopt;
    std::string_view text = AsChars(*bytes);
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return ParseSettingsText(FromUtf8(text));
}

bool SettingsTextStore::WriteSettingsTextFile(const std::wstring& path) const {
    std::string content(kByteOrderMark);
    AppendUtf8(content, BuildSettingsText());
    return ReplaceWholeFile(path, BytesOfText(content));
}

std::optional<std::wstring_view> SettingsTextStore::GetSettingsValue(std::wstring_view section,
                                                                     std::wstring_view key) const {
    const Section* found = FindSection(section);
    const std::wstring* line = found ? found->FindLine(key) : nullptr;
    if (!line) return std::nullopt;
    const std::wstring_view value = SplitKeyValueLine(*line).value;
    return value.empty() ? std::nullopt : std::optional(value);
}

std::optional<std::wstring> SettingsTextStore::GetSettingsString(std::wstring_view section,
                                                                 std::wstring_view key) const {
    const auto value = GetSettingsValue(section, key);
    return value ? std::optional(Unquote(*value)) : std::nullopt;
}

std::optional<int> SettingsTextStore::GetSettingsInt(std::wstring_view section, std::wstring_view key) const {
    const auto value = GetSettingsValue(section, key);
    return value ? std::optional(LeadingInt(value->substr(0, kMaxIntValueLength))) : std::nullopt;
}

bool SettingsTextStore::SetSettingsValue(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
    if (section.empty() || key.empty() || value.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    Section* found = FindSection(section);
    Section& target = found ? *found : AppendSection(section);
    const std::wstring line = std::wstring(key).append(L"=").append(value);
    if (!target.ReplaceLine(key, line)) target.AppendLine(line);
    return true;
}

bool SettingsTextStore::SetSettingsString(std::wstring_view section, std::wstring_view key, std::wstring_view text) {
    return SetSettingsValue(section, key, Quote(text));
}

bool SettingsTextStore::SetSettingsInt(std::wstring_view section, std::wstring_view key, int number) {
    return SetSettingsValue(section, key, Format(L"%d", number));
}

SettingsTextStore::Section& SettingsTextStore::AppendSection(std::wstring_view name) {
    if (!name.empty()) sectionOf_.emplace(name, sections_.size());
    return sections_.emplace_back(name);
}

SettingsTextStore::Section* SettingsTextStore::FindSection(std::wstring_view name) {
    const auto position = sectionOf_.find(name);
    return position == sectionOf_.end() ? nullptr : &sections_[position->second];
}

const SettingsTextStore::Section* SettingsTextStore::FindSection(std::wstring_view name) const {
    return const_cast<SettingsTextStore*>(this)->FindSection(name);
}

void SettingsTextStore::Section::Reserve(size_t lineCount) {
    lineOf_.reserve(lineCount);
}

void SettingsTextStore::Section::AppendLine(std::wstring_view line) {
    lines.emplace_back(line);
    IndexLine(lines.size() - 1);
}

bool SettingsTextStore::Section::ReplaceLine(std::wstring_view key, std::wstring_view text) {
    const auto found = lineOf_.find(key);
    if (found == lineOf_.end()) return false;
    // The index views the key in the old text.
    const size_t line = found->second;
    lineOf_.erase(found);
    lines[line] = text;
    IndexLine(line);
    return true;
}

const std::wstring* SettingsTextStore::Section::FindLine(std::wstring_view key) const {
    const auto found = lineOf_.find(key);
    return found == lineOf_.end() ? nullptr : &lines[found->second];
}

void SettingsTextStore::Section::IndexLines() {
    lineOf_.clear();
    for (size_t line = 0; line < lines.size(); ++line) IndexLine(line);
}

void SettingsTextStore::Section::IndexLine(size_t line) {
    const std::wstring_view key = SplitKeyValueLine(lines[line]).key;
    if (!key.empty()) lineOf_.emplace(key, line);
}

std::vector<std::wstring_view> SplitSettingsLines(std::wstring_view text) {
    std::vector<std::wstring_view> lines;
    for (text = text.substr(0, text.find(L'\0')); !text.empty();) {
        lines.push_back(text.substr(0, text.find(kLineEnd)));
        text.remove_prefix(std::min(text.size(), lines.back().size() + kLineEnd.size()));
    }
    return lines;
}

std::wstring_view TrimBlanks(std::wstring_view text) {
    constexpr std::wstring_view kBlanks = L" \t";
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBlanks)));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::optional<std::wstring_view> ParseSectionHeader(std::wstring_view line) {
    line = TrimBlanks(line);
    const size_t end = line.starts_with(L'[') ? line.find(L']') : line.npos;
    return end != line.npos && end > 1 ? std::optional(line.substr(1, end - 1)) : std::nullopt;
}

bool IsCommentLine(std::wstring_view line) {
    return TrimBlanks(line).starts_with(L';');
}

}  // namespace orbelis
