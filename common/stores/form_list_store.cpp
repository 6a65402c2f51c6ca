#include "common/stores/form_list_store.h"

#include "base/encoding.h"
#include "base/file.h"
#include "base/format.h"
#include "base/text.h"
#include "common/model/model_context.h"
#include "common/paper/paper_codes.h"
#include "common/stores/user_key.h"
#include "platform/os_version.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

constexpr wchar_t kFormCount[] = L"FormCount";
constexpr wchar_t kSharedFormCount[] = L"SharedFormCount";
constexpr wchar_t kInitialDir[] = L"FormInitialDir";
constexpr size_t kMaxPathLength = 519;

std::wstring WindowsDirectory() {
    wchar_t directory[MAX_PATH] = {};
    GetWindowsDirectoryW(directory, std::size(directory));
    return directory;
}

// The named values of one printer's list: in the user's key, or on Windows NT 4 in an INI file.
class FormValues {
public:
    FormValues(HANDLE printer, KeyMode mode) {
        if (QueryOsVersion().IsNt4()) {
            iniFile_ = JoinPath(WindowsDirectory(), L"QVFORM.INI");
            iniSection_ = PrinterNameOf(printer);
        } else {
            key_ = OpenPrinterUserKey(printer, mode);
        }
    }

    std::optional<std::wstring> Text(const std::wstring& name) const {
        if (iniFile_.empty()) return key_.Read(name).AsText();
        wchar_t text[MAX_PATH];
        const DWORD length =
            GetPrivateProfileStringW(iniSection_.c_str(), name.c_str(), L"", text, std::size(text), iniFile_.c_str());
        return length != 0 ? std::optional<std::wstring>(text) : std::nullopt;
    }

    size_t Count(const wchar_t* name) const {
        const DWORD count =
            iniFile_.empty() ? key_.Read(name).AsDword().value_or(0) : LeadingInt(Text(name).value_or(L""));
        return std::min<size_t>(count, kMaxForms);
    }

    std::optional<std::wstring> Form(size_t index) const {
        const auto text = Text(FormName(index));
        return text && text->size() <= kMaxPathLength ? text : std::nullopt;
    }

    bool SetText(const std::wstring& name, const std::wstring& text) const {
        return iniFile_.empty() ? key_.Write(name, StoredValue::Text(text)) : WriteIni(name, text.c_str());
    }

    bool SetCount(const wchar_t* name, size_t count) const {
        return iniFile_.empty() ? key_.Write(name, StoredValue::Dword(count)) : SetText(name, Format(L"%u", count));
    }

    /// The shared forms come first, and `sharedCount` says how many. A write that fails leaves each count as it was
    /// until all the forms that it counts are stored.
    bool SetForms(std::span<const std::wstring> forms, std::optional<size_t> sharedCount = std::nullopt) const {
        const size_t oldCount = Count(kFormCount);
        for (size_t i = 0; i <= forms.size(); ++i) {
            if (sharedCount && i == *sharedCount && !SetCount(kSharedFormCount, *sharedCount)) return false;
            if (i < forms.size() && !SetText(FormName(i), forms[i])) return false;
        }
        if (!SetCount(kFormCount, forms.size())) return false;
        for (size_t i = forms.size(); i < oldCount; ++i) Delete(FormName(i));
        return true;
    }

private:
    static std::wstring FormName(size_t index) { return Format(L"Form%d", index + 1); }

    bool Delete(const std::wstring& name) const {
        return iniFile_.empty() ? key_.DeleteValue(name) : WriteIni(name, nullptr);
    }

    bool WriteIni(const std::wstring& name, const wchar_t* text) const {
        return WritePrivateProfileStringW(iniSection_.c_str(), name.c_str(), text, iniFile_.c_str());
    }

    RegistryKey key_;
    std::wstring iniFile_;
    std::wstring iniSection_;
};

// Paths may hold any letters, and the file system knows their case.
bool IsSamePath(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() &&
           (a.empty() || CompareStringOrdinal(a.data(), a.size(), b.data(), b.size(), TRUE) == CSTR_EQUAL);
}

std::wstring_view SharedFolder(const DevOption& options) {
    std::wstring_view folder = options.Overlay_Shared ? TextOf(options.OverlaySharedFolder) : L"";
    if (folder.ends_with(L'\\')) folder.remove_suffix(1);
    return folder;
}

