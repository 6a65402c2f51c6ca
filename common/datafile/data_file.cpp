#include "common/datafile/data_file.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/file.h"
#include "base/guard.h"
#include "base/owner.h"

namespace orbelis {
namespace {

struct Extent {
    std::size_t offset;
    std::size_t size;
};

// Reads that go to the disk each time: for a file whose image cannot be had whole. It answers as ByteReader does.
class FileSource {
public:
    FileSource(HANDLE file, std::uint64_t size) : file_(file), size_(size) {}

    std::size_t Size() const { return static_cast<std::size_t>(size_); }

    std::optional<Bytes> BytesAt(std::uint64_t offset, std::uint64_t count) const {
        if (offset > size_ || count > size_ - offset) return std::nullopt;
        Bytes bytes(static_cast<std::size_t>(count));
        LARGE_INTEGER position{.QuadPart = static_cast<LONGLONG>(offset)};
        if (!SetFilePointerEx(file_, position, nullptr, FILE_BEGIN)) return std::nullopt;
        for (std::size_t done = 0; done < bytes.size();) {
            DWORD read = 0;
            const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
            if (!ReadFile(file_, bytes.data() + done, wanted, &read, nullptr) || read == 0) return std::nullopt;
            done += read;
        }
        return bytes;
    }

    template <PlainRecord Record>
    std::optional<Record> At(std::uint64_t offset) const {
        return RecordOfBytes<Record>(BytesAt(offset, sizeof(Record)));
    }

private:
    HANDLE file_;
    std::uint64_t size_;
};

template <class Source>
bool HasWholeFileMark(const Source& file) {
    using Mark = std::array<char, sizeof qpd::kWholeFileMark>;
    return file.template At<Mark>(qpd::kWholeFileMarkOffset) == std::to_array(qpd::kWholeFileMark);
}

bool NamesModel(const qpd::ModelRecord& record, std::wstring_view modelName) {
    const std::wstring hardwareId(std::begin(record.hardwareId), std::ranges::find(record.hardwareId, u'\0'));
    return EqualsNoCase(hardwareId, modelName);
}

template <class Source>
Extent ModelExtent(const Source& file, std::size_t blockOffset, qpd::BlockHead head) {
    const std::size_t size = std::min<std::size_t>(head.length, file.Size() - blockOffset);
    const std::size_t wrapper = head.tag == qpd::kWrapperTag ? std::min(sizeof head, size) : 0;
    return {blockOffset + wrapper, size - wrapper};
}

template <class Source>
std::optional<Extent> SelectFromDirectory(const Source& file, Extent defaultBlock, std::wstring_view modelName) {
    std::uint64_t position = defaultBlock.size;
    if (file.template At<std::uint32_t>(position) != qpd::kModelRecordMark) return std::nullopt;
    while (!modelName.empty() && position < file.Size()) {
        const auto record = file.template At<qpd::ModelRecord>(position);
        if (!record) return std::nullopt;
        if (record->blockOffset >= file.Size()) break;
        const auto head = file.template At<qpd::BlockHead>(record->blockOffset);
        if (!head) return std::nullopt;
        if (NamesModel(*record, modelName)) return ModelExtent(file, record->blockOffset, *head);

        const std::uint64_t next = std::uint64_t{record->blockOffset} + head->length;
        if (next <= position) return std::nullopt;
        position = next;
    }
    return defaultBlock;
}

template <class Source>
std::optional<Extent> SelectModelData(const Source& file, std::wstring_view modelName) {
    if (HasWholeFileMark(file)) return Extent{0, file.Size()};
    const auto head = file.template At<qpd::BlockHead>(0);
    if (!head) return std::nullopt;
    const Extent firstBlock{0, head->length};
    if (firstBlock.size == file.Size() || firstBlock.size == file.Size() - qpd::kTrailerSize) {
        return firstBlock;
    }
    return SelectFromDirectory(file, firstBlock, modelName);
}

DataFileSection Describe(const qpd::SectionHeader& header, qpd::SectionDescriptor descriptor) {
    return {.firstItem = header.firstItem,
            .count = descriptor.count,
            .defaultItem = descriptor.defaultItem,
            .table = descriptor.table};
}

DataFileSection Describe(const qpd::CommandSectionHeader&, qpd::CommandDescriptor descriptor) {
    return {.count = descriptor.count, .table = descriptor.table};
}

}  // namespace

DataFileReader::DataFileReader(Bytes image, std::size_t modelOffset, std::size_t modelSize)
    : image_(std::move(image)), modelOffset_(modelOffset), modelSize_(modelSize) {}

template <class Header, class Descriptor>
void DataFileReader::IndexSections() {
    const std::uint32_t end = ReaderAt(0).At<qpd::BlockHead>(0).value_or(qpd::BlockHead{}).length;
    qpd::Offset offset = qpd::kFirstSection;
    // No more steps than headers fit, in case the chain loops.
    for (std::size_t steps = ReaderAt(0).Size() / sizeof(Header) + 1; steps > 0; --steps) {
        const auto header = ReaderAt(offset).At<Header>(0);
        if (offset == 0 || offset >= end || !header) return;
        const qpd::Offset descriptor = offset + sizeof(Header);
        DataFileSection section = Describe(*header, Read<Descriptor>(descriptor).value_or(Descriptor{}));
        section.body = descriptor + sizeof(Descriptor);
        sections_.try_emplace(std::string(TextOf(header->name)), section);
        offset = header->next;
    }
}

std::optional<DataFileReader> DataFileReader::FromImage(Bytes image, std::wstring_view modelName,
                                                        SectionFormat format) {
    const auto model = SelectModelData(ByteReader(image), modelName);
    if (!model) return std::nullopt;
    return DataFileReader(std::move(image), model->offset, model->size).Indexed(format);
}

DataFileReader DataFileReader::Indexed(SectionFormat format) && {
    if (format == SectionFormat::Device) {
        IndexSections<qpd::SectionHeader, qpd::SectionDescriptor>();
    } else if (format == SectionFormat::Command) {
        IndexSections<qpd::CommandSectionHeader, qpd::CommandDescriptor>();
    }
    return std::move(*this);
}

// Without room for the whole file, or when it cannot be read at once, the model is chosen by reading the file piece by
// piece; then what lies from the model's start to the file's end is all that any read can reach.
std::optional<DataFileReader> DataFileReader::FromFile(HANDLE file, std::uint64_t size, std::wstring_view modelName,
                                                       SectionFormat format) {
    const FileSource source(file, size);
    const auto model = SelectModelData(source, modelName);
    if (!model) return std::nullopt;
    auto rest = Guard(std::optional<Bytes>(), [&] { return source.BytesAt(model->offset, size - model->offset); });
    if (!rest) return std::nullopt;
    return DataFileReader(std::move(*rest), 0, model->size).Indexed(format);
}

ByteView DataFileReader::ModelData() const {
    return ByteView(image_).subspan(modelOffset_, modelSize_);
}

const DataFileSection* DataFileReader::FindDataSection(std::string_view name) const {
    const auto found = sections_.find(name);
    return found == sections_.end() ? nullptr : &found->second;
}

// A read starts inside the model's data, and may run on to the end of the file.
ByteView DataFileReader::FromModel(qpd::Offset offset) const {
    return offset < modelSize_ ? ByteView(image_).subspan(modelOffset_ + offset) : ByteView();
}

ByteView DataFileReader::ReadDataFileAt(qpd::Offset offset, std::size_t size) const {
    const ByteView rest = FromModel(offset);
    return rest.first(std::min(size, rest.size()));
}

ByteReader DataFileReader::ReaderAt(qpd::Offset offset) const {
    return ByteReader(FromModel(offset));
}

std::string DataFileReader::ReadDataStringA(qpd::Offset offset) const {
    if (offset == 0) return {};
    const std::string_view room = AsChars(ReadDataFileAt(offset, qpd::kMaxStringLength + 1));
    const std::size_t length = room.find('\0');
    return length == room.npos ? std::string() : std::string(room.substr(0, length));
}

std::wstring DataFileReader::ReadDataStringW(qpd::Offset offset) const {
    if (offset == 0) return {};
    // The end of the data counts as a terminator.
    const ByteReader room(ReadDataFileAt(offset, (qpd::kMaxStringLength + 1) * sizeof(wchar_t)));
    std::wstring text = room.TextAt<wchar_t>(0, room.Size() / sizeof(wchar_t)).value_or(L"");
    if (text.size() > qpd::kMaxStringLength) text.clear();
    return text;
}

std::optional<DataFileReader> OpenDataFile(const std::wstring& path, std::wstring_view modelName,
                                           SectionFormat format) {
    const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.Get(), &size)) return std::nullopt;
    // A file larger than any we ship is not held whole.
    const FileSource source(file.Get(), size.QuadPart);
    const bool fits = size.QuadPart <= static_cast<LONGLONG>(kDefaultFileLimit);
    auto image = fits ? Guard(std::optional<Bytes>(), [&] { return source.BytesAt(0, size.QuadPart); }) : std::nullopt;
    if (image) return DataFileReader::FromImage(std::move(*image), modelName, format);
    return DataFileReader::FromFile(file.Get(), size.QuadPart, modelName, format);
}

}  // namespace orbelis
