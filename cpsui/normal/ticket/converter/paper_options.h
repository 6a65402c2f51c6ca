// The options of the paper features for given settings: the model's papers, the custom size and the spooler's forms,
// each with its measures at the job's resolution.
#pragma once

#include "common/device_data/custom_paper_source.h"
#include "cpsui/normal/ticket/converter/feature_catalog.h"

namespace orbelis::plugin {

class PaperOptions {
public:
    /// Borrows all. `printQuality` is that of the public DEVMODE.
    PaperOptions(const FeatureCatalog& catalog, HANDLE printer, const DocDMode& settings, int printQuality);

    /// 600 or 1200, as the name of the resolution option says.
    std::optional<int> GetResolution() const;

    /// nOutPaperSize; but the default paper stands in for an original that is too large to be printed at its size.
    int GetOutputPaper() const;
    /// The code of the half or the quarter of the output paper.
    std::optional<int> GetFoldedOutputPaper(PaperList fold) const;

    std::optional<OptionEntry> GetOption(const FeatureInfo& feature, int code) const;
    /// The printer's own papers, for its capabilities.
    std::vector<OptionEntry> ListUserPaperOptions(const FeatureInfo& feature) const;

    /// The code in the name of such an option: any number with the flag of the user papers.
    static std::optional<int> ParseUserPaperOption(std::string_view option);

private:
    bool ExceedsNormalPaperLimits(int code) const;
    std::optional<int> GetModelDefaultPaper() const;
    std::optional<PaperMetrics> Measure(PaperList list, int code, std::string_view keyword) const;
    std::optional<PaperMetrics> MeasureInputPaper(int code) const;
    PaperMetrics MeasureCustomSize(PaperList list) const;
    PaperMetrics WithCustomMargins(const PaperMetrics& size) const;
    bool IsFullBleed() const;
    int Dpi() const { return GetResolution().value_or(kStandardDpi); }

    const FeatureCatalog& catalog_;
    const CDeviceDataModel& device_;
    const FeatureInfo& inputPaper_;
    CCustomPaperSource userPapers_;
    const DocDMode& settings_;
    int printQuality_;
};

/// The width and length of the sheet of a paper list, from those of the whole sheet. Folded once, a sheet lies across:
/// its width is half the whole length, its length the whole width. Folded twice, that length is halved as well.
std::pair<int, int> FoldedSize(std::optional<PaperList> fold, int width, int length);

}  // namespace orbelis::plugin
