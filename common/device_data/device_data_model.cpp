/*
 * Reads a model's data file once into settings and papers, and answers later questions about
 * parameter ranges and tab sizes straight from the file. DeviceDataOf builds the object on first
 * use and keeps it in the model's state, so the model must outlive the references handed out. The
 * settings read in the constructor steer later calls: GetParameterRange, for one, asks them
 * whether the watermark is grey before it picks a section. Without a file the queries answer with
 * nothing or with default ranges.
 */
#include "common/device_data/device_data_model.h"

#include "common/model/model_context.h"
#include "common/paper/length_units.h"

namespace orbelis {
namespace {

constexpr int kMaxColorLevel = 255;
constexpr std::string_view kDensitySection = "WM_TextDensity";

using Sections = std::initializer_list<std::string_view>;

// The sections whose limits the file gives in 0.1 mm while the ticket counts the length otherwise.
const Sections kUserPaperSections = {"UserPaper_Width", "UserPaper_Length"};
// The file gives the distance alone; in a ticket the sign is the direction.
const Sections kDirectedShiftSections = {"ImgShiftMFP_FrontH", "ImgShiftMFP_FrontV", "ImgShiftMFP_BackH",
                                         "ImgShiftMFP_BackV"};
const Sections kShiftSections = {"ImgShiftMFP_FrontI", "ImgShiftMFP_FrontO", "ImgShiftMFP_BackI", "ImgShiftMFP_BackO",
                                 "ImgShiftPrn_FrontH", "ImgShiftPrn_FrontV", "ImgShiftPrn_BackH", "ImgShiftPrn_BackV",
                                 "BindShift_Front",    "BindShift_Back"};

bool IsOneOf(Sections sections, std::string_view section) {
    return std::ranges::count(sections, section) != 0;
}

// In thousandths of an inch, cut towards zero: 10 mm give 393. The product is taken in 64 bits, so
// a large limit cannot overflow it.
int MillimetresToMils(int millimetres) {
    return static_cast<int>(millimetres * int64_t{10000} / 254);
}

DataRange Convert(const DataRange& range, int (*convert)(int)) {
    return {convert(range.minimum), convert(range.maximum), convert(range.defaultValue)};
}

// The file counts a grey watermark's density, the ticket its lightness.
DataRange GreyLevelRange(const std::optional<DataRange>& density) {
    if (!density) return {0, kMaxColorLevel, kMaxColorLevel / 2};
    const int stated = density->defaultValue;
    // A stated 55 becomes 200, while a value outside 0 to 255 is clamped and not turned round: 300
    // gives 255. The file's own limits are not used.
    const int within = std::clamp(stated, 0, kMaxColorLevel);
    return {0, kMaxColorLevel, stated == within ? kMaxColorLevel - stated : within};
}

struct KeptDeviceData {
    std::once_flag made;
    std::optional<CDeviceDataModel> data;
};

}  // namespace

const CDeviceDataModel& DeviceDataOf(ModelContext& model) {
    auto& kept = model.State<KeptDeviceData>();
    // Callers on several threads wait for the one that builds, and a constructor that throws
    // leaves the flag unset, so the next call tries again.
    std::call_once(kept.made, [&] {
        kept.data.emplace(model.dataFile ? &*model.dataFile : nullptr, model.pCapabilities->inputTrays);
    });
    return *kept.data;
}

CDeviceDataModel::CDeviceDataModel(const DataFileReader* file, const InputTrayTable& trays)
    : file_(file), trays_(trays) {
    if (!file) return;
    for (auto& [key, value] : ReadSettings(*file, "FeatureSetting")) {
        // emplace keeps the first value of a key that the file repeats, unlike the device
        // information below, where the last wins.
        featureSettings_.emplace(std::move(key), std::move(value));
    }
    // Names are matched as they are written, letter case included, here and in the device information below.
    // The first item that names a known figure decides; one that names another is passed over.
    for (const auto& [name, value] : ReadSettings(*file, "PaperSizeFigure")) {
        if (name != "FigureType") continue;
        if (value == "Printer" || value == "MFP") {
            figureType_ = value == "MFP" ? FigureType::Multifunction : FigureType::Printer;
            break;
        }
    }
    // A later item of a name overwrites an earlier one.
    for (const auto& [name, value] : ReadSettings(*file, "DevInfo")) {
        if (name == "PDLType") pdlType_ = value;
        if (name == "PrintableWidth") printableWidth_ = LeadingInt(value);
    }
    const auto registry = ReadSettings(*file, "RegistryKeySetting", SettingLayout::Long);
    if (const Setting* vendor = FindBy(registry, &Setting::name, "VendorName")) vendorName_ = vendor->value;
    // Read as the option lists of texts are, whose labels lose their access-key marks.
    for (SectionText& text : ReadTextChain(*file, "connectionStr")) {
        if (text.key != "CustomMedia_2nd") continue;
        customMediaLabel_ = std::move(text.label);
        std::erase(customMediaLabel_, '&');
        break;
    }
    papers_ = DevicePapers(*file);
}

// The view points into featureSettings_, which nothing changes after construction, so it is good
// for as long as the model lives.
std::optional<std::string_view> CDeviceDataModel::GetValue(std::string_view key) const {
    const auto setting = featureSettings_.find(key);
    if (setting == featureSettings_.end()) return std::nullopt;
    return setting->second;
}

std::optional<int> CDeviceDataModel::GetCustomPaperWidthLimit() const {
    if (printableWidth_ <= 0 || !IsValue("CustomPaperType", "TYPE3")) return std::nullopt;
    return printableWidth_;
}

PaperRanges CDeviceDataModel::ReadPaperRanges(std::string_view sections) const {
    const auto width = file_ ? ReadSizePair(*file_, std::string(sections) + "_Width") : std::nullopt;
    // The width decides: without it a length section is not even looked at, and both ranges stay
    // at their defaults.
    if (!width) return {};
    return {*width, ReadSizePair(*file_, std::string(sections) + "_Length").value_or(DataRange{})};
}

std::optional<std::array<int, 3>> CDeviceDataModel::GetTabPaperSize(std::string_view keyword) const {
    if (!file_) return std::nullopt;
    for (const auto& item : ReadSectionItems<qpd::ValueItem>(*file_, "TabPaperPaperSize")) {
        if (file_->ReadDataStringA(item.head.key) == keyword) return std::to_array(item.sizes);
    }
    return std::nullopt;
}

std::optional<DataRange> CDeviceDataModel::GetParameterRange(std::string_view section, bool inInches) const {
    if (!file_) return std::nullopt;
    if (section == "WM_ColorSetting" && IsValue("WatermarkColor", "TypeMono")) section = kDensitySection;
    const auto range = ReadRangeSection(*file_, section);
    // Returned before the test for open bounds, so a grey watermark has a range even where the
    // file has no density section.
    if (section == kDensitySection) return GreyLevelRange(range);
    if (!range || range->minimum == qpd::kNoBound || range->maximum == qpd::kNoBound) return std::nullopt;

    if (IsOneOf(kUserPaperSections, section)) return inInches ? Convert(*range, ConvertMetricToInch) : range;
    const bool isDirected = IsOneOf(kDirectedShiftSections, section);
    if (!isDirected && !IsOneOf(kShiftSections, section)) return range;
    // These limits are converted whatever `inInches` says. A directed shift of at most 250 mm has
    // the maximum 9842 and so the minimum -9842; the file's own minimum is dropped.
    DataRange shift = Convert(*range, MillimetresToMils);
    if (isDirected) shift.minimum = -shift.maximum;
    return shift;
}

std::optional<DataRange> CDeviceDataModel::GetLengthRange(std::string_view section) const {
    const auto rule = file_ ? ReadTextLimitRule(*file_, section) : std::nullopt;
    const auto kind = rule ? rule->lengthKind : qpd::LengthKind::None;
    // The result does not say which of the two units it counts in, wide characters or ANSI bytes.
    // A rule of another kind sets no length range.
    if (kind != qpd::LengthKind::WideCharacters && kind != qpd::LengthKind::AnsiBytes) return std::nullopt;
    return DataRange{static_cast<int>(rule->minLength), static_cast<int>(rule->maxLength)};
}

}  // namespace orbelis
