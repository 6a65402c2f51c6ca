// What the placeholders of capability templates stand for: %s{NAME(PARAMETER)} or %s{NAME(PARAMETER),ARGUMENT}.
//
//   NS(macro)                          a prefix of the document
//   DN(feature),keyword                the display name of the loop's option, or else of that one
//   PD(range),MinValue                 a limit of a parameter; also MaxValue and DefaultValue
//   ImageableSize(OriginWidth) ...     the printable area of the printer's default paper
//   PaperSize(SizeWidth), (SizeHeight) the size of the loop's paper
//   MediaType(attribute)               an attribute of the loop's media type, from "BeginPage"
//   MediaType(PJLValue), FEATURE(...)  no value: these name the options that a loop runs over
#pragma once

#include <optional>
#include <string>

#include "common/commands/namespace_macros.h"
#include "common/device_data/custom_paper_source.h"
#include "common/model/model_context.h"
#include "cps/umode/document/command_text.h"

namespace orbelis::render {

/// Serves one document. It borrows its arguments.
class CapabilityValues {
public:
    CapabilityValues(ModelContext& model, HANDLE printer, const NamespacePrefixes& prefixes);

    /// In UTF-8. `option` is null outside a loop.
    std::optional<std::string> ResolveCapabilityPlaceholder(const PlaceholderCall& call,
                                                            const CTicketOptionItem* option);

    /// The options that a placeholder without a value names.
    OptionItems LoadOptions(const PlaceholderCall& call);

    std::string SchemaName(const CTicketOptionItem& option) const;

private:
    std::string PaperSize(const CTicketOptionItem* option, int PaperMetrics::*ofPaper,
                          int UserPaperEntry::*ofForm) const;
    std::string FormatParameterRange(std::string_view section, std::string_view selector) const;
    std::optional<std::string> ImageableArea(std::string_view parameter) const;
    std::string DisplayName(std::string_view feature, std::string_view keyword, const CTicketOptionItem* option) const;
    std::string GetMediaAttributeText(const CTicketOptionItem* option, std::string_view attribute) const;
    void AddUserPapers(OptionItems& papers);
    void NameCustomMedia(OptionItems& types) const;

    ModelContext& model_;
    const CDeviceDataModel& device_;
    HANDLE printer_;
    const NamespacePrefixes& prefixes_;
    std::vector<UserPaperEntry> userPapers_;
};

}  // namespace orbelis::render
