// The one reader of the driver data files. Opening reads the file whole, selects one model's data
// and indexes its sections; nothing touches the disk afterwards and nothing changes, so a reader may
// be shared between threads. A file that cannot be read whole at once is read in pieces, and only
// from the selected model's start on. Every read is bounds-checked: a damaged file gives empty answers.
// sections.h reads whole sections; prefer it to the offset-level calls here.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"
#include "common/datafile/layout.h"

namespace orbelis {

inline constexpr wchar_t kDeviceDataFileName[] = L"VELDRW_D.QPD";
inline constexpr wchar_t kRuleFileName[] = L"VELDRW_C.QPD";
inline constexpr wchar_t kCommandFileName[] = L"VELDRW_M.QPD";
inline constexpr wchar_t kVersionFileName[] = L"VELDRW__.QPD";

/// Which section headers a file has. The rule file has none.
enum class SectionFormat { Device, Command, None };

/// A section's header and descriptor, alike for both formats.
struct DataFileSection {
    qpd::Offset firstItem = 0;
    std::uint32_t count = 0;  ///< As the file claims it.
    qpd::Offset defaultItem = 0;
    qpd::Offset table = 0;
    qpd::Offset body = 0;  ///< What follows the descriptor.
};

class DataFileReader {
public:
    /// Selects the data of `modelName` (a hardware ID), else the file's default block. Nothing when
    /// the frame is damaged.
    static std::optional<DataFileReader> FromImage(Bytes image, std::wstring_view modelName,
                                                   SectionFormat format = SectionFormat::Device);

    /// The same, reading an open file of `size` bytes piece by piece; it keeps only the model's data and what
    /// follows it. The handle is not kept.
    static std::optional<DataFileReader> FromFile(HANDLE file, std::uint64_t size, std::wstring_view modelName,
                                                  SectionFormat format = SectionFormat::Device);

    [[nodiscard]] ByteView ModelData() const;

    /// The first section of that name, whatever its case; null when there is none.
    [[nodiscard]] const DataFileSection* FindDataSection(std::string_view name) const;

    /// Up to `size` bytes: fewer when the file ends first, none that start outside the model's data. A read may run
    /// on past the model's end.
    [[nodiscard]] ByteView ReadDataFileAt(qpd::Offset offset, std::size_t size) const;

    /// A reader from `offset` in the model's data to the end of the file; empty from outside the model's data.
    [[nodiscard]] ByteReader ReaderAt(qpd::Offset offset) const;

    /// The record at `offset`, zero where the file ends inside it. Nothing for offset 0 ("none") and
    /// outside the model's data.
    template <PlainRecord Record>
    [[nodiscard]] std::optional<Record> Read(qpd::Offset offset) const {
        const auto bytes = ReadDataFileAt(offset, sizeof(Record));
        if (offset == 0 || bytes.empty()) return std::nullopt;
        Record record{};
        std::memcpy(&record, bytes.data(), bytes.size());
        return record;
    }

    /// `count` records that follow one another; none when the file cannot hold them.
    template <PlainRecord Record>
    [[nodiscard]] std::vector<Record> ReadArray(qpd::Offset first, std::uint32_t count) const {
        if (first == 0) return {};
        return ReaderAt(first).NextArray<Record>(count).value_or(std::vector<Record>());
    }

    /// Whether the model's data is large enough for that many records, wherever they lie.
    template <PlainRecord Record>
    [[nodiscard]] bool CanHold(std::uint32_t count) const {
        return count <= ModelData().size() / sizeof(Record);
    }

    /// Empty for offset 0, for a string that cannot be read and for one of over 290 characters.
    [[nodiscard]] std::string ReadDataStringA(qpd::Offset offset) const;
    [[nodiscard]] std::wstring ReadDataStringW(qpd::Offset offset) const;

private:
    DataFileReader(Bytes image, std::size_t modelOffset, std::size_t modelSize);

    DataFileReader Indexed(SectionFormat format) &&;

    template <class Header, class Descriptor>
    void IndexSections();

    [[nodiscard]] ByteView FromModel(qpd::Offset offset) const;

    Bytes image_;
    std::size_t modelOffset_;
    std::size_t modelSize_;
    std::map<std::string, DataFileSection, LessNoCase> sections_;
};

/// Nothing when the file cannot be read or its frame is damaged.
std::optional<DataFileReader> OpenDataFile(const std::wstring& path, std::wstring_view modelName,
                                           SectionFormat format = SectionFormat::Device);

}  // namespace orbelis
