#include "xps/filter/filters/formc/form_writer.h"

#include <minizip/zip.h>
#include <userenv.h>
// After zip.h, whose types it uses.
#include <minizip/iowin32.h>

#include "base/encoding.h"
#include "base/file.h"
#include "base/text.h"
#include "platform/impersonation.h"
#include "xps/filter/framework/pipeline/part_streams.h"

namespace orbelis::xps {
namespace {

constexpr DWORD kMaxFolderLength = MAX_PATH - 14;  // leaves room for the name of a temporary file

void Require(bool succeeded) {
    if (!succeeded) throw CXDException(E_FAIL);
}

std::wstring GetUserTempFolder(HANDLE token) {
    wchar_t folder[kMaxFolderLength] = {};
    for (const wchar_t* variable : {L"%TMP%\\", L"%USERPROFILE%\\"}) {
        if (ExpandEnvironmentStringsForUserW(token, variable, folder, kMaxFolderLength) && TextOf(folder) != variable)
            return std::wstring(TextOf(folder));
    }
    const DWORD length = GetTempPathW(kMaxFolderLength, folder);
    Require(length > 0 && length < kMaxFolderLength);
    return folder;
}

class TemporaryFile {
public:
    explicit TemporaryFile(const std::wstring& folder) { Require(GetTempFileNameW(folder.c_str(), L"", 0, path_)); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!moved_) DeleteFileW(path_);
    }

    const wchar_t* Path() const { return path_; }

    void MoveTo(const std::wstring& target) {
        moved_ = MoveFileExW(path_, target.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH);
        Require(moved_);
    }

private:
    wchar_t path_[MAX_PATH] = {};
    bool moved_ = false;
};

int CloseZip(zipFile zip) {
    return zipClose(zip, nullptr);
}

class CZipWriter {
public:
    explicit CZipWriter(const wchar_t* path) {
        zlib_filefunc64_def functions;
        fill_win32_filefunc64W(&functions);
        *zip_.Put() = zipOpen2_64(path, APPEND_STATUS_CREATE, nullptr, &functions);
        Require(static_cast<bool>(zip_));
    }

    void AddEntry(std::wstring_view name, std::string_view bytes) {
        const zip_fileinfo undated{};
        Require(zipOpenNewFileInZip(zip_.Get(), ToAnsi(name).c_str(), &undated, nullptr, 0, nullptr, 0, nullptr,
                                    Z_DEFLATED, Z_DEFAULT_COMPRESSION) == ZIP_OK);
        Require(zipWriteInFileInZip(zip_.Get(), bytes.data(), bytes.size()) == ZIP_OK);
        Require(zipCloseFileInZip(zip_.Get()) == ZIP_OK);
    }

    void Close() { Require(CloseZip(zip_.Detach()) == ZIP_OK); }

private:
    Owner<zipFile, CloseZip> zip_;
};

// The archive is a file of its own first, since its offsets must not count the header.
void WriteArchive(const wchar_t* path, const CapturedForm& form) {
    CZipWriter zip(path);
    std::vector<FormPartEntry> list{form.page.entry};
    // A job that prints the form holds its markup whole, and takes no more than kMaxFormSize of it: a form that it
    // would refuse is not made. Images, fonts and profiles may be of any size.
    uint64_t markup = form.page.bytes.size();
    for (const CapturedPart& part : form.resources) {
        zip.AddEntry(part.entry.name, part.bytes);
        if (part.listed) list.push_back(part.entry);
        if (part.listed && part.entry.kind == FormPartKind::Dictionary) markup += part.bytes.size();
    }
    const std::string partsList = WritePartsList(list);
    Require(markup + partsList.size() <= kMaxFormSize);
    zip.AddEntry(form.page.entry.name, form.page.bytes);
    zip.AddEntry(kPartsListEntry, partsList);
    zip.Close();
}

// The header, then the archive in pieces, so that a form of any size is never held whole.
void WriteFormPieces(const wchar_t* path, const FormFileHeader& header, const wchar_t* archivePath) {
    UniqueHandle file(
        CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    Require(static_cast<bool>(file));
    const auto write = [&](ByteView piece) {
        DWORD written = 0;
        Require(WriteFile(file.Get(), piece.data(), piece.size(), &written, nullptr) && written == piece.size());
    };
    write(BytesOfRecord(header));
    const UniqueHandle archive(
        CreateFileW(archivePath, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    Require(static_cast<bool>(archive));
    std::vector<uint8_t> piece(kStreamBlockSize);
    for (DWORD read = kStreamBlockSize; read == kStreamBlockSize;) {
        Require(ReadFile(archive.Get(), piece.data(), kStreamBlockSize, &read, nullptr));
        write({piece.data(), read});
    }
    Require(CloseHandle(file.Detach()));
}

// A name that is too long loses whole characters. One that the code page shows only with look-alikes of some of its
// characters is another name there, and keeps its wide form.
void SetName(FormFileHeader& header, std::wstring_view name) {
    BOOL usedDefault = FALSE;
    std::string ansi(4 * name.size(), '\0');
    if (!WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name.data(), name.size(), ansi.data(), ansi.size(), "?",
                             &usedDefault) ||
        usedDefault) {
        CopyText(header.wideName, name);
        return;
    }
    name = name.substr(0, std::size(header.ansiName));
    while (!CopyText(header.ansiName, ToAnsi(name))) name.remove_suffix(1);
}

}  // namespace

FormFileHeader MakeHeader(const std::wstring& overlayName, const CFilterTicket& pageTicket) {
    const auto paper = pageTicket.GetPagePaperInfo();
    const auto orientation = pageTicket.GetFeatureOption(kPaperOrientationFeature);
    Require(paper && (orientation == L"Portrait" || orientation == L"Landscape"));
    FormFileHeader header = NewFormFileHeader();
    header.width = paper->paper.Width / 10;
    header.height = paper->paper.Height / 10;
    header.orientation = orientation == L"Portrait" ? FormOrientation::Portrait : FormOrientation::Landscape;
    SetName(header, overlayName);
    return header;
}

void WriteFormFile(const std::wstring& path, HANDLE userToken, const FormFileHeader& header, const CapturedForm& form) {
    const Impersonation user(userToken);
    const std::wstring folder = GetUserTempFolder(userToken);
    const TemporaryFile archive(folder);
    WriteArchive(archive.Path(), form);
    TemporaryFile file(folder);
    WriteFormPieces(file.Path(), header, archive.Path());
    file.MoveTo(path);
}

}  // namespace orbelis::xps
