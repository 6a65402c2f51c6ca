// The settings text in memory: named sections of "key=value" lines, as in a settings file or a favourite setting.
//
// Every line that was read is kept, comments and blank lines too, so a text that is changed and written again keeps
// its shape. Only CR LF ends a line. Names are compared exactly, and of two equal ones only the first is ever found.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orbelis {

class SettingsTextStore {
public:
    /// Nothing for a text that is empty.
    static std::optional<SettingsTextStore> ParseSettingsText(std::wstring_view text);
    std::wstring BuildSettingsText() const;

    /// The file is UTF-8; it is written with a byte-order mark. A failure leaves its cause in the last error: for an
    /// empty path, ERROR_INVALID_PARAMETER.
    static std::optional<SettingsTextStore> ReadSettingsTextFile(const std::wstring& path);
    [[nodiscard]] bool WriteSettingsTextFile(const std::wstring& path) const;

    bool HasSection(std::wstring_view section) const { return sectionOf_.contains(section); }

    /// A key without a value counts as missing.
    std::optional<std::wstring_view> GetSettingsValue(std::wstring_view section, std::wstring_view key) const;
    /// Without its quotes and escapes.
    std::optional<std::wstring> GetSettingsString(std::wstring_view section, std::wstring_view key) const;
    /// The number that the value begins with, or 0. Only its first 63 characters are read.
    std::optional<int> GetSettingsInt(std::wstring_view section, std::wstring_view key) const;

    /// Replaces the key's line or appends one, to a new section if need be. False when an argument is empty.
    bool SetSettingsValue(std::wstring_view section, std::wstring_view key, std::wstring_view value);
    bool SetSettingsString(std::wstring_view section, std::wstring_view key, std::wstring_view text);
    bool SetSettingsInt(std::wstring_view section, std::wstring_view key, int number);

private:
    struct NameHash : std::hash<std::wstring_view> {
        using is_transparent = void;
    };
    using Index = std::unordered_map<std::wstring, size_t, NameHash, std::equal_to<>>;

    /// Its index holds views of the keys in its lines, which stay where they are as lines are added: a text of many
    /// keys then needs no second copy of each.
    class Section {
    public:
        explicit Section(std::wstring_view name) : name(name) {}
        Section(const Section& other) : name(other.name), lines(other.lines) { IndexLines(); }
        Section(Section&&) = default;
        Section& operator=(const Section& other) { return *this = Section(other); }
        Section& operator=(Section&&) = default;

        void Reserve(size_t lineCount);
        void AppendLine(std::wstring_view line);
        /// False when no line has the key.
        bool ReplaceLine(std::wstring_view key, std::wstring_view text);
        const std::wstring* FindLine(std::wstring_view key) const;

        std::wstring name;  // empty for the lines before the first header
        std::deque<std::wstring> lines;

    private:
        void IndexLines();
        void IndexLine(size_t line);

        std::unordered_map<std::wstring_view, size_t> lineOf_;
    };

    Section& AppendSection(std::wstring_view name);
    Section* FindSection(std::wstring_view name);
    const Section* FindSection(std::wstring_view name) const;

    std::vector<Section> sections_;
    Index sectionOf_;
};

/// The lines of a text, which ends at its first NUL.
std::vector<std::wstring_view> SplitSettingsLines(std::wstring_view text);

/// Without the spaces and tabs at both ends; a lone CR or LF is no blank.
std::wstring_view TrimBlanks(std::wstring_view text);

/// The name between the brackets, as it stands; nothing for a line that is no header.
std::optional<std::wstring_view> ParseSectionHeader(std::wstring_view line);

bool IsCommentLine(std::wstring_view line);

}  // namespace orbelis
