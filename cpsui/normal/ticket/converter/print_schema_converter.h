// Between one job's settings and the values of the private features, in both directions. Make one for each conversion:
// it borrows all that it is given.
#pragma once

#include "cpsui/normal/ticket/converter/font_list.h"
#include "cpsui/normal/ticket/converter/paper_options.h"
#include "cpsui/normal/ticket/user_registry_source.h"

namespace orbelis::plugin {

/// What a conversion knows of its model, its printer and its user.
struct ConversionSources {
    const FeatureCatalog& catalog;
    CUserRegistrySource& lists;
    FontList& fonts;
};

class CPrintSchemaConverter {
public:
    CPrintSchemaConverter(const ConversionSources& sources, DEVMODEW& devMode, DocDMode& settings);

    const FeatureCatalog& Catalog() const { return catalog_; }
    const CDeviceDataModel& Device() const { return catalog_.Device(); }
    const PaperOptions& Papers() const { return papers_; }
    FontList& Fonts() const { return fonts_; }
    const DEVMODEW& PublicSettings() const { return devMode_; }
    const DocDMode& Settings() const { return settings_; }
    const InterSheetList& SelectedPerPageList() const;

    /// Nothing when a computed feature has no value.
    std::optional<int> GetNumber(const FeatureInfo& feature) const;
    std::wstring GetText(const FeatureInfo& feature) const;
    /// Nothing when no option stands for the value.
    std::optional<OptionEntry> GetOption(const FeatureInfo& feature, int value) const;
    std::optional<OptionEntry> GetSelectedOption(const FeatureInfo& feature) const;

    /// The model's options, and those that come from the lists of the printer, the user and the machine.
    std::vector<OptionEntry> GetCapabilityOptions(const FeatureInfo& feature) const;

    std::optional<int> GetOptionValue(const FeatureInfo& feature, std::string_view option) const;
    /// False, with nothing stored, for an option that the feature does not have.
    bool SetOptionValue(const FeatureInfo& feature, std::string_view option);
    /// A value that makes no sense for the field is not stored. `isUserPaper` says that the ticket selects the custom
    /// size, whose measures then become those of the public settings too.
    void SetNumber(const FeatureInfo& feature, int value, bool isUserPaper = false);
    /// A text that does not fit the field with its terminator is not stored: cut, it would be another text, such as
    /// the number of another box.
    void SetText(const FeatureInfo& feature, std::wstring_view text);

private:
    std::optional<int> ComputeNumber(const FeatureInfo& feature) const;
    std::wstring ComputeText(const FeatureInfo& feature) const;
    bool IsCreatingForm() const;
    std::optional<OptionEntry> GetStampTextOption(const FeatureInfo& feature, int value) const;
    std::optional<OptionEntry> GetCoverTrayOption(const FeatureInfo& feature, int tray, std::string_view key) const;
    std::vector<OptionEntry> ListFurtherOptions(const FeatureInfo& feature) const;
    bool SetStampText(const FeatureInfo& feature, std::string_view option);
    int CoverModeOfModel(const FeatureInfo& feature, int value) const;
    const FeatureInfo& MachineStampTexts() const { return catalog_["JobQVdmCopyProtectStringTypeMachine"]; }
    bool KeepsHundredthsOfInch() const { return Device().GetFigureType() == FigureType::Printer; }

    const FeatureCatalog& catalog_;
    CUserRegistrySource& lists_;
    FontList& fonts_;
    DEVMODEW& devMode_;
    DocDMode& settings_;
    PaperOptions papers_;
};

}  // namespace orbelis::plugin
