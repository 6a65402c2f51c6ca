// What the built-in checks need to know of the printer, the user and the program that shows a sheet. What cannot change
// while the sheet is open is asked for once; whether the printer takes only raw data and which programs are installed
// can, and are asked for at every pass. Asking everything costs about half a pass again.
#pragma once

#include "common/sheet/page_context.h"

namespace orbelis::ui {

struct HostEnvironment {
    bool rawOnly = false;  ///< the printer is not sent metafiles
    bool administrator = false;
    bool vista = false;       ///< or a later Windows
    bool connection = false;  ///< the printer is another machine's
    bool ownBlock = false;    ///< the page has no sheet of the plug-in behind it
    bool mono = false;
    bool splwow = false;  ///< the process that prints for 32-bit programs on a 64-bit system
    bool explorer = false;
    bool excel = false;
    bool downloadManager = false;  ///< the program that loads forms and profiles into the device is installed
    bool netFramework3 = false;    ///< which the preview needs

    /// Where jobs reach the driver without the settings that are kept outside the DEVMODE.
    bool IsOldConnection() const { return ownBlock && !vista && connection; }
};

/// For the thread's current model.
HostEnvironment& GetHostEnvironment(const PageContext* context);

/// The same, with what may have changed since the last pass asked again.
const HostEnvironment& RefreshHostEnvironment(const PageContext* context);

/// Before Vista, the print host of 32-bit programs prints a job of the first page as metafiles only for a printer
/// that the machine's own list holds: where it lacks the printer, what needs metafiles cannot be had.
bool IsPrinterUnknownToOldHost(const PageContext* context);

}  // namespace orbelis::ui
