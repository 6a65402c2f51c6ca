// From a ticket's options and values back into the settings. A ticket may hold anything.
#include "common/paper/length_units.h"
#include "common/records/option_values.h"
#include "cpsui/normal/ticket/converter/image_shift.h"
#include "cpsui/normal/ticket/converter/numbered_options.h"
#include "cpsui/normal/ticket/converter/print_schema_converter.h"

namespace orbelis::plugin {
namespace {

bool Fits(DocField field, int value) {
    if (field.size == sizeof value) return true;
    const int count = 1 << (8 * field.size);
    return field.kind == FieldKind::Signed ? value > -count / 2 && value < count / 2 : value >= 0 && value < count;
}

// The stated limits are narrower than what the dialogs allow in places, such as for long paper, so they cannot decide.
// But nothing that must be positive may be zero or less.
bool MakesSense(const FeatureInfo& feature, int value) {
    return Fits(feature.field, value) && (value > 0 || feature.limits.range.minimum <= 0);
}

}  // namespace

bool CPrintSchemaConverter::SetOptionValue(const FeatureInfo& feature, std::string_view option) {
    if (feature.treatment == Treatment::OverlayPrint && Device().HasOverlayModes()) return true;
    if (feature.treatment == Treatment::StampText) return SetStampText(feature, option);
    auto value = GetOptionValue(feature, option);
    if (value && feature.treatment == Treatment::CoverMode) value = CoverModeOfModel(feature, *value);
    if (value) SetNumber(feature, *value);
    return value.has_value();
}

// "Blank" names the driver's blank cover and the device's alike. Where the device makes the cover, the dialogs store
// the device's, which alone becomes a job command.
int CPrintSchemaConverter::CoverModeOfModel(const FeatureInfo& feature, int value) const {
    const std::string_view maker = feature.field == DOC_FIELD(nFrontCoverMode) ? "FCoverPrint" : "BCoverPrint";
    return value == kCoverBlank && !Device().IsValue(maker, "Driver") ? kCoverBlankByDevice : value;
}

std::optional<int> CPrintSchemaConverter::GetOptionValue(const FeatureInfo& feature, std::string_view option) const {
    if (const OptionEntry* listed = feature.FindByName(option)) return listed->value;
    if (PaperListOf(feature)) return PaperOptions::ParseUserPaperOption(option);
    const NumberedList* list = NumberedListOf(feature);
    if (!list) return std::nullopt;
    const auto value = list->ValueOf(option);
    return list->profiles ? value : value.value_or(list->firstValue);
}

bool CPrintSchemaConverter::SetStampText(const FeatureInfo& feature, std::string_view option) {
    const OptionEntry* ofMachine = MachineStampTexts().FindByName(option);
    const OptionEntry* text = ofMachine ? ofMachine : feature.FindByName(option);
    if (!text) return false;
    const bool inOwnField = ofMachine && !Device().HasCopySecurity();
    settings_.nStampType = inOwnField ? kStampFromMachine : kStampFixed;
    (inOwnField ? MachineStampTexts() : feature).field.Set(settings_, text->value);
    return true;
}

void CPrintSchemaConverter::SetNumber(const FeatureInfo& feature, int value, bool isUserPaper) {
    const Treatment treatment = feature.treatment;
    if (treatment == Treatment::BindShift || (treatment == Treatment::UserPaperInches && KeepsHundredthsOfInch())) {
        value /= 10;
    }
    if (treatment == Treatment::NotReadBack || !MakesSense(feature, value)) return;
    if (treatment == Treatment::ImageShift) return SetImageShift(settings_, feature.field, value);
    feature.field.Set(settings_, value);

    if (treatment == Treatment::UserPaperWidth && isUserPaper) devMode_.dmPaperWidth = value;
    if (treatment == Treatment::UserPaperLength && isUserPaper) devMode_.dmPaperLength = value;
    if (treatment == Treatment::InputTray) devMode_.dmDefaultSource = value;
    if (treatment == Treatment::BindShift) {
        // Hundredths of an inch, and whole millimetres.
        const bool isFront = feature.field == DOC_FIELD(nBindingUp_Inch);
        (isFront ? DOC_FIELD(nBindingUp) : DOC_FIELD(nBindingDown)).Set(settings_, MilToTenthMmRound(value));
    }
}

void CPrintSchemaConverter::SetText(const FeatureInfo& feature, std::wstring_view text) {
    if (text.size() < feature.field.size / sizeof(wchar_t)) feature.field.SetText(settings_, text);
}

}  // namespace orbelis::plugin