bool AddIfUsable(std::vector<FormFile>& forms, const std::wstring& path) {
    const auto header = forms.size() < kMaxForms ? ReadFormFileHeader(path) : std::nullopt;
    if (header) forms.push_back({path, *header});
    return header.has_value();
}

}  // namespace

std::optional<FormFileHeader> ReadFormFileHeader(const std::wstring& path) {
    constexpr DWORD kVersion1Size = offsetof(FormFileHeader, wideName);
    // The path may name a pipe: its server must not learn who we are, nor keep us waiting.
    const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        SECURITY_SQOS_PRESENT | SECURITY_ANONYMOUS, nullptr));
    FormFileHeader header{};
    DWORD size = 0;
    if (!file || GetFileType(file.Get()) != FILE_TYPE_DISK ||
        !ReadFile(file.Get(), &header, sizeof header, &size, nullptr)) {
        return std::nullopt;
    }
    const bool whole = header.version == 1 ? size >= kVersion1Size : header.version == 2 && size == sizeof header;
    if (std::string_view(header.magic, sizeof header.magic) != kFormFileMagic || !whole) return std::nullopt;
    if (header.version == 1) std::ranges::fill(header.wideName, L'\0');
    return header;
}

const PaperSizeEntry* FormPaper(const ModelCapabilities& capabilities, const FormFileHeader& header) {
    for (const PaperSizeEntry& paper : capabilities.pPaperSizeList) {
        if (paper.nValue != kPaperUser && paper.nWidth == header.width && paper.nLength == header.height) return &paper;
    }
    return FindPaperSizeEntry(capabilities, kPaperUser);
}

std::wstring FormNameOf(const FormFileHeader& header) {
    const std::wstring ansi = FromAnsi(TextOf(header.ansiName));
    return std::wstring(ansi.empty() ? TextOf(header.wideName) : ansi).substr(0, std::size(header.ansiName));
}

bool FormFileList::AddFormFile(const std::wstring& path) {
    return AddIfUsable(local, path);
}

size_t FormFileList::ScanSharedFormFolder(std::wstring_view folder) {
    shared.clear();
    if (folder.empty()) return 0;
    WIN32_FIND_DATAW found;
    const UniqueFind search(FindFirstFileW(JoinPath(folder, L"*.QFO").c_str(), &found));
    for (bool more = static_cast<bool>(search); more; more = FindNextFileW(search.Get(), &found)) {
        const std::wstring path = JoinPath(folder, found.cFileName);
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !HasLocal(path)) AddIfUsable(shared, path);
    }
    return shared.size();
}

bool FormFileList::HasLocal(std::wstring_view path) const {
    return std::ranges::any_of(local, [&](const FormFile& form) { return IsSamePath(form.path, path); });
}

FormListEntry* FormEntryList::FindFormEntry(std::string_view fileName, int32_t sourceType) {
    const auto found = std::ranges::find_if(entries, [&](const FormListEntry& entry) {
        return entry.dwSrcType == sourceType && EqualsNoCase(TextOf(entry.szFname), fileName);
    });
    return found == entries.end() ? nullptr : &*found;
}

bool FormEntryList::AddFormEntry(const FormListEntry& entry) {
    if (FindFormEntry(TextOf(entry.szFname), entry.dwSrcType)) return false;
    entries.push_back(entry);
    return true;
}

void FormEntryList::MergeDeviceFormEntries(std::span<const FormListEntry> reported) {
    for (const FormListEntry& form : reported) {
        AddFormEntry(form);
        FindFormEntry(TextOf(form.szFname), form.dwSrcType)->onDevice = true;
    }
}

void FormEntryList::RemoveDeviceOnlyFormEntries() {
    std::erase_if(entries, [](const FormListEntry& entry) { return entry.onDevice && !entry.stored; });
}

bool UsesFormFiles() {
    const int mode = CurrentModel().pCapabilities->nOverlay_DlgType;
    return mode == kSoftOverlay || mode == kSoftAndPrinter2Overlay;
}

