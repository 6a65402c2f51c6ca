// What the ticket of a job, a document or a page says about laying pages out.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "xps/filter/filters/layout/settings/job_settings.h"
#include "xps/filter/filters/layout/settings/nup_layout.h"
#include "xps/filter/framework/ticket/filter_ticket.h"

namespace orbelis::xps {

inline constexpr std::wstring_view kFullBleedFeature = L"PageQVdmFullBleed";

inline constexpr std::array<std::wstring_view, 15> kMediaTypeOptions{
    L"Any",   L"Plain",        L"Recycled",        L"Thick1",     L"Thick2",
    L"Label", L"Transparency", L"Envelope",        L"Postcard",   L"Letterhead",
    L"Gloss", L"Special",      L"SingleSidedOnly", L"Preprinted", L"Prepunched"};
inline constexpr std::array<std::wstring_view, 16> kOutputTrayOptions{
    L"Auto", L"MainTray", L"SubTray", L"Bin1", L"Bin2",  L"Bin3",  L"Bin4",  L"Bin5",
    L"Bin6", L"Bin7",     L"Bin8",    L"Bin9", L"Bin10", L"Bin11", L"Bin12", L"Bin13"};

enum class BindingEdge { Auto, Left, Right, Top, Bottom };
enum class BindingKind { Plain, LongEdge, ShortEdge };

struct BindingRef {
    BindingEdge edge = BindingEdge::Auto;
    BindingKind kind = BindingKind::Plain;
    bool operator==(const BindingRef&) const = default;
};

/// Auto shrinks a page to make room for the gutter; Parallel only moves it.
enum class BindShiftMode { Auto, Parallel };

enum class Side { Front, Back };

/// Lengths are in 1/96 inch, here and below.
struct BindShiftSettings {
    double front = 0;
    double back = 0;
    BindShiftMode mode = BindShiftMode::Auto;

    double Length(Side side) const { return side == Side::Back ? back : front; }
    bool operator==(const BindShiftSettings&) const = default;
};

struct ImageShiftSettings {
    Point front;
    Point back;
    bool operator==(const ImageShiftSettings&) const = default;
};

struct LayoutSettings {
    PagePaperInfo paper;
    bool halfSizeOutput = false;  // the device puts several pages on a sheet: the output paper is their share of it
    bool fullBleed = false;
    Orientation orientation = Orientation::Portrait;
    std::optional<int> manualScale;  // per cent; without it, the page is fitted to the output paper
    NupLayout nup;
    bool rotate180 = false;
    InputBinChoice inputTray;
    size_t outputTray = 0;  // in kOutputTrayOptions
    size_t mediaType = 0;   // in kMediaTypeOptions
    DuplexSettings duplex;
    BindingRef bindingForFilter;  // `binding`, with Auto resolved
    BindingRef binding;
    std::optional<BindShiftSettings> bindShift;
    ImageShiftSettings imageShift;

    bool operator==(const LayoutSettings&) const = default;
};

inline Orientation Opposite(Orientation orientation) {
    return orientation == Orientation::Portrait ? Orientation::Landscape : Orientation::Portrait;
}

inline bool IsOn(const CFilterTicket& ticket, std::wstring_view feature) {
    return ticket.GetFeatureOption(feature) == L"ON";
}

/// The tray that a feature of the layout asks for, as CFilterTicket::GetInputBin reads it, but for "ManualDuplex":
/// only a sheet that a filter writes is sent to that tray, and a ticket that asks for it names no tray of ours.
std::optional<InputBinChoice> ReadRequestedTray(const CFilterTicket& ticket, std::wstring_view feature,
                                                std::optional<std::wstring> option);

/// As CFilterTicket::GetDuplexType reads it, but a booklet bound at an edge that is not known is one-sided.
DuplexSettings ReadDuplexType(const CFilterTicket& ticket, DuplexType before = DuplexType::Simplex);

/// A booklet can also be asked for as a type of N-up.
std::optional<DuplexSettings> ReadNupBooklet(const CFilterTicket& ticket);

/// Nothing when the ticket lacks a usable paper, an orientation or a known tray. An option that is not known leaves
/// the setting as it was in `before`.
std::optional<LayoutSettings> ReadLayoutSettings(const CFilterTicket& ticket, const JobSettings& job,
                                                 const LayoutSettings& before = {});

/// Whether two pages cannot be the two sides of one sheet.
bool PrintPropsDiffer(const LayoutSettings& a, const LayoutSettings& b);
/// Whether two pages cannot share one side.
bool SheetBreakNeeded(const LayoutSettings& a, const LayoutSettings& b);

}  // namespace orbelis::xps
