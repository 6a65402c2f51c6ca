#include "xps/filter/filters/formp/form_file.h"

#include <minizip/unzip.h>
// After unzip.h, whose types it uses.
#include <minizip/iowin32.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "base/encoding.h"
#include "base/owner.h"
#include "base/text.h"
#include "platform/impersonation.h"
#include "xps/filter/framework/pipeline/part_streams.h"

namespace orbelis::xps {
namespace {

constexpr size_t kPieceSize = 64 * 1024;

void Require(bool sound) {
    if (!sound) throw CXDException(E_FAIL);
}

class CFormUnzip {
public:
    // minizip finds an archive from its end, so the header before it does no harm.
    explicit CFormUnzip(const std::wstring& path) {
        zlib_filefunc64_def functions;
        fill_win32_filefunc64W(&functions);
        *zip_.Put() = unzOpen2_64(path.c_str(), &functions);
        Require(static_cast<bool>(zip_));
        for (int status = unzGoToFirstFile(zip_.Get()); status == UNZ_OK; status = unzGoToNextFile(zip_.Get())) {
            Require(entries_.size() < kMaxFormEntries);
            IndexEntry();
        }
    }

    bool Has(std::wstring_view name) const { return entries_.contains(name); }

    /// No writer lets the bytes of two entries overlap. Where they do, a small file could inflate without end, since
    /// a thousand entries may then all be one.
    void RequireSeparateEntries() {
        std::vector<std::pair<uint64_t, uint64_t>> spans;  // of each entry's bytes in the file
        spans.reserve(entries_.size());
        for (const auto& [name, entry] : entries_) {
            OpenEntry(entry);
            const uint64_t start = unzGetCurrentFileZStreamPos64(zip_.Get());
            Require(unzCloseCurrentFile(zip_.Get()) == UNZ_OK);
            spans.emplace_back(start, start + entry.compressedSize);
        }
        std::ranges::sort(spans);
        for (size_t i = 1; i < spans.size(); ++i) Require(spans[i - 1].second <= spans[i].first);
    }

    /// Markup, which is held whole: all of it together within kMaxFormSize.
    std::string Extract(std::wstring_view name) {
        const auto found = entries_.find(name);
        Require(found != entries_.end() && found->second.size <= allowance_);
        allowance_ -= found->second.size;
        std::string bytes;
        bytes.reserve(static_cast<size_t>(found->second.size));
        ForEachPiece(name, [&](std::string_view piece) { bytes += piece; });
        return bytes;
    }

    /// The entry's bytes in pieces, whatever its size; throws when it is not there or damaged.
    void ForEachPiece(std::wstring_view name, const std::function<void(std::string_view)>& take) {
        const auto found = entries_.find(name);
        Require(found != entries_.end());
        const Entry& entry = found->second;
        OpenEntry(entry);
        std::string piece(kPieceSize, '\0');
        uint64_t total = 0;
        for (;;) {
            const int read = unzReadCurrentFile(zip_.Get(), piece.data(), piece.size());
            if (read <= 0) {
                Require(read == 0);
                break;
            }
            total += read;
            Require(total <= entry.size);
            take(std::string_view(piece).substr(0, read));
        }
        Require(unzCloseCurrentFile(zip_.Get()) == UNZ_OK && total == entry.size);  // closing checks the CRC
    }

private:
    struct Entry {
        unz64_file_pos position;
        uint64_t size;
        uint64_t compressedSize;
    };

    void OpenEntry(const Entry& entry) {
        Require(unzGoToFilePos64(zip_.Get(), &entry.position) == UNZ_OK && unzOpenCurrentFile(zip_.Get()) == UNZ_OK);
    }

    void IndexEntry() {
        char name[1024] = {};
        unz_file_info64 info;
        unz64_file_pos position;
        Require(unzGetCurrentFileInfo64(zip_.Get(), &info, name, sizeof name, nullptr, 0, nullptr, 0) == UNZ_OK &&
                unzGetFilePos64(zip_.Get(), &position) == UNZ_OK);
        entries_.emplace(FromAnsi(TextOf(name)), Entry{position, info.uncompressed_size, info.compressed_size});
    }

    Owner<unzFile, unzClose> zip_;
    std::map<std::wstring, Entry, LessNoCase> entries_;
    uint64_t allowance_ = kMaxFormSize;
};

FormFileHeader ReadHeader(HANDLE file) {
    FormFileHeader header{};
    DWORD size = 0;
    Require(ReadFile(file, &header, sizeof header, &size, nullptr) && size == sizeof header && header.IsValidHeader());
    return header;
}

// A pipe of that name must not get the user's identity.
UniqueHandle OpenFormFile(const std::wstring& path) {
    UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  SECURITY_SQOS_PRESENT | SECURITY_ANONYMOUS, nullptr));
    Require(file && GetFileType(file.Get()) == FILE_TYPE_DISK);
    return file;
}

}  // namespace

FormFileHeader ReadFormHeader(const std::wstring& path, HANDLE userToken) {
    const Impersonation user(userToken);
    return ReadHeader(OpenFormFile(path).Get());
}

FormContents ReadFormFile(const std::wstring& path, HANDLE userToken) {
    const Impersonation user(userToken);
    UniqueHandle file = OpenFormFile(path);
    FormContents form{ReadHeader(file.Get()), {}, std::move(file)};
    CFormUnzip archive(path);
    archive.RequireSeparateEntries();
    // Each is read through once, however often the list names it: once is all that it is written into the job.
    std::set<std::wstring_view, LessNoCase> checked;
    for (const FormPartEntry& entry :
         ReadPartsList(archive.Has(kPartsListEntry) ? archive.Extract(kPartsListEntry) : "")) {
        const bool known = entry.kind >= FormPartKind::Image && entry.kind <= FormPartKind::ColorProfile;
        if (!known && !form.parts.empty()) continue;
        // Markup is checked and rewritten whole; the rest can be of any size.
        const bool inFile = !form.parts.empty() && entry.kind != FormPartKind::Dictionary;
        FormPart& part = form.parts.emplace_back(FormPart{entry, {}, inFile});
        if (inFile) {
            if (checked.insert(entry.name).second) archive.ForEachPiece(entry.name, [](std::string_view) {});
        } else {
            part.bytes = archive.Extract(entry.name);
        }
    }
    return form;
}

void CopyFormEntry(const std::wstring& path, HANDLE userToken, std::wstring_view entryName, IPrintWriteStream& stream) {
    const Impersonation user(userToken);
    CFormUnzip archive(path);
    archive.ForEachPiece(entryName, [&](std::string_view piece) { WriteBytes(stream, piece); });
}

}  // namespace orbelis::xps
