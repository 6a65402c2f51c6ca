#include "cpsui/normal/ticket/filter_features.h"

#include "base/encoding.h"
#include "base/format.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "common/paper/binding.h"
#include "platform/host_process.h"

namespace orbelis::plugin {
namespace {

struct FilterControlEntry {
    std::string_view property;
    std::string_view controlKey;
    std::string_view deviceKey = {};  // decides when the control key is absent
};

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
    if (!stated.empty() || control.deviceKey.empty()) return stated;
    const std::string_view value = device.GetValue(control.deviceKey).value_or("");
    if (control.deviceKey != kOverlayKind) return value;
    if (value == "SoftOverlay" || device.HasOverlayModes()) return "Driver";
    return value == "PrinterOverlay" ? "Printer" : "";
}

bool OffersPreview(const CDeviceDataModel& device) {
    return IsUiVariantKey("OTHERTAB_ENABLE") && device.IsValue("PrintPreview", "Enable");
}

constexpr std::string_view kResolutionFeature = "JobQVdmPrintQualityResolutionForFilter";
constexpr std::string_view kBlackFeature = "JobQVdmPrintWithBlackForFilter";
constexpr std::string_view kBlackTargetFeature = "JobQVdmPrintWithBlackTargetForFilter";
constexpr std::string_view kBlackTargetSource = "JobQVdmPrintWithBlackTarget";

// A feature that has the options of another.
struct FilterFeature {
    std::string_view name;
    std::string_view source;
    int value;
};

std::vector<FilterFeature> ListFilterFeatures(const CPrintSchemaConverter& converter) {
    const CDeviceDataModel& device = converter.Device();
    const DocDMode& settings = converter.Settings();
    const bool collates = converter.PublicSettings().dmCollate == DMCOLLATE_TRUE || settings.bCollate == 1;
    const int binding = GetBindingPosition(*CurrentModel().pCapabilities, settings.nOrientation, settings);
    std::vector<FilterFeature> features{{"JobQVdmCollateForFilter", "JobQVdmCollate", collates},
                                        {"PageQVdmBindingForFilter", "PageQVdmBinding", binding}};
    if (device.HasOverlayModes()) {
        features.push_back(
            {"JobQVdmOverlayCreate", "JobQVdmOverlayCreate", IsFormCreation(settings.nOverlay_Switch_op)});
    }
    if (device.IsValue("PrintWithBlack", "Driver")) {
        const bool blackens = settings.nColorMode == kColorModeGrayscale && settings.bPrintBlack == 1;
        features.push_back({kBlackFeature, "JobQVdmPrintWithBlack", blackens});
    }
    if (OffersPreview(device)) {
        features.push_back({"JobQVdmPrintPreviewForFilter", "JobQVdmPrintPreview", IsPreviewedJob(device, settings)});
    }
    return features;
}

constexpr std::pair<std::string_view, std::string_view> kTabPaperFeatures[] = {
    {"JobQVdmPerPageTabSizeA4PaperInfoForFilter", "TabSizeA4"},
    {"JobQVdmPerPageTabSize8PaperInfoForFilter", "TabSize8"},
};

void WriteTabPapers(const FeatureCatalog& catalog, ElementWriter& writer, bool isWanted) {
    const FeatureInfo& sizes = catalog["JobQVdmPerPageSettingTabPaperSizeIndex1"];
    for (const auto& [feature, keyword] : kTabPaperFeatures) {
        writer.Document().RemoveFeature(feature);
        const OptionEntry* paper = FindBy(sizes.entries, &OptionEntry::keyword, keyword);
        if (!isWanted || !paper) continue;
        OptionEntry option{paper->name};
        if (const auto size = catalog.Device().GetTabPaperSize(keyword)) {
            const auto [width, height, tabStart] = *size;
            option.properties = {{"Width", width}, {"Height", height}, {"HorzTab", tabStart}};
        }
        writer.Document().AppendToRoot(writer.WriteTicketFeature(feature, option));
    }
}

OptionEntry ResolutionOption(int dpi) {
    return {Format("%ddpi", dpi)};
}

}  // namespace

void WriteFilterControls(const CDeviceDataModel& device, ElementWriter& ticket) {
    for (const FilterControlEntry& control : kFilterControls) {
        const std::string_view value = ControlValue(device, control);
        if (!value.empty()) ticket.WriteDevmodeProperty(control.property, FromAnsi(value));
    }
}

void WriteFilterFeatures(const CPrintSchemaConverter& converter, ElementWriter& ticket) {
    const FeatureCatalog& catalog = converter.Catalog();
    CPrintTicketDom& document = ticket.Document();
    for (const auto& [name, source, value] : ListFilterFeatures(converter)) {
        document.RemoveFeature(name);
        const OptionEntry* option = catalog[source].FindByValue(value);
        if (!option) continue;
        SchemaElement element = ticket.WriteTicketFeature(name, {option->name});
        const OptionEntry* target = catalog[kBlackTargetSource].FindByValue(converter.Settings().nPrintBlack);
        if (name == kBlackFeature && value && target) {
            element.Add(ticket.WriteTicketFeature(kBlackTargetFeature, {target->name}));
        }
        document.AppendToRoot(std::move(element));
    }
    document.RemoveFeature(kResolutionFeature);
    if (const auto dpi = converter.Papers().GetResolution()) {
        document.AppendToRoot(ticket.WriteTicketFeature(kResolutionFeature, ResolutionOption(*dpi)));
    }
    WriteTabPapers(catalog, ticket, converter.Settings().CoverMFP.bUsePerPageSet != 0);
}

void WriteFilterFeatureCapabilities(const CPrintSchemaConverter& converter, ElementWriter& capabilities) {
    const FeatureCatalog& catalog = converter.Catalog();
    CPrintTicketDom& document = capabilities.Document();
    for (const FilterFeature& feature : ListFilterFeatures(converter)) {
        document.RemoveFeature(feature.name);
        SchemaElement element = capabilities.WriteCapabilitiesOptions(feature.name, catalog[feature.source].entries);
        if (feature.name == kBlackFeature) {
            element.Add(
                capabilities.WriteCapabilitiesOptions(kBlackTargetFeature, catalog[kBlackTargetSource].entries));
        }
        document.AppendToRoot(std::move(element));
    }
    document.RemoveFeature(kResolutionFeature);
    const OptionEntry resolutions[] = {ResolutionOption(96), ResolutionOption(kStandardDpi),
                                       ResolutionOption(kHighDpi)};
    document.AppendToRoot(capabilities.WriteCapabilitiesOptions(kResolutionFeature, resolutions));
    WriteTabPapers(catalog, capabilities, true);
}

bool IsPreviewedJob(const CDeviceDataModel& device, const DocDMode& settings) {
    return settings.bPrintPreview != 0 && OffersPreview(device) && IsNetFramework3Installed();
}

}  // namespace orbelis::plugin
