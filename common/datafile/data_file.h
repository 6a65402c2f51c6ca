// The one reader of the driver data files. Opening reads the file whole, selects one model's data
// and indexes its sections; nothing touches the disk afterwards and nothing changes, so a reader may
// be shared between threads. A file that cannot be read whole at once stays open instead, and each read
// fetches what it asks for from the disk; what it fetched lives as long as the reader. Every read is
// bounds-checked: a damaged file gives empty answers.
// sections.h reads whole sections; prefer it to the offset-level calls here.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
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

    /// The same, reading an open file of `size` bytes piece by piece, as each read asks. The reader keeps a handle
    /// of its own.
    static std::optional<DataFileReader> FromFile(HANDLE file, std::uint64_t size, std::wstring_view modelName,
                                                  SectionFormat format = SectionFormat::Device);

    /// Read whole at the first call, when the file is read piece by piece.
    [[nodiscard]] ByteView ModelData() const;
    [[nodiscard]] std::size_t ModelSize() const { return modelSize_; }

    /// The first section of that name, whatever its case; null when there is none.
    [[nodiscard]] const DataFileSection* FindDataSection(std::string_view name) const;

    /// Up to `size` bytes: fewer when the file ends first, none that start outside the model's data. A read may run
    /// on past the model's end.
    [[nodiscard]] ByteView ReadDataFileAt(qpd::Offset offset, std::size_t size) const;

    /// A reader over what ReadDataFileAt gives.
    [[nodiscard]] ByteReader ReaderAt(qpd::Offset offset, std::size_t size) const;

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
        if (first == 0 || count > SIZE_MAX / sizeof(Record)) return {};
        return ReaderAt(first, std::size_t{count} * sizeof(Record))
            .NextArray<Record>(count)
            .value_or(std::vector<Record>());
    }

    /// Whether the model's data is large enough for that many records, wherever they lie.
    template <PlainRecord Record>
    [[nodiscard]] bool CanHold(std::uint32_t count) const {
        return count <= ModelSize() / sizeof(Record);
    }

    /// Empty for offset 0, for a string that cannot be read and for one of over 290 characters.
    [[nodiscard]] std::string ReadDataStringA(qpd::Offset offset) const;
    [[nodiscard]] std::wstring ReadDataStringW(qpd::Offset offset) const;

private:
    /// What a file read piece by piece has given so far.
    struct FileReads;
    /// A read of more bytes is refused when it must come from the disk: no record or list is that large, and a
    /// damaged count must not make the reader fetch the rest of a large file.
    static constexpr std::size_t kMaxPieceRead = 16 << 20;

    DataFileReader(Bytes image, std::size_t modelOffset, std::size_t modelSize);
    DataFileReader(std::shared_ptr<FileReads> file, std::size_t modelOffset, std::size_t modelSize);

    DataFileReader Indexed(SectionFormat format) &&;

    template <class Header, class Descriptor>
    void IndexSections();

    /// The bytes from `offset` in the model's data to the end of the file.
    [[nodiscard]] std::uint64_t Reach(qpd::Offset offset) const;

    Bytes image_;
    std::shared_ptr<FileReads> file_;  // or null, when the image holds the file
    std::uint64_t fileSize_;
    std::size_t modelOffset_;
    std::size_t modelSize_;
    std::map<std::string, DataFileSection, LessNoCase> sections_;
};

/// Nothing when the file cannot be read or its frame is damaged.
std::optional<DataFileReader> OpenDataFile(const std::wstring& path, std::wstring_view modelName,
                                           SectionFormat format = SectionFormat::Device);

}  // namespace orbelis
