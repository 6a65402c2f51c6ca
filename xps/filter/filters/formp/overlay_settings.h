// What the job's ticket says about printing with a form.
#pragma once

#include "xps/filter/framework/form/white_background.h"
#include "xps/filter/framework/ticket/filter_ticket.h"

namespace orbelis::xps {

enum class OverlayPages { All, FirstOnly, Even, Odd };
enum class OverlayPlacement { Back, Front, FrontTransparent };

struct OverlaySettings {
    OverlayPages pages = OverlayPages::All;
    OverlayPlacement placement = OverlayPlacement::Back;
    std::wstring fileName;
    std::optional<std::wstring> otherFileName;  // for the pages after the first
    BackgroundRemoval removal = BackgroundRemoval::Off;

    /// Pages count from 1 through the whole job.
    bool IsOverlayPage(int number) const;
};

/// Nothing when the overlay is off, or is left to the device.
std::optional<OverlaySettings> ReadPrintSettings(const CFilterTicket& ticket);

inline constexpr std::wstring_view kOverlayPrintFeature = L"JobQVdmOverlayPrint";

}  // namespace orbelis::xps
