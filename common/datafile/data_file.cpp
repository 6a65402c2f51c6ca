#include "common/datafile/data_file.h"

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>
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
    FileSource() = default;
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
    HANDLE file_ = nullptr;
    std::uint64_t size_ = 0;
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

struct DataFileReader::FileReads {
    UniqueHandle handle;
    FileSource source;
    std::mutex lock;
    std::deque<Bytes> pieces;
    std::optional<ByteView> modelData;
};

DataFileReader::DataFileReader(Bytes image, std::size_t modelOffset, std::size_t modelSize)
    : image_(std::move(image)), fileSize_(image_.size()), modelOffset_(modelOffset), modelSize_(modelSize) {}

DataFileReader::DataFileReader(std::shared_ptr<FileReads> file, std::size_t modelOffset, std::size_t modelSize)
    : file_(std::move(file)), fileSize_(file_->source.Size()), modelOffset_(modelOffset), modelSize_(modelSize) {}

template <class Header, class Descriptor>
void DataFileReader::IndexSections() {
    const std::uint32_t end =
        ReaderAt(0, sizeof(qpd::BlockHead)).At<qpd::BlockHead>(0).value_or(qpd::BlockHead{}).length;
    qpd::Offset offset = qpd::kFirstSection;
    // No more steps than headers fit, in case the chain loops.
    for (std::uint64_t steps = Reach(0) / sizeof(Header) + 1; steps > 0; --steps) {
        const auto header = ReaderAt(offset, sizeof(Header)).At<Header>(0);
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
// piece, and so is everything after.
std::optional<DataFileReader> DataFileReader::FromFile(HANDLE file, std::uint64_t size, std::wstring_view modelName,
                                                       SectionFormat format) {
    const FileSource source(file, size);
    const auto model = SelectModelData(source, modelName);
    if (!model) return std::nullopt;
    UniqueHandle own;
    if (!DuplicateHandle(GetCurrentProcess(), file, GetCurrentProcess(), own.Put(), 0, FALSE, DUPLICATE_SAME_ACCESS))
        return std::nullopt;
    auto reads = std::make_shared<FileReads>();
    reads->source = FileSource(own.Get(), size);
    reads->handle = std::move(own);
    return DataFileReader(std::move(reads), model->offset, model->size).Indexed(format);
}

ByteView DataFileReader::ModelData() const {
    if (!file_) return ByteView(image_).subspan(modelOffset_, modelSize_);
    const std::scoped_lock lock(file_->lock);
    if (!file_->modelData) {
        std::optional<Bytes> bytes =
            Guard(std::optional<Bytes>(), [&] { return file_->source.BytesAt(modelOffset_, modelSize_); });
        file_->modelData = bytes ? ByteView(file_->pieces.emplace_back(std::move(*bytes))) : ByteView();
    }
    return *file_->modelData;
}

const DataFileSection* DataFileReader::FindDataSection(std::string_view name) const {
    const auto found = sections_.find(name);
    return found == sections_.end() ? nullptr : &found->second;
}

std::uint64_t DataFileReader::Reach(qpd::Offset offset) const {
    return offset < modelSize_ ? fileSize_ - modelOffset_ - offset : 0;
}

// A read starts inside the model's data, and may run on to the end of the file.
ByteView DataFileReader::ReadDataFileAt(qpd::Offset offset, std::size_t size) const {
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(size, Reach(offset)));
    if (count == 0) return {};
    if (!file_) return ByteView(image_).subspan(modelOffset_ + offset, count);
    if (count > kMaxPieceRead) return {};
    // One file position for all threads.
    const std::scoped_lock lock(file_->lock);
    std::optional<Bytes> bytes =
        Guard(std::optional<Bytes>(), [&] { return file_->source.BytesAt(modelOffset_ + offset, count); });
    return bytes ? ByteView(file_->pieces.emplace_back(std::move(*bytes))) : ByteView();
}

ByteReader DataFileReader::ReaderAt(qpd::Offset offset, std::size_t size) const {
    return ByteReader(ReadDataFileAt(offset, size));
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
