// The overlay forms that a user knows for a printer: form files on the host, or forms in the device, as the model has
// it. The forms of a shared folder come first in the stored list, which is what a form index of DocDMode counts.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "base/form_file_header.h"
#include "common/records/dev_option.h"

namespace orbelis {

inline constexpr size_t kMaxForms = 1000;

/// Nothing when the file is no usable form. A header of the first version has no wide name.
std::optional<FormFileHeader> ReadFormFileHeader(const std::wstring& path);

/// The form's name: the ANSI one, or the wide one where that is empty; at most 64 characters either way.
std::wstring FormNameOf(const FormFileHeader& header);

struct FormFile {
    std::wstring path;
    FormFileHeader header;
};

struct FormFileList {
    std::vector<FormFile> shared;
    std::vector<FormFile> local;

    /// Appends a local form, unless the file is unusable.
    bool AddFormFile(const std::wstring& path);
    /// Replaces the shared forms by the usable ones of the folder that are not local ones; answers how many.
    size_t ScanSharedFormFolder(std::wstring_view folder);
    bool HasLocal(std::wstring_view path) const;
};

/// A form in the device. File name (without case) and source type tell forms apart.
struct FormListEntry {
    char szFname[41] = {};
    char szFormName[64] = {};
    int32_t dwSrcType = 0;
    bool onDevice = false;  // the device reported it
    bool stored = false;    // it is in the user's list
};

struct FormEntryList {
    std::vector<FormListEntry> entries;

    FormListEntry* FindFormEntry(std::string_view fileName, int32_t sourceType);
    /// False when the same form is listed already.
    bool AddFormEntry(const FormListEntry& entry);
    /// Marks the listed forms that the device reported, and adds the others.
    void MergeDeviceFormEntries(std::span<const FormListEntry> reported);
    void RemoveDeviceOnlyFormEntries();
};

/// Whether the current model's forms are files on the host.
bool UsesFormFiles();

/// The usable local forms; the shared ones come from ScanSharedFormFolder.
FormFileList LoadFormFileList(HANDLE printer, const DevOption& options);
bool SaveFormFileList(HANDLE printer, const FormFileList& list);

/// The stored list as it stands, whether its files are usable or not. A path that is missing is empty.
std::vector<std::wstring> ReadFormPaths(HANDLE printer);
/// For a file that is yet to be written. Nothing when it is listed already.
bool AppendFormPath(HANDLE printer, const std::wstring& path);

FormEntryList LoadFormEntryList(HANDLE printer);
/// Those marked as stored.
bool SaveFormEntries(HANDLE printer, const FormEntryList& list);

/// False while sharing is off.
bool IsFormInSharedFolder(const DevOption& options, std::wstring_view path);
bool IsSharedFormIndex(HANDLE printer, int index);

/// Nothing for an index that is not listed; empty for a shared form that lies outside the present shared folder.
std::optional<std::wstring> GetFormFilePath(HANDLE printer, const DevOption& options, int index);
bool IsFormFileValid(HANDLE printer, const DevOption& options, int index);

/// The folder last used for form files; at first the root of the Windows drive.
std::wstring GetFormInitialDir(HANDLE printer);
bool SetFormInitialDir(HANDLE printer, const std::wstring& folder);

}  // namespace orbelis
