// The shapes in which private settings are written, in the prefixes of one document.
//
// A Feature is handed back, for the caller to nest and to append. The ParameterInit or ParameterDef that goes with it
// belongs under the root, and is appended there at once.
#pragma once

#include <span>

#include "cpsui/normal/ticket/schema/option_entry.h"
#include "cpsui/normal/ticket/schema/schema_document.h"
#include "cpsui/normal/ticket/vocabulary/vocabulary.h"

namespace orbelis::plugin {

class ElementWriter {
public:
    explicit ElementWriter(CPrintTicketDom& document) : document_(document) {}

    CPrintTicketDom& Document() const { return document_; }

    // For tickets
    SchemaElement WriteTicketFeature(std::string_view feature, const OptionEntry& option);
    SchemaElement WriteParameter(std::string_view feature, const SchemaValue& value);
    /// Replaces the job property of that name.
    void WriteDevmodeProperty(std::string_view name, std::wstring_view text);

    // For capabilities
    /// `limits` are those of the properties that are parameters.
    SchemaElement WriteCapabilitiesOptions(std::string_view feature, std::span<const OptionEntry> options,
                                           const ParameterLimits& limits = {});
    SchemaElement WriteParameterDefinition(std::string_view feature, FeatureKind kind, const ParameterLimits& limits);

private:
    SchemaElement Create(ElementKind kind, std::string_view name, std::string_view suffix = {}) const;
    SchemaElement CreateTypedValue(std::wstring_view type, std::wstring text) const;
    SchemaElement CreateValue(const SchemaValue& value) const;
    SchemaElement CreateQNameValue(std::wstring name) const { return CreateTypedValue(L"QName", std::move(name)); }
    SchemaElement CreateProperty(std::wstring_view name, SchemaElement value) const;
    SchemaElement CreateOption(std::string_view feature, const OptionEntry& option) const;
    SchemaElement CreateParameterFeature(std::string_view feature) const;
    void AppendParameterInit(std::string_view parameter, const SchemaValue& value);
    void AppendParameterDef(std::string_view parameter, FeatureKind kind, const ParameterLimits& limits);

    CPrintTicketDom& document_;
};

}  // namespace orbelis::plugin
