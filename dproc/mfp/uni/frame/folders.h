// Files and folders that the dialogs open or probe.
#pragma once

#include <windows.h>

#include <string>

#include "common/records/dev_option.h"

namespace orbelis::ui {

// `file` must not come from outside unchecked: the shell runs what it is given.
bool ShellOpenFile(HWND owner, const std::wstring& file);

// With long names in place of 8.3 ones, as far as they exist.
std::wstring ExpandShortPath(const std::wstring& path);

// A folder that refuses to be listed is there all the same.
bool IsFolderReachable(const std::wstring& folder);
bool IsFolderWritable(const std::wstring& folder);

// Whether the current model offers a folder of overlay forms for all users, and the printer has it turned on.
bool IsOverlayShareOn(const DevOption& options);

// Probes that folder and keeps the outcome in `options` for the other two. The wait window of `printer` shows over
// `owner` meanwhile; a share that does not answer in time counts as out of reach.
void CheckOverlayShareFolder(HWND owner, HANDLE printer, DevOption& options);
bool IsOverlayShareFolderAccessible(const DevOption& options);
bool IsOverlayShareFolderWritable(const DevOption& options);

}  // namespace orbelis::ui
