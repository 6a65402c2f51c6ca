// What the plug-in calls in VELDRW_G; bind it through common/exports/sibling.h. The caller holds the plug-in's ticket
// mutex, which every process of the session takes around these calls: their working state has no lock of its own.
#pragma once

#include <windows.h>

#include "common/exports/driver_name.h"
#include "platform/print_oem.h"

namespace orbelis {

/// The size of the rendering library's job state record, `RenderJobState`.
inline constexpr size_t kRenderJobStateSize = 712;

/// DEVOBJ::pdevOEM points to a `RenderJobState`. The plug-in only ever hands over a blank one.
struct BlankRenderJobState {
    void* words[kRenderJobStateSize / sizeof(void*)]{};
};

/// Which commands OutputPJL_WPFDocEvent takes out of the ticket, and which of those it writes again.
enum DocEventFlags : DWORD {
    kRemoveAuthentication = 0x001,
    kWriteAuthentication = 0x002,
    kRemoveOutputMethod = 0x004,
    kWriteOutputMethod = 0x008,
    kRemoveJobId = 0x010,
    kWriteJobId = 0x020,
    kRemoveSingleSignOn = 0x040,
    kWriteSingleSignOn = 0x080,
    kRemoveAccountTrack = 0x100,
    kWriteAccountTrack = 0x200,
    kRemoveBox = 0x400,
    kWriteBox = 0x800,
};

/// The escape that makes the rendering library drop the rest of a job's output.
inline constexpr int kEscapeSuppressOutput = 0x40002;

}  // namespace orbelis

extern "C" {

HRESULT WINAPI DeletePrintTicket(IXMLDOMDocument2* ticket, HANDLE printer);
HRESULT WINAPI DeleteCapabilities(IXMLDOMDocument2* capabilities, HANDLE printer);
HRESULT WINAPI OutputPC_StartCommand(IXMLDOMDocument2* capabilities, HANDLE printer);

// The results of these two mean nothing.
BOOL WINAPI OutputPJL_StartCommand(DEVOBJ* job, DWORD reserved, IXMLDOMDocument2* ticket);
BOOL WINAPI OutputPJL_WPFDocEvent(IXMLDOMDocument2* ticket, DEVOBJ* job, DWORD flags);
}
