// The values of the features that have no field: they come from other settings and from the user's lists.
#include "cpsui/normal/ticket/converter/print_schema_converter.h"
#include "platform/spooler.h"

namespace orbelis::plugin {
namespace {

constexpr int kWatermarkTransparency = 50;

// Each is two features, "...Index1" and "...Index2", of which a list has the same stock for both.
constexpr std::pair<std::string_view, int32_t TabPaperSettings::*> kTabStockFeatures[] = {
    {"JobQVdmPerPageSettingTabPaperSize", &TabPaperSettings::nPaperSize},
    {"JobQVdmPerPageSettingTabCount", &TabPaperSettings::nNumberOfTab},
    {"JobQVdmPerPageSettingTabAdjustSpaceAbove", &TabPaperSettings::nSpaceAbove},
    {"JobQVdmPerPageSettingTabAdjustSpaceBelow", &TabPaperSettings::nSpaceBelow},
    {"JobQVdmPerPageSettingTabAdjustGap", &TabPaperSettings::nGap},
    {"JobQVdmPerPageSettingTabAdjustTextPosition", &TabPaperSettings::nTextPosition},
};

constexpr TabPaperSettings kStockWithoutList{
    .nPaperSize = kPaperA4, .nNumberOfTab = 2, .nSpaceAbove = 34, .nSpaceBelow = 34, .nGap = 10};

// The first of the printer's colour profiles.
std::wstring IcmProfileName(HANDLE printer) {
    StoredValue files = ReadPrinterData(printer, L"CopyFiles\\ICM", L"Files");
    if (files.type == REG_MULTI_SZ) files.type = REG_SZ;
    return files.AsText().value_or(L"");
}

}  // namespace

std::optional<int> CPrintSchemaConverter::ComputeNumber(const FeatureInfo& feature) const {
    if (feature.treatment == Treatment::HalfPaper) return papers_.GetFoldedOutputPaper(PaperList::Half);
    if (feature.treatment == Treatment::QuarterPaper) return papers_.GetFoldedOutputPaper(PaperList::Quarter);
    if (feature.name == "PageQVdmWatermarkTransparentPercent") return kWatermarkTransparency;
    if (feature.name == "PageQVdmWatermarkSharing") return lists_.GetWatermarkOrderFlag(settings_.wWmkListPos);
    for (const auto& [name, member] : kTabStockFeatures) {
        if (!feature.name.starts_with(name)) continue;
        return (settings_.CoverMFP.nPerPageList == 0 ? kStockWithoutList : SelectedPerPageList().TabPaper).*member;
    }
    return std::nullopt;
}

std::wstring CPrintSchemaConverter::ComputeText(const FeatureInfo& feature) const {
    const std::string_view name = feature.name;
    if (name == "JobQVdmPerPageSettingListNameText")
        return std::wstring(TextOf(SelectedPerPageList().InterSheetListName));
    if (name == "JobQVdmPrintQualityICMProfileName") return IcmProfileName(lists_.Printer());
    if (name == "JobQVdmOverlayOverlayName") return IsCreatingForm() ? lists_.GetCreateFormName() : L"";
    if (name == "JobQVdmOverlayFileName") {
        return IsCreatingForm() ? lists_.GetCreateFormPath() : lists_.GetFormPath(settings_.nFormListPos);
    }
    const bool hasSecondForm = Device().IsValue("SoftOverlay_DlgType", "TYPE2") && settings_.bEnable2p == 1 &&
                               settings_.nOverlay == kOverlayOnAllPages;
    return name == "JobQVdmOtherOverlayFileName" && hasSecondForm ? lists_.GetFormPath(settings_.nFormListPos2p) : L"";
}

bool CPrintSchemaConverter::IsCreatingForm() const {
    return settings_.bCreateForm == 1 || (Device().HasOverlayModes() && IsFormCreation(settings_.nOverlay_Switch_op));
}

}  // namespace orbelis::plugin
