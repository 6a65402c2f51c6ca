// The handler of one group of private features: the tree of those that a model has, and the walks that write it into a
// ticket or into capabilities and read it back. Sub-features are nested in their parent's Feature element, and are left
// out with it. A handler keeps nothing of a conversion.
#pragma once

#include "cpsui/normal/ticket/converter/print_schema_converter.h"
#include "cpsui/normal/ticket/schema/element_writer.h"

namespace orbelis::plugin {

struct CSchemaItem {
    const FeatureInfo& feature;
    std::vector<CSchemaItem> children;
};

class CFeatureHandler {
public:
    /// Borrows `catalog`.
    CFeatureHandler(const FeatureCatalog& catalog, std::span<const FeatureRow> group);

    /// Both replace what the document already says about the group.
    void ConvertDevModeToPrintTicket(const CPrintSchemaConverter& converter, ElementWriter& ticket) const;
    void CompletePrintCapabilities(const CPrintSchemaConverter& converter, ElementWriter& capabilities) const;

    /// What the ticket does not say, or says wrongly, stays as it is.
    void ConvertPrintTicketToDevMode(const CPrintTicketDom& ticket, CPrintSchemaConverter& converter) const;

private:
    std::vector<CSchemaItem> items_;
};

/// The Feature element of one feature for the converter's settings; nothing when it has no option or no text.
std::optional<SchemaElement> WriteItemToTicket(const CPrintSchemaConverter& converter, const FeatureInfo& feature,
                                               ElementWriter& ticket);

/// The same with all options, or with the parameter's definition, under the given name.
std::optional<SchemaElement> WriteItemToCapabilities(const CPrintSchemaConverter& converter, const FeatureInfo& feature,
                                                     std::string_view name, ElementWriter& capabilities);

}  // namespace orbelis::plugin
