// An application changes the standard features of a ticket and knows nothing of the private ones for the same settings.
// The validator makes those follow. Which standard option means what is the model's to say, in the section
// "PJL_EndCommand" of its command file; what cannot be mapped is left alone.
#pragma once

#include "common/commands/command_file.h"
#include "cpsui/normal/ticket/converter/print_schema_converter.h"
#include "cpsui/normal/ticket/schema/element_writer.h"

namespace orbelis::plugin {

class CPrintTicketValidator {
public:
    /// Borrows the sources and the ticket. `base` stands in for what the ticket does not say.
    CPrintTicketValidator(const ConversionSources& sources, const JobCommandTable& groups, const DocDMode& base,
                          CPrintTicketDom& ticket);

    void Validate();

private:
    using Group = const JobCommandGroup&;

    void ApplyOrientation(Group group);
    void ApplyPaperSize(Group group);
    void ApplyInputTray(Group group);
    void ApplyCopies(Group group);
    void ApplyCollate(Group group);
    void ApplyMediaType(Group group);
    void ApplyDuplex(Group group);
    void ApplyOutputColor(Group group);
    void ApplyResolution(Group group);
    void ApplyNup(Group group);

    std::string_view MapOption(Group group, const SchemaElement* option) const;
    std::string_view MapScoredProperties(Group group) const;
    const SchemaElement* StandardOption(Group group) const;
    const SchemaElement* ProductOption(Group group) const;
    std::optional<int> FindDeviceValue(Group group, const FeatureInfo& feature) const;
    std::optional<Size16> ReadCustomSize(Group group) const;
    bool IsBookletLayout() const;

    std::optional<int> SelectedValue(std::string_view feature) const;
    void Select(std::string_view feature, std::optional<int> value);
    void SetParameter(std::string_view feature, int value);
    /// False when the feature has no option for the code, and is removed.
    bool WritePaper(std::string_view feature, std::optional<int> code);

    const JobCommandTable& groups_;
    CPrintTicketDom& ticket_;
    ElementWriter writer_;
    DEVMODEW devMode_{};
    DocDMode settings_;
    CPrintSchemaConverter converter_;
    const FeatureCatalog& catalog_;
};

}  // namespace orbelis::plugin
