// Moves fields between records and a settings text, in either direction, so that one list of keys serves both.
//
// Writing writes every field, and a key that the text refuses fails. Reading leaves a field whose key is missing as it
// is, keeps the low bits of a number and cuts a wide text. An 8-bit text that does not fit fails; a failure is
// remembered and the other keys still run.
#pragma once

#include <windows.h>

#include "common/records/field_ref.h"
#include "common/settings/settings_text.h"

namespace orbelis {

class SectionMapper {
public:
    static SectionMapper Reader(const SettingsTextStore& store) { return {store, nullptr}; }
    static SectionMapper Writer(SettingsTextStore& store) { return {store, &store}; }

    bool Reading() const { return target_ == nullptr; }

    /// Names the section of the keys that follow. False when reading a text that lacks it.
    bool Enter(std::wstring_view section);

    template <class Record>
    void Map(std::wstring_view key, FieldRef<Record> field, Record& record) {
        MapField(key, {0, field.size, field.kind}, field.Bytes(record).front());
    }

    /// For a number or a character array.
    template <class Member>
    void Map(std::wstring_view key, Member& member) {
        Map(key, FieldRef<Member>::template Of<Member>(0), member);
    }

    /// Writes `count`, or reads one and cuts it to `capacity`. Nothing when it is missing; a negative one fails too.
    std::optional<size_t> MapCount(std::wstring_view key, size_t count, size_t capacity);

    /// For a text of any length, which may be absent in either direction.
    void MapText(std::wstring_view key, std::optional<std::wstring>& text);

    void Fail(DWORD error) { error_ = error; }

    /// After a failure, sets the thread's last error to the latest one.
    bool Succeeded() const;

private:
    SectionMapper(const SettingsTextStore& store, SettingsTextStore* target) : store_(store), target_(target) {}

    void MapField(std::wstring_view key, FieldRef<uint8_t> field, uint8_t& start);
    void ReadField(std::wstring_view key, FieldRef<uint8_t> field, uint8_t& start);
    // A key that the text refuses, such as one without a name, leaves the file short of a field.
    void Written(bool written);

    const SettingsTextStore& store_;
    SettingsTextStore* target_;
    std::wstring section_;
    DWORD error_ = ERROR_SUCCESS;
};

}  // namespace orbelis