FormFileList LoadFormFileList(HANDLE printer, const DevOption& options) {
    const FormValues values(printer, KeyMode::Create);
    FormFileList list;
    for (size_t i = values.Count(kSharedFormCount), count = values.Count(kFormCount); i < count; ++i) {
        const std::wstring path = values.Form(i).value_or(L"");
        if (!path.empty() && !IsFormInSharedFolder(options, path)) list.AddFormFile(path);
    }
    return list;
}

bool SaveFormFileList(HANDLE printer, const FormFileList& list) {
    std::vector<std::wstring> paths;
    for (const FormFile& form : list.shared) paths.push_back(form.path);
    for (const FormFile& form : list.local) paths.push_back(form.path);
    const FormValues values(printer, KeyMode::Create);
    return values.SetForms(paths, list.shared.size());
}

std::vector<std::wstring> ReadFormPaths(HANDLE printer) {
    const FormValues values(printer, KeyMode::Read);
    std::vector<std::wstring> paths(values.Count(kFormCount));
    for (size_t i = 0; i < paths.size(); ++i) paths[i] = values.Form(i).value_or(L"");
    return paths;
}

bool AppendFormPath(HANDLE printer, const std::wstring& path) {
    std::vector<std::wstring> paths = ReadFormPaths(printer);
    if (std::ranges::any_of(paths, [&](const std::wstring& listed) { return EqualsNoCase(listed, path); })) return true;
    paths.push_back(path);
    return paths.size() <= kMaxForms && FormValues(printer, KeyMode::Create).SetForms(paths);
}

FormEntryList LoadFormEntryList(HANDLE printer) {
    const FormValues values(printer, KeyMode::Create);
    FormEntryList list;
    for (size_t i = 0, count = values.Count(kFormCount); i < count; ++i) {
        // The form's name, in the middle, may hold commas itself.
        const std::string text = ToAnsi(values.Form(i).value_or(L""));
        const size_t first = text.find(',');
        const size_t last = text.rfind(',');
        if (first == last) continue;
        FormListEntry entry{.dwSrcType = LeadingInt(text.substr(last + 1)), .stored = true};
        CopyText(entry.szFname, text.substr(0, first));
        CopyText(entry.szFormName, text.substr(first + 1, last - first - 1));
        list.AddFormEntry(entry);
    }
    return list;
}

bool SaveFormEntries(HANDLE printer, const FormEntryList& list) {
    std::vector<std::wstring> texts;
    for (const FormListEntry& entry : list.entries) {
        if (entry.stored)
            texts.push_back(Format(L"%s,%s,%d", TextOf(entry.szFname), TextOf(entry.szFormName), entry.dwSrcType));
    }
    return FormValues(printer, KeyMode::Create).SetForms(texts);
}

bool IsFormInSharedFolder(const DevOption& options, std::wstring_view path) {
    const std::wstring_view folder = SharedFolder(options);
    return !folder.empty() && IsSamePath(DirectoryOf(path), folder);
}

bool IsSharedFormIndex(HANDLE printer, int index) {
    return index >= 0 && static_cast<size_t>(index) < FormValues(printer, KeyMode::Read).Count(kSharedFormCount);
}

// Only a shared form must lie in the shared folder: a local one lies elsewhere by its nature, and would otherwise be
// refused at every job while sharing is on.
std::optional<std::wstring> GetFormFilePath(HANDLE printer, const DevOption& options, int index) {
    auto path = index >= 0 ? FormValues(printer, KeyMode::Read).Form(index) : std::nullopt;
    if (path && !SharedFolder(options).empty() && !IsFormInSharedFolder(options, *path) &&
        IsSharedFormIndex(printer, index)) {
        path->clear();
    }
    return path;
}

bool IsFormFileValid(HANDLE printer, const DevOption& options, int index) {
    const auto path = GetFormFilePath(printer, options, index);
    return path && ReadFormFileHeader(*path);
}

std::wstring GetFormInitialDir(HANDLE printer) {
    constexpr size_t kRootLength = 3;
    const std::wstring stored = FormValues(printer, KeyMode::Read).Text(kInitialDir).value_or(L"");
    return stored.empty() ? WindowsDirectory().substr(0, kRootLength) : stored;
}

bool SetFormInitialDir(HANDLE printer, const std::wstring& folder) {
    return FormValues(printer, KeyMode::Create).SetText(kInitialDir, folder);
}

}  // namespace orbelis
