/*
 * Builds paper options by finding the entry for a code and then measuring it. The measuring has
 * separate branches for the custom size, the spooler's forms, an output that follows the original,
 * and the model's papers, which are looked up by keyword. Lengths are hundredths of a millimetre
 * here, while the settings and the model's limits hold tenths, hence the factors of 10. The
 * settings are borrowed and read at each call, so a result reflects their state at that moment.
 */
#include "cpsui/normal/ticket/converter/paper_options.h"

#include "base/format.h"
#include "common/commands/namespace_macros.h"
#include "common/model/capabilities/default_paper.h"
#include "common/model/model_context.h"
#include "common/paper/length_units.h"
#include "common/paper/paper_codes.h"

namespace orbelis::plugin {
namespace {

// ParseUserPaperOption reads this name back, so the two must change together. The four digits are
// a minimum; a longer code is written in full.
OptionEntry UserPaperOption(int code) {
    return {.name = Format("%s%04d", kUserPaperKeyword, code),
            .value = code,
            .schemaName = std::string(kKeywordsMacro) + "CustomMediaSize"};
}

// Takes microns and always measures at the standard resolution, as no job's resolution is
// involved. 210000 microns give 21000 hundredths of a millimetre.
PaperMetrics CapabilityMetrics(int widthMicrons, int heightMicrons) {
    const auto dots = [](int64_t microns) {
        // Rounds to whole mils first, then cuts to whole dots: 210000 microns are 8268 mils, which
        // are 4960 dots at 600 dpi.
        return static_cast<int>((microns * 10 + 127) / 254 * kStandardDpi / 1000);
    };
    const PaperMetrics size{(widthMicrons + 5) / 10, (heightMicrons + 5) / 10, dots(widthMicrons), dots(heightMicrons)};
    return size.WithMargins(kDefaultMarginDots);
}

}  // namespace

// A sheet of 21000 by 29700 gives a half of 14850 by 21000 and a quarter of 14850 by 10500. Any
// other list, or none, leaves the size as it is.
std::pair<int, int> FoldedSize(std::optional<PaperList> fold, int width, int length) {
    if (fold == PaperList::Half) return {length / 2, width};
    if (fold == PaperList::Quarter) return {length / 2, width / 2};
    return {width, length};
}

// Members are initialised in the order of their declaration: device_ must stay declared before
// userPapers_, whose initialiser uses it.
PaperOptions::PaperOptions(const FeatureCatalog& catalog, HANDLE printer, const DocDMode& settings, int printQuality)
    : catalog_(catalog),
      device_(catalog.Device()),
      inputPaper_(catalog["PageQVdmPaperSize"]),
      userPapers_(printer, device_.GetPdlType()),
      settings_(settings),
      printQuality_(printQuality) {}

std::optional<int> PaperOptions::GetResolution() const {
    const OptionEntry* option = catalog_["JobQVdmPrintQualityResolution"].FindByValue(settings_.byResolution);
    // The standard resolution is tried first, so it wins if a name holds both numbers. With
    // neither there is no result, and Dpi() falls back to the standard one.
    for (const int dpi : {kStandardDpi, kHighDpi}) {
        if (option && option->name.find(Format("%d", dpi)) != std::string::npos) return dpi;
    }
    return std::nullopt;
}

int PaperOptions::GetOutputPaper() const {
    const int output = settings_.nOutPaperSize;
    if (output != kOutPaperSameAsOriginal || !ExceedsNormalPaperLimits(settings_.nPaperSize)) return output;
    // Without a known default paper the code for "same as original" stays.
    return GetModelDefaultPaper().value_or(output);
}

std::optional<int> PaperOptions::GetFoldedOutputPaper(PaperList fold) const {
    int sheet = GetOutputPaper();
    // "Same as original" is no sheet that could be folded, so the input paper takes its place.
    if (sheet == kOutPaperSameAsOriginal) sheet = settings_.nPaperSize;
    // These keep their code when folded; Measure is given the paper list and derives the smaller
    // size from that.
    if (sheet == kPaperUser || IsServerFormCode(sheet)) return sheet;
    return device_.Papers().GetFoldedPaperCode(fold, sheet);
}

std::optional<OptionEntry> PaperOptions::GetOption(const FeatureInfo& feature, int code) const {
    const auto list = PaperListOf(feature);
    const OptionEntry* listed = feature.FindByValue(code);
    // A code that is not listed is accepted only as a spooler's form, and only for a paper
    // feature.
    if (!listed && !(list && code > 0 && IsServerFormCode(code))) return std::nullopt;
    OptionEntry option = listed ? *listed : UserPaperOption(code);

    // A tab paper has the measures of the input paper of its name.
    const OptionEntry* measured = list ? &option : inputPaper_.FindByName(option.name);
    auto metrics =
        measured ? Measure(list.value_or(PaperList::Input), measured->value, measured->keyword) : std::nullopt;
    if (list && IsFullBleed()) {
        // An output that follows the original has no full-bleed name to find under its own code,
        // so the input paper may answer for it. The margins then go, but the schema name stays.
        const bool followsInput = list == PaperList::Output && IsOutPaperSameAsOriginal(code);
        const auto name = device_.Papers().GetFullBleedName(*list, code);
        option.schemaName = name.value_or(option.schemaName);
        if (metrics &&
            (name || (followsInput && device_.Papers().GetFullBleedName(PaperList::Input, settings_.nPaperSize)))) {
            metrics = metrics->WithMargins({});
        }
    } else if (measured && metrics && IsFullBleed() &&
               device_.Papers().GetFullBleedName(PaperList::Input, measured->value)) {
        // A tab paper loses its margins like the input paper of its name, but keeps its own schema
        // name.
        metrics = metrics->WithMargins({});
    }
    // Replaces whatever properties the listed entry had; a paper that cannot be measured ends up
    // with none.
    option.properties = metrics ? PaperProperties(*metrics) : std::vector<ScoredProperty>();
    return option;
}

std::vector<OptionEntry> PaperOptions::ListUserPaperOptions(const FeatureInfo& feature) const {
    const auto fold = PaperListOf(feature);
    const bool isFolded = fold == PaperList::Half || fold == PaperList::Quarter;
    const OptionEntry* customSize = feature.FindByName(kUserPaperKeyword);
    std::vector<OptionEntry> options;
    for (const UserPaperEntry& paper : userPapers_.ListUserPapers()) {
        OptionEntry& option = options.emplace_back(UserPaperOption(paper.code));
        if (customSize && !customSize->schemaName.empty()) option.schemaName = customSize->schemaName;
        // The name belongs to the whole sheet, so a half or a quarter goes without it.
        if (!isFolded) option.displayText = paper.name;
        const auto [width, length] = FoldedSize(fold, paper.width, paper.length);
        option.properties = PaperProperties(CapabilityMetrics(width, length));
    }
    return options;
}

// The bare keyword is the custom size itself and not a form, so it gives nothing here.
std::optional<int> PaperOptions::ParseUserPaperOption(std::string_view option) {
    if (!option.starts_with(kUserPaperKeyword) || option == kUserPaperKeyword) return std::nullopt;
    const int code = LeadingDigits(option.substr(kUserPaperKeyword.size()));
    return IsServerFormCode(code) ? std::optional(code) : std::nullopt;
}

// The custom size and papers without measures count as within the limits.
bool PaperOptions::ExceedsNormalPaperLimits(int code) const {
    const auto metrics = code == kPaperUser ? std::nullopt : MeasureInputPaper(code);
    if (!metrics) return false;
    const PaperRanges normal{catalog_["PageQVdmOrgUserPaperSettingWidthMM"].limits.range,
                             catalog_["PageQVdmOrgUserPaperSettingLengthMM"].limits.range};
    // Only the maxima matter here. A maximum of 3000 tenths of a millimetre admits a width of up
    // to 30000 hundredths.
    if (metrics->width <= normal.width.maximum * 10 && metrics->height <= normal.length.maximum * 10) return false;

    const auto isWithin = [&](std::string_view key, const PaperRanges& ranges) {
        return device_.IsValue(key, "Enable") && ranges.Contains(metrics->width / 10, metrics->height / 10);
    };
    if (isWithin("UseLongLengthPaper", device_.GetLongLengthPaperRanges())) return false;
    // The range for large custom paper can excuse only a spooler's form; the long-length range
    // above applies to the model's papers too.
    return !IsServerFormCode(code) || !isWithin("UseLargeCustomPaper", device_.GetLargePaperRanges());
}

// Gives nothing if the model has no data file or its default paper is not among the input papers.
std::optional<int> PaperOptions::GetModelDefaultPaper() const {
    const ModelContext& model = CurrentModel();
    if (!model.dataFile) return std::nullopt;
    const std::string keyword = GetDefaultPaperNameForLocale(*model.pCapabilities, *model.dataFile);
    const OptionEntry* paper = FindBy(inputPaper_.entries, &OptionEntry::keyword, keyword);
    return paper ? std::optional(paper->value) : std::nullopt;
}

std::optional<PaperMetrics> PaperOptions::Measure(PaperList list, int code, std::string_view keyword) const {
    if (code == kPaperUser) return MeasureCustomSize(list);
    if (IsServerFormCode(code)) {
        const auto size = userPapers_.GetPaperSize(code, list, Dpi());
        return size ? std::optional(WithCustomMargins(*size)) : std::nullopt;
    }
    // This leads back into Measure, but with the input list, so it cannot come here a second time.
    if (list == PaperList::Output && IsOutPaperSameAsOriginal(code)) return MeasureInputPaper(settings_.nPaperSize);
    const PaperMetrics* metrics = device_.Papers().FindMetrics(list, keyword, Dpi());
    return metrics ? std::optional(*metrics) : std::nullopt;
}

std::optional<PaperMetrics> PaperOptions::MeasureInputPaper(int code) const {
    const OptionEntry* paper = inputPaper_.FindByValue(code);
    // A form that is not listed has no keyword and needs none, because Measure finds it by its
    // code.
    return Measure(PaperList::Input, code, paper ? std::string_view(paper->keyword) : "");
}

PaperMetrics PaperOptions::MeasureCustomSize(PaperList list) const {
    // Halves and quarters are cut from the output's custom size only when the output is custom;
    // otherwise the custom size is the original's.
    const bool ofOutput = list != PaperList::Input && settings_.nOutPaperSize == kPaperUser;
    const Size16 size = ofOutput ? settings_.sizOutUserDefPaperMM : settings_.sizInUserDefPaperMM;
    // A negative dmPrintQuality is one of the DMRES constants and not a number of dots, so only a
    // positive one is used.
    const int dpi = printQuality_ > 0 ? printQuality_ : Dpi();
    const auto [width, length] = FoldedSize(list, size.cx * 10, size.cy * 10);
    return WithCustomMargins(MeasurePaper(width, length, dpi));
}

PaperMetrics PaperOptions::WithCustomMargins(const PaperMetrics& size) const {
    const PaperMetrics* model = device_.Papers().FindMetrics(PaperList::Input, kUserPaperKeyword, Dpi());
    const qpd::Margins margins = model ? model->marginDots : kDefaultMarginDots;
    PaperMetrics metrics = size.WithMargins(margins);

    // Where there is no margin, a dot that was rounded up would lie beside the sheet.
    const int dpi = printQuality_ > 0 ? printQuality_ : Dpi();
    // Rounds down: 21000 hundredths of a millimetre at 600 dpi are 4960.6 dots and give 4960.
    const auto wholeDots = [&](int64_t length) { return static_cast<int>(length * dpi / 2540); };
    if (margins.left <= 0 || margins.right <= 0) metrics.printableWidthDot = wholeDots(size.width);
    if (margins.top <= 0 || margins.bottom <= 0) metrics.printableHeightDot = wholeDots(size.height);
    // The limit narrows the printable width only; the sheet's own width and the length stay.
    if (const auto limit = device_.GetCustomPaperWidthLimit()) {
        metrics.printableWidthDot = std::min(metrics.printableWidthDot, wholeDots(*limit * 10));
    }
    return metrics;
}

bool PaperOptions::IsFullBleed() const {
    return settings_.bFullBleed != 0 && device_.IsValue("FullBleed", "Enable");
}

}  // namespace orbelis::plugin
