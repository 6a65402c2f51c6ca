// A ticket with the readers and writers of the settings that several filters share.
// A reader answers with nothing when the ticket lacks the setting, or any part of it.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "xps/filter/framework/ticket/paper_info.h"
#include "xps/filter/framework/ticket/ticket_dom.h"

namespace orbelis::xps {

inline constexpr std::wstring_view kPaperOrientationFeature = L"PageQVdmPaperOrientation";
inline constexpr std::wstring_view kDuplexTypeFeature = L"PageQVdmDuplexType";

enum class Orientation { Landscape, Portrait };
enum class DuplexType { Simplex, Duplex, Booklet, BookletNoreduction };
enum class BookletBinding { Left, Right, Top, Bottom };
enum class InsertPageType { SeparatorPage, BlankPage, CoverPage };

/// Option names, in the order of the enumerators.
inline constexpr std::array<std::wstring_view, 4> kDuplexTypeOptions{L"Simplex", L"Duplex", L"Booklet",
                                                                     L"BookletNoreduction"};
inline constexpr std::array<std::wstring_view, 4> kBookletBindingOptions{L"Left", L"Right", L"Top", L"Bottom"};

/// The enumerator (or index) at the place that `option` has in `options`; nothing for a missing or unknown option.
template <class Enum>
std::optional<Enum> MatchOption(const std::optional<std::wstring>& option, std::span<const std::wstring_view> options) {
    const auto match = option ? std::ranges::find(options, *option) : options.end();
    if (match == options.end()) return std::nullopt;
    return static_cast<Enum>(match - options.begin());
}

struct DuplexSettings {
    DuplexType type = DuplexType::Simplex;
    BookletBinding bookletBinding = BookletBinding::Left;  // this and the border are read for Booklet only
    bool bookletBorder = false;
    bool operator==(const DuplexSettings&) const = default;
};

enum class InputBin {
    AutoSelect,
    Manual,
    Tray1,
    Tray2,
    Tray3,
    Tray4,
    Tray5,
    Tray6,
    Tray7,
    Tray8,
    Tray9,
    PiTray1,
    PiTray2,
    ManualDuplex
};

inline constexpr std::array<std::wstring_view, 14> kInputBinOptions{
    L"AutoSelect", L"Manual", L"TRAY1", L"TRAY2", L"TRAY3",   L"TRAY4",   L"TRAY5",
    L"TRAY6",      L"TRAY7",  L"TRAY8", L"TRAY9", L"PITRAY1", L"PITRAY2", L"ManualDuplex"};

struct InputBinChoice {
    InputBin tray = InputBin::AutoSelect;
    SchemaName deviceName;  // when its local name is not empty, it is written in place of the tray's
    bool operator==(const InputBinChoice&) const = default;
};

class CFilterTicket : public CFilterTicketDom {
public:
    CFilterTicket() = default;
    CFilterTicket(CFilterTicketDom ticket) : CFilterTicketDom(std::move(ticket)) {}

    /// An unknown option gives `preset`.
    std::optional<Resolution> GetPrintQualityResolution(Resolution preset = Resolution::Dpi600) const;
    std::optional<Orientation> GetPaperOrientation(Orientation preset = Orientation::Portrait) const;
    /// Simplex when the feature is missing; an unknown option gives `preset`.
    DuplexSettings GetDuplexType(DuplexType preset = DuplexType::Simplex) const;

    /// Any paper feature: its option, its device name and the eight measures named after it.
    std::optional<PaperSizeInfo> ReadPaperSizeInfo(std::wstring_view feature) const;
    /// The same for a paper that pages are placed by, which has no fall-back: throws E_INVALIDARG, with words for the
    /// user, when its printable area does not lie on it.
    std::optional<PaperSizeInfo> ReadPlacingPaperSizeInfo(std::wstring_view feature) const;
    /// Reads the paper as ReadPlacingPaperSizeInfo does, and so the output paper unless it is the paper.
    std::optional<PagePaperInfo> GetPagePaperInfo() const;
    /// The name that the feature's option has in the print schema; its local name is empty when there is none.
    SchemaName GetDeviceName(std::wstring_view feature) const;
    /// The tray that `option`, read from the tray feature `feature`, stands for. A tray that is not in kInputBinOptions
    /// counts as AutoSelect when it has a device name, which is then what gets written; without one it gives nothing.
    std::optional<InputBinChoice> GetInputBin(std::wstring_view feature,
                                              const std::optional<std::wstring>& option) const;

    /// A device-function parameter such as "QVdmOverlay"; empty when it is missing.
    std::wstring GetDeviceFunction(std::wstring_view name) const;
    std::wstring GetBindingEdge() const { return GetDeviceFunction(L"QVdmBindingEdge"); }

    /// The writers replace what the ticket has.
    void WritePaperSizeInfo(std::wstring_view feature, const PaperSizeInfo& paper);
    void SetPagePaperInfo(const PagePaperInfo& info);
    void SetMediaSize(const PaperSize& size);
    void RemoveMediaSize();
    void SetInputBin(const InputBinChoice& choice);
    /// Both the public and the private feature.
    void SetOrientation(Orientation orientation);
    void SetInsertPageType(InsertPageType type);
    void RemoveInsertPageType();
    /// Whether a filter has inserted the page, such as a blank cover, which is none of the document's pages.
    bool IsInsertedPage() const;
};

/// Only the exact text "Printer" leaves a function to the device.
inline bool IsFunctionByDriver(std::wstring_view deviceFunction) {
    return deviceFunction != L"Printer";
}
inline bool IsThreeSideBinding(std::wstring_view bindingEdge) {
    return bindingEdge == L"3Bind";
}

}  // namespace orbelis::xps
