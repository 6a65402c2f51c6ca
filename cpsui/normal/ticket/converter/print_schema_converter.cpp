// From the settings to values and options.
#include "cpsui/normal/ticket/converter/print_schema_converter.h"

#include "common/stores/form_list_store.h"
#include "cpsui/normal/ticket/converter/image_shift.h"
#include "cpsui/normal/ticket/converter/numbered_options.h"

namespace orbelis::plugin {
namespace {

// Returns a copy, which callers may alter without touching the catalogue.
std::optional<OptionEntry> CopyOf(const OptionEntry* option) {
    return option ? std::optional(*option) : std::nullopt;
}

OptionEntry WatermarkColorOption(const FeatureInfo& feature, int color) {
    const OptionEntry* named = feature.FindByValue(color);
    // The entry for a custom colour is passed over even if its value matches, so that the option
    // below carries the actual colour as properties.
    if (named && named->name != kCustomColorOption) return *named;
    return {.name = std::string(kCustomColorOption), .properties = ColorProperties(color, true)};
}

std::wstring DisplayTextOf(const ResidentProfileRecord& profile) {
    const std::wstring_view name = TextOf(profile.szProfileName);
    const std::wstring_view file = TextOf(profile.szDownloadName);
    return file.empty() ? std::wstring(name) : Format(L"%s (%s)", name, file);
}

}  // namespace

// The print quality is copied into papers_ here, so a later change to the DEVMODE does not reach
// it. The settings are held by reference, and changes to them do.
CPrintSchemaConverter::CPrintSchemaConverter(const ConversionSources& sources, DEVMODEW& devMode, DocDMode& settings)
    : catalog_(sources.catalog),
      lists_(sources.lists),
      fonts_(sources.fonts),
      devMode_(devMode),
      settings_(settings),
      papers_(catalog_, lists_.Printer(), settings, devMode.dmPrintQuality) {}

const InterSheetList& CPrintSchemaConverter::SelectedPerPageList() const {
    return lists_.GetInterSheetList(settings_.CoverMFP.nPerPageList);
}

std::optional<int> CPrintSchemaConverter::GetNumber(const FeatureInfo& feature) const {
    // A feature without a field has nothing stored, and its value is worked out from other
    // sources.
    if (!feature.field) return ComputeNumber(feature);
    const int stored = feature.field.Get(settings_);
    switch (feature.treatment) {
        case Treatment::ImageShift: return GetImageShift(settings_, feature.field);
        // Stored in hundredths of an inch and given in mils: 25 becomes 250. SetNumber divides by
        // 10 again, so 257 would come back as 250.
        case Treatment::BindShift: return stored * 10;
        // The product is formed in 64 bits, since a stored number may be too large to be
        // multiplied as an int.
        case Treatment::UserPaperInches: return KeepsHundredthsOfInch() ? static_cast<int>(stored * 10LL) : stored;
        case Treatment::OutputPaper: return papers_.GetOutputPaper();
        case Treatment::OverlayPrint:
            // On a device with overlay modes the print mode reads as 1, whatever the feature's own
            // field holds.
            return Device().HasOverlayModes() && settings_.nOverlay_Switch_op == kOverlayModePrint ? 1 : stored;
        default: return stored;
    }
}

std::wstring CPrintSchemaConverter::GetText(const FeatureInfo& feature) const {
    return feature.field ? std::wstring(feature.field.WideText(settings_)) : ComputeText(feature);
}

std::optional<OptionEntry> CPrintSchemaConverter::GetOption(const FeatureInfo& feature, int value) const {
    // Numbered lists come before the fixed entries. A simulation profile of 130 lies 2 after the
    // first value, 128, and is "List0002"; a value of 5 is outside the list and is looked up among
    // the entries below.
    if (const NumberedList* list = NumberedListOf(feature); list && list->Holds(value)) {
        return list->OptionAt(value - list->firstValue);
    }
    switch (feature.treatment) {
        case Treatment::InputPaper:
        case Treatment::OutputPaper:
        case Treatment::HalfPaper:
        case Treatment::QuarterPaper:
        case Treatment::TabPaper: return papers_.GetOption(feature, value);
        case Treatment::WatermarkColor: return WatermarkColorOption(feature, value);
        case Treatment::StampText: return GetStampTextOption(feature, value);
        case Treatment::FrontCoverTray: return GetCoverTrayOption(feature, value, "FCoverPrint");
        case Treatment::BackCoverTray: return GetCoverTrayOption(feature, value, "BCoverPrint");
        default: return CopyOf(feature.FindByValue(value));
    }
}

std::optional<OptionEntry> CPrintSchemaConverter::GetSelectedOption(const FeatureInfo& feature) const {
    // A font is stored as a text, so it has to be handled before GetNumber.
    if (feature.treatment == Treatment::FontName) return fonts_.FindFace(GetText(feature));
    const auto value = GetNumber(feature);
    return value ? GetOption(feature, *value) : std::nullopt;
}

// The texts that are kept in the device follow the fixed ones, or have a field of their own.
std::optional<OptionEntry> CPrintSchemaConverter::GetStampTextOption(const FeatureInfo& feature, int value) const {
    const FeatureInfo& machine = MachineStampTexts();
    // With copy security one field holds both kinds of text, and a fixed text wins if both lists
    // know the value.
    if (Device().HasCopySecurity()) {
        const OptionEntry* fixed = feature.FindByValue(value);
        return CopyOf(fixed ? fixed : machine.FindByValue(value));
    }
    // Here the stamp type tells which field counts. For a text from the machine the given value is
    // ignored and the machine's own field is read.
    if (settings_.nStampType == kStampFromMachine) return CopyOf(machine.FindByValue(machine.field.Get(settings_)));
    return CopyOf(feature.FindByValue(value));
}

// The filter that makes a cover must know which tray "same as the body" is.
std::optional<OptionEntry> CPrintSchemaConverter::GetCoverTrayOption(const FeatureInfo& feature, int tray,
                                                                     std::string_view key) const {
    // If the model does not say what makes the cover, the feature has no option at all.
    const auto madeBy = Device().GetValue(key);
    auto option = madeBy ? CopyOf(feature.FindByValue(tray)) : std::nullopt;
    // Only a cover that is not made by the printer, with the tray "same as the body", needs the
    // change below.
    if (!option || madeBy == "Printer" || tray != kTraySameAsBody) return option;
    const OptionEntry* body = catalog_["PageQVdmInputTray"].FindByValue(settings_.nDefaultSource);
    // The option keeps its name and takes only the schema name of the body's tray; an empty one
    // would wipe out its own.
    if (body && !body->schemaName.empty()) option->schemaName = body->schemaName;
    return option;
}

std::vector<OptionEntry> CPrintSchemaConverter::GetCapabilityOptions(const FeatureInfo& feature) const {
    if (feature.treatment == Treatment::FontName) return fonts_.GetFontOptions();
    std::vector<OptionEntry> options;
    for (const OptionEntry& option : feature.entries) {
        // Of entries that share a name, only the one that FindByName returns is listed, because
        // that name in a ticket leads back to it. The test compares addresses, so the loop must
        // not copy the entries.
        if (feature.FindByName(option.name) == &option) options.push_back(option);
    }
    std::ranges::move(ListFurtherOptions(feature), std::back_inserter(options));
    return options;
}

// Paper features and stamp texts are dealt with first, as their options are not numbered by
// position in a list.
std::vector<OptionEntry> CPrintSchemaConverter::ListFurtherOptions(const FeatureInfo& feature) const {
    if (PaperListOf(feature)) return papers_.ListUserPaperOptions(feature);
    if (feature.treatment == Treatment::StampText) return MachineStampTexts().entries;
    const NumberedList* list = NumberedListOf(feature);
    if (!list) return {};

    std::vector<OptionEntry> options;
    // The size before the insertion is the index of the new option, so the first watermark is
    // "List0001" and the first profile "List0000". Each source entry must add exactly one option:
    // leaving one out would shift the numbers and values of those after it.
    const auto add = [&](std::wstring text) { options.push_back(list->OptionAt(options.size(), std::move(text))); };
    if (list->profiles) {
        for (const auto& profile : ReadResidentProfiles(lists_.Printer(), *list->profiles)) add(DisplayTextOf(profile));
    } else if (feature.treatment == Treatment::WatermarkList) {
        for (const auto& watermark : lists_.GetWatermarks()) add(std::wstring(TextOf(watermark.record.szWmkTitle)));
    } else {
        // What remains is the form list, the only other numbered list without profiles.
        for (const std::wstring& path : ReadFormPaths(lists_.Printer())) add(GetFormDisplayName(path));
    }
    return options;
}

}  // namespace orbelis::plugin
