// The two files that an installer may put beside the plug-in, and that the plug-in then copies to their places: the
// print processor VELDRW_P and the companion library VLBDrvAPIIF. Their names are fixed, as the copies may be made with
// the spooler's rights.
#pragma once

#include <windows.h>

#include <string>

namespace orbelis::plugin {

/// Leaves an installed processor alone when there is no file to replace it.
void InstallPrintProcessor();

/// With its file. False when either step fails.
bool RemovePrintProcessor();

/// Makes it the printer's processor, if it is installed.
bool UsePrintProcessor(HANDLE printer);

bool CopyCompanionToSystem();

/// A target that is newer than the source is kept, which counts as a success.
bool CopyFileIfNewer(const std::wstring& source, const std::wstring& target);

}  // namespace orbelis::plugin
