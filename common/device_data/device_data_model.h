// A model's device data as tickets need it: its feature settings, the options of its features, its papers and the
// ranges of its parameters. It stands on the data file that the model's context holds in memory, and never changes.
// Keys, keywords and values are compared exactly.
#pragma once

#include "common/datafile/sections.h"
#include "common/device_data/device_papers.h"
#include "common/model/capabilities/input_tray_table.h"

namespace orbelis {

/// Lengths in 0.1 mm.
struct PaperRanges {
    DataRange width;
    DataRange length;

    bool Contains(int paperWidth, int paperLength) const {
        return paperWidth >= width.minimum && paperWidth <= width.maximum && paperLength >= length.minimum &&
               paperLength <= length.maximum;
    }
};

enum class FigureType { Printer, Multifunction, Unknown };

class CDeviceDataModel {
public:
    /// Borrows both. Without a file the model is empty.
    CDeviceDataModel(const DataFileReader* file, const InputTrayTable& trays);

    bool HasSettings() const { return !featureSettings_.empty(); }
    std::optional<std::string_view> GetValue(std::string_view key) const;
    /// An empty key or text is no value that a setting can have.
    bool IsValue(std::string_view key, std::string_view text) const {
        return !key.empty() && !text.empty() && GetValue(key) == text;
    }
    /// A key that is absent counts as enabled.
    bool IsEnabled(std::string_view key) const { return !IsValue(key, "Disable"); }
    /// The later generation of copy protection, whose sections have other names.
    bool HasCopySecurity() const { return IsValue("CopyProtect", "TYPE2") || IsValue("CopyProtect", "TYPE3"); }
    /// Whether one mode chooses between the forms on the host and those in the device.
    bool HasOverlayModes() const { return IsValue("Overlay_DlgType", "SoftAndPrinter2Overlay"); }

    const std::string& GetVendorName() const { return vendorName_; }
    /// What the second side of a custom medium adds to its name, in the ANSI code page: the label of the item
    /// "CustomMedia_2nd" of "connectionStr", without access-key marks. Empty when the file has none.
    const std::string& GetCustomMediaLabel() const { return customMediaLabel_; }
    const std::string& GetPdlType() const { return pdlType_; }
    FigureType GetFigureType() const { return figureType_; }
    /// How many entries a per-page list may have, as the file states it; 0 when it does not.
    int GetEditLineCount() const { return LeadingInt(GetValue("PPS_LVEditLines").value_or("")); }
    /// In 0.1 mm, when the model prints no wider on custom paper.
    std::optional<int> GetCustomPaperWidthLimit() const;

    const DevicePapers& Papers() const { return papers_; }
    PaperRanges GetLargePaperRanges() const { return ReadPaperRanges("UserLargePaper"); }
    PaperRanges GetLongLengthPaperRanges() const { return ReadPaperRanges("UserLongLengthPaper"); }
    /// Width, height and where the tab begins.
    std::optional<std::array<int, 3>> GetTabPaperSize(std::string_view keyword) const;

    /// Empty for a feature that is disabled or unknown.
    OptionItems GetFeatureOptions(std::string_view feature) const;
    bool HasOption(std::string_view feature, std::string_view keyword) const;
    /// Whether the options of `feature` are a list that the model keeps under that name once read: those of sections
    /// with values of their own and the converted tray lists. Lists of keywords, of positions, of texts and the
    /// watermarks are read anew each time, and a feature's table options are not merged with them.
    bool IsOptionListKept(std::string_view feature) const;
    /// Without the automatic one.
    int GetTrayCount() const;

    /// Gives the separator page's texts, font names and font sizes in `values` the device's, by their keys
    /// ("TitleText", "UserFontSizePoint" ...), where the device states one: a text that is not empty, a size of one
    /// point or more. Other keys, and every value of a model without the section, stay as the caller set them.
    void ReadSeparatorPageValues(std::vector<Setting>& values) const;
    /// The title of the page behind a job; empty when the device gives none.
    std::string GetSeparatorPageText() const;

    /// In the unit of the ticket's parameter. The limits of the custom size are converted only `inInches`.
    std::optional<DataRange> GetParameterRange(std::string_view section, bool inInches) const;
    std::optional<DataRange> GetLengthRange(std::string_view section) const;

private:
    PaperRanges ReadPaperRanges(std::string_view sections) const;
    std::string SectionOfFeature(std::string_view feature) const;
    OptionItems ReadOptionSection(std::string_view section) const;
    void FilterOptions(std::string_view section, OptionItems& items) const;
    void NameTrayOptions(std::string_view section, OptionItems& items) const;

    const DataFileReader* file_;
    const InputTrayTable& trays_;
    std::map<std::string, std::string, std::less<>> featureSettings_;
    std::string vendorName_;
    std::string customMediaLabel_;
    std::string pdlType_;
    int printableWidth_ = 0;
    FigureType figureType_ = FigureType::Unknown;
    DevicePapers papers_;
};

struct ModelContext;

/// Made on the first call, and kept with the model.
const CDeviceDataModel& DeviceDataOf(ModelContext& model);

}  // namespace orbelis
