#include "xps/filter/filters/formp/overlay_settings.h"

namespace orbelis::xps {
namespace {

constexpr std::array<std::wstring_view, 4> kPagesOptions{L"AllPage", L"1stPageOnly", L"EvenPage", L"OddPage"};
constexpr std::array<std::wstring_view, 3> kPlacementOptions{L"Back", L"Front", L"FrontTransparent"};

}  // namespace

bool OverlaySettings::IsOverlayPage(int number) const {
    switch (pages) {
        case OverlayPages::FirstOnly: return number == 1;
        case OverlayPages::Even: return number % 2 == 0;
        case OverlayPages::Odd: return number % 2 == 1;
        default: return true;
    }
}

std::optional<OverlaySettings> ReadPrintSettings(const CFilterTicket& ticket) {
    if (ticket.GetFeatureOption(kOverlayPrintFeature) != L"ON" ||
        !IsFunctionByDriver(ticket.GetDeviceFunction(L"QVdmOverlay")))
        return std::nullopt;
    const auto path = [&](std::wstring_view feature) {
        return ticket.GetScoredPropertyString(feature, L"Ref").value_or(L"");
    };
    OverlaySettings settings;
    settings.pages = MatchOption<OverlayPages>(ticket.GetFeatureOption(L"JobQVdmOverlayPrintPages"), kPagesOptions)
                         .value_or(settings.pages);
    settings.placement =
        MatchOption<OverlayPlacement>(ticket.GetFeatureOption(L"JobQVdmOverlayPrintPlacement"), kPlacementOptions)
            .value_or(settings.placement);
    settings.fileName = path(L"JobQVdmOverlayFileName");
    if (ticket.GetFeatureOption(L"JobQVdmOtherOverlayPrint") == L"ON")
        settings.otherFileName = path(L"JobQVdmOtherOverlayFileName");
    settings.removal = ReadBackgroundRemoval(ticket);
    return settings;
}

}  // namespace orbelis::xps
