/*
 * Reads the watermark options of a ticket into one plain value. ReadWatermarkSettings first checks
 * the feature's own switch and lets Reader collect the rest, with Required turning an absent value
 * into an exception. Numbers and texts come from scored properties, choices from sub-feature
 * options, and paper and orientation from the ticket's general page settings.
 */
#include "xps/filter/filters/watermark/watermark_settings.h"

#include <algorithm>

#include "base/format.h"

namespace orbelis::xps {
namespace {

// Runs parallel to kStyles: the index of a matched name selects the style, so both arrays must
// keep the same order.
constexpr std::array<std::wstring_view, 4> kStyleOptions{L"Regular", L"Italic", L"Bold", L"BoldItalic"};
constexpr std::array kStyles{FontStyle::Regular, FontStyle::Italic, FontStyle::Bold, FontStyle::BoldItalic};
constexpr int kFullByte = 255;

template <class Value>
Value Required(std::optional<Value> value) {
    if (!value) throw CXDException(kNotFound);
    return std::move(*value);
}

// All names begin with that of the feature. A setting that is missing throws kNotFound.
class Reader {
public:
    explicit Reader(const CFilterTicket& ticket) : ticket_(ticket) {}

    WatermarkSettings Read() const {
        WatermarkSettings settings{
            .text = Required(ticket_.GetScoredPropertyString(Name(L"Text"), L"Ref")),
            .face = Required(ticket_.GetScoredPropertyString(Name(L"TextFontName"), Name(L"TextFontNameText"))),
            .size = Number(L"TextFontSizePoint"),
            .style = kStyles[MatchOption<size_t>(Required(Option(L"TextFontStyle")), kStyleOptions).value_or(0)],
            .transparency = IsOn(L"Transparent") ? std::clamp(Number(L"TransparentPercent"), 0, 100) : 0,
            .positionX = Number(L"PositionX"),
            .positionY = Number(L"PositionY"),
            .angle = Number(L"Angle"),
            .box = Box(),
            .repeat = IsOn(L"Repeat"),
            .firstPageOnly = IsOn(L"FirstPageOnly"),
            .paper = Required(ticket_.GetPagePaperInfo()).paper,
            .orientation = Required(ticket_.GetPaperOrientation()),
        };
        ReadColor(settings);
        return settings;
    }

private:
    static std::wstring Name(std::wstring_view suffix) { return std::wstring(kWatermarkFeature).append(suffix); }

    std::optional<std::wstring> Option(std::wstring_view suffix) const {
        return ticket_.GetSubFeatureOption(kWatermarkFeature, Name(suffix));
    }

    bool IsOn(std::wstring_view suffix) const { return Required(Option(suffix)) == L"ON"; }
    int Number(std::wstring_view suffix) const { return Required(ticket_.GetScoredPropertyInt(Name(suffix), L"Ref")); }

    // A number that goes with the feature's option; the option "Custom" has numbers of its own.
    std::optional<int> Component(std::wstring_view feature, std::wstring_view component) const {
        const auto option = Option(feature);
        if (!option) return std::nullopt;
        // For the colour's "R" this gives PageQVdmWatermarkTextFontColorR, or
        // PageQVdmWatermarkTextFontColorRCustom when the option is "Custom".
        const std::wstring property = Name(feature).append(component).append(option == L"Custom" ? L"Custom" : L"");
        return ticket_.GetScoredPropertyInt(Name(feature), property);
    }

    // A text without a colour of its own is grey, by its density.
    void ReadColor(WatermarkSettings& settings) const {
        const auto byte = [](int value) { return std::clamp(value, 0, kFullByte); };
        const auto red = Component(L"TextFontColor", L"R");
        const auto green = Component(L"TextFontColor", L"G");
        const auto blue = Component(L"TextFontColor", L"B");
        // All three components are needed; if one is missing, the others are dropped and the
        // density decides.
        if (red && green && blue) {
            settings.color = Format(L"#%02X%02X%02X", byte(*red), byte(*green), byte(*blue));
            return;
        }
        // Kept as read, so two densities beyond 100 give the same black but still compare as
        // different settings.
        settings.density = Required(Component(L"TextFontDensity", L"Percent"));
        // Higher density is darker: 0 gives white and 100 black. For 50, 127.5 is cut to 127,
        // which leaves 128 and "#808080".
        const int grey = kFullByte - static_cast<int>(std::clamp(settings.density, 0, 100) / 100.0 * kFullByte);
        settings.color = Format(L"#%02X%02X%02X", grey, grey, grey);
    }

    WatermarkBox Box() const {
        if (!IsOn(L"TextFontBox")) return WatermarkBox::None;
        // The type is an option below the box feature, not directly below the watermark, and is
        // read only when the box is on. A missing type fails the test below just like an unknown
        // one.
        const auto type = ticket_.GetSubFeatureOption(Name(L"TextFontBox"), Name(L"TextFontBoxType"));
        if (type != L"Circle" && type != L"Square") throw CXDException(E_FAIL);
        return type == L"Circle" ? WatermarkBox::Circle : WatermarkBox::Square;
    }

    // Held by reference, so a Reader must not outlive its ticket.
    const CFilterTicket& ticket_;
};

}  // namespace

std::optional<WatermarkSettings> ReadWatermarkSettings(const CFilterTicket& ticket) {
    if (Required(ticket.GetFeatureOption(kWatermarkFeature)) != L"ON") return std::nullopt;
    WatermarkSettings settings = Reader(ticket).Read();
    // Tested only after all settings are read, so an empty text beside a missing setting throws
    // instead of giving nothing.
    if (settings.text.empty()) return std::nullopt;
    return settings;
}

}  // namespace orbelis::xps
