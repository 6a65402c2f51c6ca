// Starts the preview application, which is not part of the package, with a file that describes the job. The application
// then fetches the pages from the preview filter; nobody waits for it, and a failure is silent.
#pragma once

#include <windows.h>
#include <winspool.h>

namespace orbelis::plugin {

void StartPreview(HANDLE printer, const JOB_INFO_2W& job);

}  // namespace orbelis::plugin
