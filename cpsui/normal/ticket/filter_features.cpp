/*
 * Gathers from the settings and the model's data what the XPS filters need, and writes it as
 * properties and features. ListFilterFeatures makes one list that both the ticket and the
 * capabilities are written from, so for the same converter they cover the same features. A ticket
 * gets only the option that matches each value, while capabilities get all options and ignore the
 * value. An old feature is removed from the document before its successor is appended.
 */
#include "cpsui/normal/ticket/filter_features.h"

#include "base/encoding.h"
#include "base/format.h"
#include "base/guard.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "common/paper/binding.h"
#include "platform/host_process.h"

namespace orbelis::plugin {
namespace {

// A row without a device key yields a property only when the model states the control key itself.
struct FilterControlEntry {
    std::string_view property;
    std::string_view controlKey;
    std::string_view deviceKey = {};  // decides when the control key is absent
};

// This key's values are not passed on as they are: ControlValue translates them into who does the
// overlay.
constexpr std::string_view kOverlayKind = "Overlay_DlgType";

constexpr FilterControlEntry kFilterControls[] = {
    {"QVdmFeatureBookletPrint", "FltCtrlBookletPrint", "BookletPrint"},
    {"QVdmFeatureFCoverPrint", "FltCtrlFCoverPrint", "FCoverPrint"},
    {"QVdmFeatureBCoverPrint", "FltCtrlBCoverPrint", "BCoverPrint"},
    {"QVdmSeparatePagePrint", "FltCtrlSeparatePagePrint"},
    {"QVdmFeatureOHPInterleavePrint", "FltCtrlOHPInterleavePrint", "OHPPrint"},
    {"QVdmImageShiftPrint", "FltCtrlImageShiftPrint", "ImageShiftPrint"},
    {"QVdmOverlay", "FltCtrlOverlay", kOverlayKind},
    {"QVdmSaveBlankPaper", "FltCtrlSaveBlankPaper", "SaveBlankPaper"},
    {"QVdmPrintWithBlack", "FltCtrlPrintWithBlack", "PrintWithBlack"},
    {"QVdmDeletePageQVdm", "FltCtrlDeletePageQVdm"},
};

std::string_view ControlValue(const CDeviceDataModel& device, const FilterControlEntry& control) {
    const std::string_view stated = device.GetValue(control.controlKey).value_or("");
    // A value stated for the filter control wins over anything derived from the device key. An
    // empty result means that no property is written.
    if (!stated.empty() || control.deviceKey.empty()) return stated;
    const std::string_view value = device.GetValue(control.deviceKey).value_or("");
    if (control.deviceKey != kOverlayKind) return value;
    // The driver is tested first, so a device with overlay modes gives Driver even when its value
    // is PrinterOverlay. A value that matches neither, on a device without modes, gives nothing.
    if (value == "SoftOverlay" || device.HasOverlayModes()) return "Driver";
    return value == "PrinterOverlay" ? "Printer" : "";
}

bool OffersPreview(const CDeviceDataModel& device) {
    return IsUiVariantKey("OTHERTAB_ENABLE") && device.IsValue("PrintPreview", "Enable");
}

constexpr std::string_view kResolutionFeature = "JobQVdmPrintQualityResolutionForFilter";
constexpr std::string_view kBlackFeature = "JobQVdmPrintWithBlackForFilter";
// ListFilterFeatures does not list this one: both writers nest it inside the black feature.
constexpr std::string_view kBlackTargetFeature = "JobQVdmPrintWithBlackTargetForFilter";
constexpr std::string_view kBlackTargetSource = "JobQVdmPrintWithBlackTarget";

// A feature that has the options of another; the resolution has options of its own, and its value is in dots per inch,
// 0 when it is neither of the two.
struct FilterFeature {
    std::string_view name;
    // Names the catalog feature whose options are used. It is empty for the resolution, which
    // therefore must not be looked up in the catalog.
    std::string_view source;
    int value;
};

std::vector<FilterFeature> ListFilterFeatures(const CPrintSchemaConverter& converter) {
    const CDeviceDataModel& device = converter.Device();
    const DocDMode& settings = converter.Settings();
    // Either the public or the private setting is enough to collate. The flag becomes 0 or 1 and
    // is later matched against the option values.
    const bool collates = converter.PublicSettings().dmCollate == DMCOLLATE_TRUE || settings.bCollate == 1;
    // The binding is worked out from the current model, not from the converter, so both must stand
    // for the same model.
    const int binding = GetBindingPosition(*CurrentModel().pCapabilities, settings.nOrientation, settings);
    std::vector<FilterFeature> features{{"JobQVdmCollateForFilter", "JobQVdmCollate", collates},
                                        {"PageQVdmBindingForFilter", "PageQVdmBinding", binding}};
    if (device.HasOverlayModes()) {
        features.push_back(
            {"JobQVdmOverlayCreate", "JobQVdmOverlayCreate", IsFormCreation(settings.nOverlay_Switch_op)});
    }
    if (device.IsValue("PrintWithBlack", "Driver")) {
        // The value is what takes effect, not just the stored flag: a colour job with bPrintBlack
        // set to 1 still gives 0.
        const bool blackens = settings.nColorMode == kColorModeGrayscale && settings.bPrintBlack == 1;
        features.push_back({kBlackFeature, "JobQVdmPrintWithBlack", blackens});
    }
    // Listed even when it is 0, because the capabilities offer the choices regardless. The ticket
    // writer then leaves it out.
    features.push_back({kResolutionFeature, {}, converter.Papers().GetResolution().value_or(0)});
    if (OffersPreview(device)) {
        features.push_back({"JobQVdmPrintPreviewForFilter", "JobQVdmPrintPreview", IsPreviewedJob(device, settings)});
    }
    return features;
}

OptionEntry ResolutionOption(int dpi) {
    // The format is a number followed by the letters dpi, so 96 gives 96dpi.
    return {Format("%ddpi", dpi)};
}

std::optional<SchemaElement> WriteTicketFeature(const CPrintSchemaConverter& converter, const FilterFeature& feature,
                                                ElementWriter& ticket) {
    const auto& [name, source, value] = feature;
    // Handled before the catalog is used, since this feature has no source there.
    if (name == kResolutionFeature) {
        return value ? std::optional(ticket.WriteTicketFeature(name, ResolutionOption(value))) : std::nullopt;
    }
    const FeatureCatalog& catalog = converter.Catalog();
    const OptionEntry* option = catalog[source].FindByValue(value);
    // The caller has already removed the old element, so a value without an option leaves the
    // feature absent from the ticket.
    if (!option) return std::nullopt;
    SchemaElement element = ticket.WriteTicketFeature(name, {option->name});
    const OptionEntry* target = catalog[kBlackTargetSource].FindByValue(converter.Settings().nPrintBlack);
    // The target is named only when black printing applies and the stored target has an option.
    // Otherwise the black feature stands without it.
    if (name == kBlackFeature && value && target) {
        element.Add(ticket.WriteTicketFeature(kBlackTargetFeature, {target->name}));
    }
    return element;
}

SchemaElement WriteCapabilitiesFeature(const FeatureCatalog& catalog, const FilterFeature& feature,
                                       ElementWriter& capabilities) {
    if (feature.name == kResolutionFeature) {
        const OptionEntry resolutions[] = {ResolutionOption(96), ResolutionOption(kStandardDpi),
                                           ResolutionOption(kHighDpi)};
        return capabilities.WriteCapabilitiesOptions(feature.name, resolutions);
    }
    SchemaElement element = capabilities.WriteCapabilitiesOptions(feature.name, catalog[feature.source].entries);
    if (feature.name == kBlackFeature) {
        element.Add(capabilities.WriteCapabilitiesOptions(kBlackTargetFeature, catalog[kBlackTargetSource].entries));
    }
    return element;
}

// The order matters to WriteTabPaperInfo, which stops at the first keyword it cannot find: without
// TabSize8, the A4 element is still written.
constexpr std::pair<std::string_view, std::string_view> kTabPaperFeatures[] = {
    {"JobQVdmPerPageTabSizeA4PaperInfoForFilter", "TabSizeA4"},
    {"JobQVdmPerPageTabSize8PaperInfoForFilter", "TabSize8"},
};

}  // namespace

void WriteTabPaperInfo(const FeatureCatalog& catalog, ElementWriter& writer) {
    const FeatureInfo& sizes = catalog["JobQVdmPerPageSettingTabPaperSizeIndex1"];
    for (const auto& [feature, keyword] : kTabPaperFeatures) {
        const OptionEntry* paper = FindBy(sizes.entries, &OptionEntry::keyword, keyword);
        // Without the first, the filter is told of neither. That is no failure of the ticket, or the job would lose
        // every private setting over a tab paper.
        if (!paper) return;
        OptionEntry option{paper->name};
        // A paper whose size is not known is still named, but without its measures.
        if (const auto size = catalog.Device().GetTabPaperSize(keyword)) {
            const auto [width, height, tabStart] = *size;
            option.properties = {{"Width", width}, {"Height", height}, {"HorzTab", tabStart}};
        }
        // Removal waits until the paper has been found, so what the document said stays when the
        // model does not offer it.
        writer.Document().RemoveFeature(feature);
        writer.Document().AppendToRoot(writer.WriteTicketFeature(feature, option));
    }
}

// A control that cannot be written ends the walk, and what was written stays: without it the filters do the work
// themselves, which is no reason to fail the conversion.
void WriteFilterControls(const CDeviceDataModel& device, ElementWriter& ticket) noexcept {
    Guard([&] {
        for (const FilterControlEntry& control : kFilterControls) {
            const std::string_view value = ControlValue(device, control);
            if (!value.empty()) ticket.WriteDevmodeProperty(control.property, FromAnsi(value));
        }
    });
}

HRESULT WriteFilterFeatures(const CPrintSchemaConverter& converter, ElementWriter& ticket) noexcept {
    return GuardResult([&] {
        CPrintTicketDom& document = ticket.Document();
        for (const FilterFeature& feature : ListFilterFeatures(converter)) {
            // Removed even if nothing is written in its place, so that an earlier job's value does
            // not outlast the settings it came from.
            document.RemoveFeature(feature.name);
            if (auto element = WriteTicketFeature(converter, feature, ticket))
                document.AppendToRoot(std::move(*element));
        }
        // Without a per-page list, what an earlier conversion said of the tab papers stays: it is the model's.
        if (converter.Settings().CoverMFP.bUsePerPageSet != 0) WriteTabPaperInfo(converter.Catalog(), ticket);
    });
}

HRESULT WriteFilterFeatureCapabilities(const CPrintSchemaConverter& converter, ElementWriter& capabilities) noexcept {
    return GuardResult([&] {
        CPrintTicketDom& document = capabilities.Document();
        for (const FilterFeature& feature : ListFilterFeatures(converter)) {
            document.RemoveFeature(feature.name);
            document.AppendToRoot(WriteCapabilitiesFeature(converter.Catalog(), feature, capabilities));
        }
        // Written whatever bUsePerPageSet holds, unlike in the ticket, because capabilities
        // describe the model and not one job.
        WriteTabPaperInfo(converter.Catalog(), capabilities);
    });
}

bool IsPreviewedJob(const CDeviceDataModel& device, const DocDMode& settings) {
    // The framework is looked for only when the job asks for a preview and the model offers one.
    return settings.bPrintPreview != 0 && OffersPreview(device) && IsNetFramework3Installed();
}

}  // namespace orbelis::plugin
