/*
 * Turns a group of feature rows into a tree once, then walks that tree to write settings into a
 * ticket, to write options into capabilities, and to read a ticket back into settings. Both writes
 * go through ReplaceItems, which first removes the group's elements from the document and then
 * appends new ones to the root, so a second conversion does not double them. Reading visits a
 * parent before its children and hands each value to the converter, which holds the settings. The
 * tree refers to records in the catalog, so the catalog must outlive the handler.
 */
#include "cpsui/normal/ticket/feature_handler.h"

#include <algorithm>

#include "cpsui/normal/ticket/per_page_list.h"

namespace orbelis::plugin {
namespace {

// ReadCustomColor fills the bytes below this one, so a custom colour taken from a ticket has its
// top eight bits set.
constexpr uint32_t kCustomColorMark = 0xFF000000;

// The third kind of copy-protection dialog has these two, but not the features that they are otherwise nested in.
std::string_view ParentOf(const FeatureCatalog& catalog, const FeatureRow& row) {
    const bool moves = row.name == "JobQVdmCopyProtectStringType" || row.name == "JobQVdmCopyProtectCopyProtectPattern";
    // ItemsUnder reaches a child only through an available parent, so without this move the two
    // features would be dropped along with the missing one. When the listed parent is available
    // they stay where the row puts them.
    if (moves && !catalog[row.parent].available && catalog.Device().IsValue("CopyProtect_DlgType", "TYPE3")) {
        return "JobQVdmCopyProtect";
    }
    return row.parent;
}

// Recursion starts at the empty parent, which gives the top-level features. Siblings keep the
// order of the rows in `group`, and that is the order in which they are later written and read.
std::vector<CSchemaItem> ItemsUnder(std::string_view parent, const FeatureCatalog& catalog,
                                    std::span<const FeatureRow> group) {
    std::vector<CSchemaItem> items;
    for (const FeatureRow& row : group) {
        // A row skipped here takes its whole branch with it, because its children are looked up
        // only on the next line.
        if (!row.listed || ParentOf(catalog, row) != parent || !catalog[row.name].available) continue;
        items.push_back({catalog[row.name], ItemsUnder(row.name, catalog, group)});
    }
    return items;
}

// Visits the whole tree, not just what the settings would now write, so a feature that no longer
// has a value leaves no old element behind.
void RemoveItems(std::span<const CSchemaItem> items, CPrintTicketDom& document) {
    for (const auto& [feature, children] : items) {
        document.RemoveFeature(feature.name);
        // The list is written as several elements under names of their own, so removing the
        // feature's name alone would leave them in the document.
        if (feature.treatment == Treatment::PerPageList) document.RemoveFeaturesStartingWith(kPerPageElement);
        if (feature.treatment == Treatment::WatermarkColor) document.RemoveFeaturesStartingWith(feature.name);
        RemoveItems(children, document);
    }
}

// `write` gives the element of one feature, `writePerPageList` those that stand in place of the list.
std::list<SchemaElement> WriteItems(std::span<const CSchemaItem> items, const auto& write,
                                    const auto& writePerPageList) {
    std::list<SchemaElement> elements;
    for (const auto& [feature, children] : items) {
        // The list's elements become siblings of the other features at the list's place in the
        // order. Children of a list item are not walked.
        if (feature.treatment == Treatment::PerPageList) {
            elements.splice(elements.end(), writePerPageList());
        } else if (std::optional<SchemaElement> element = write(feature)) {
            // Children are written only inside an element that exists: when `write` gives nothing
            // for the parent, the branch below it is left out too.
            element->children.splice(element->children.end(), WriteItems(children, write, writePerPageList));
            elements.push_back(std::move(*element));
        }
    }
    return elements;
}

void ReplaceItems(std::span<const CSchemaItem> items, CPrintTicketDom& document, const auto& write,
                  const auto& writePerPageList) {
    // Removal has to come first, or it would take the new elements away again. The complete list
    // is built before the first one is appended to the root.
    RemoveItems(items, document);
    for (SchemaElement& element : WriteItems(items, write, writePerPageList)) document.AppendToRoot(std::move(element));
}

void ReadCustomColor(const CPrintTicketDom& ticket, const FeatureInfo& feature, CPrintSchemaConverter& converter) {
    uint32_t color = kCustomColorMark;
    int shift = 0;
    // The first property fills the lowest byte and each next one the byte above it. Levels of 255
    // and then 128 give 0x80FF in the low two bytes.
    for (const std::string_view property : kCustomColorProperties) {
        const auto text = ticket.ReadScoredParameterValue(
            ticket.PrivateName(feature.name), ticket.PrivateName(feature.name, property), ValueKind::Integer);
        const auto level = ParseInt(Trim(text.value_or(L"")));
        // One missing or non-numeric level abandons the whole colour, so the settings never get a
        // mix of ticket levels and zeros.
        if (!level) return;
        // The mask keeps a level from spilling into its neighbour's byte. It wraps rather than
        // clamps: 300 becomes 44.
        color |= (*level & 0xFF) << shift;
        shift += 8;
    }
    converter.SetNumber(feature, static_cast<int>(color));
}

// A name that was cut would be another font's.
void ReadFaceName(const CPrintTicketDom& ticket, const FeatureInfo& feature, CPrintSchemaConverter& converter) {
    const auto face = ticket.ReadScoredPropertyValue(
        ticket.PrivateName(feature.name), ticket.PrivateName(feature.name, kFaceNameProperty), ValueKind::String);
    // The field size is in bytes, and the strict comparison leaves room for the terminating null:
    // a field of 64 bytes takes at most 31 characters.
    if (face && face->size() < feature.field.size / sizeof(wchar_t)) converter.SetText(feature, *face);
}

// What the ticket itself says, not what the settings held before it.
bool SelectsUserPaper(const CPrintTicketDom& ticket, const FeatureInfo& feature) {
    // For every other feature this is false without a look at the paper size in the ticket.
    const bool isMeasure =
        feature.treatment == Treatment::UserPaperWidth || feature.treatment == Treatment::UserPaperLength;
    return isMeasure && ticket.ReadSelectedOption("PageQVdmPaperSize") == kUserPaperKeyword;
}

void ReadParameter(const CPrintTicketDom& ticket, const FeatureInfo& feature, CPrintSchemaConverter& converter) {
    const auto text = ticket.ReadParameterValue(feature.name);
    // An absent parameter leaves the setting alone, and so does text that is no integer further
    // down. Numbers are trimmed before parsing, while text is passed on with its spaces.
    if (!text) return;
    if (feature.kind == FeatureKind::Text) {
        converter.SetText(feature, *text);
    } else if (const auto number = ParseInt(Trim(*text))) {
        converter.SetNumber(feature, *number, SelectsUserPaper(ticket, feature));
    }
}

// False when the ticket selects an option that the feature does not have.
bool ReadItemFromTicket(const CPrintTicketDom& ticket, const FeatureInfo& feature, CPrintSchemaConverter& converter) {
    if (feature.IsParameter()) {
        ReadParameter(ticket, feature, converter);
        return true;
    }
    const std::string option = ticket.ReadSelectedOption(feature.name).value_or("");
    // A feature that the ticket does not mention is not an error, so its children are still read.
    if (option.empty()) return true;
    if (feature.treatment == Treatment::FontName) {
        ReadFaceName(ticket, feature, converter);
    } else if (feature.treatment == Treatment::WatermarkColor && option == kCustomColorOption) {
        ReadCustomColor(ticket, feature, converter);
    } else {
        // Only this path can return false. A font name or custom colour that could not be used
        // still counts as read, and the children follow.
        return converter.SetOptionValue(feature, option);
    }
    return true;
}

void ReadItems(std::span<const CSchemaItem> items, const CPrintTicketDom& ticket, CPrintSchemaConverter& converter) {
    for (const auto& [feature, children] : items) {
        // An item without a field has nothing to store but may have children that do. When a
        // parent's option is refused, its branch is skipped, so sub-settings are not applied under
        // a choice that was not taken.
        if (!feature.field || ReadItemFromTicket(ticket, feature, converter)) ReadItems(children, ticket, converter);
    }
}

// A stored record may hold any number under a right checksum. The ticket says no more than the capabilities allow: a
// number out of their range is the model's default, or the nearer limit when even that lies outside.
int WithinCapabilities(const FeatureInfo& feature, int number) {
    const DataRange& range = feature.limits.range;
    // A minimum above the maximum is taken as no limit. The test also protects the clamp below,
    // whose behaviour is undefined for such bounds.
    if (!feature.IsParameter() || range.minimum > range.maximum) return number;
    if (number >= range.minimum && number <= range.maximum) return number;
    // With a range of 10 to 200 and a default of 100, a stored 500 becomes 100. Were the default
    // 250, it would become 200.
    return std::clamp(range.defaultValue, range.minimum, range.maximum);
}

}  // namespace

// Availability is looked up here and not again, so the set of items stays fixed for the handler's
// life.
CFeatureHandler::CFeatureHandler(const FeatureCatalog& catalog, std::span<const FeatureRow> group)
    : items_(ItemsUnder({}, catalog, group)) {}

void CFeatureHandler::ConvertDevModeToPrintTicket(const CPrintSchemaConverter& converter, ElementWriter& ticket) const {
    ReplaceItems(
        items_, ticket.Document(),
        [&](const FeatureInfo& feature) { return WriteItemToTicket(converter, feature, ticket); },
        [&] { return WritePerPageListToTicket(converter, ticket); });
}

void CFeatureHandler::CompletePrintCapabilities(const CPrintSchemaConverter& converter,
                                                ElementWriter& capabilities) const {
    ReplaceItems(
        items_, capabilities.Document(),
        [&](const FeatureInfo& feature) {
            return WriteItemToCapabilities(converter, feature, feature.name, capabilities);
        },
        [&] { return WritePerPageListToCapabilities(converter, capabilities); });
}

// Values are applied one at a time while the tree is walked. Nothing is undone when a later item
// is refused.
void CFeatureHandler::ConvertPrintTicketToDevMode(const CPrintTicketDom& ticket,
                                                  CPrintSchemaConverter& converter) const {
    ReadItems(items_, ticket, converter);
}

std::optional<SchemaElement> WriteItemToTicket(const CPrintSchemaConverter& converter, const FeatureInfo& feature,
                                               ElementWriter& ticket) {
    if (feature.kind == FeatureKind::Text) {
        const std::wstring text = converter.GetText(feature);
        if (!text.empty()) return ticket.WriteParameter(feature.name, text);
    } else if (feature.kind == FeatureKind::Number) {
        // A number that the converter cannot give yields no element. One that it gives is brought
        // into range before it is written.
        if (const auto number = converter.GetNumber(feature)) {
            return ticket.WriteParameter(feature.name, WithinCapabilities(feature, *number));
        }
    } else if (const auto option = converter.GetSelectedOption(feature)) {
        return ticket.WriteTicketFeature(feature.name, *option);
    }
    return std::nullopt;
}

std::optional<SchemaElement> WriteItemToCapabilities(const CPrintSchemaConverter& converter, const FeatureInfo& feature,
                                                     std::string_view name, ElementWriter& capabilities) {
    // A parameter gets its definition whatever the settings hold. Other features are left out when
    // the converter offers no option for them.
    if (feature.IsParameter()) return capabilities.WriteParameterDefinition(name, feature.kind, feature.limits);
    const std::vector<OptionEntry> options = converter.GetCapabilityOptions(feature);
    if (options.empty()) return std::nullopt;
    return capabilities.WriteCapabilitiesOptions(name, options, feature.limits);
}

}  // namespace orbelis::plugin
