/*
 * Builds the element trees for private settings and puts the parameter elements that belong to
 * them into the document. The Create functions only build; the Append functions and
 * WriteDevmodeProperty change the document. A Feature and its parameter are tied by name alone:
 * the ParameterRef inside the option and the ParameterInit or ParameterDef under the root are both
 * spelled from the same name and kParameterSuffix. Whatever goes under the root first removes its
 * namesake of the same kind, so writing a setting twice leaves one.
 */
#include "cpsui/normal/ticket/schema/element_writer.h"

#include "base/encoding.h"
#include "base/format.h"

namespace orbelis::plugin {
namespace {

// Returns `outer` with `inner` as a child, which lets a nested shape be written as one expression.
SchemaElement Around(SchemaElement outer, SchemaElement inner) {
    outer.Add(std::move(inner));
    return outer;
}

// Must spell the name as CreateOption does for the scored property, where the property's name is
// passed as the suffix.
std::string PropertyName(std::string_view feature, const ScoredProperty& property) {
    return std::string(feature).append(property.name);
}

}  // namespace

SchemaElement ElementWriter::WriteTicketFeature(std::string_view feature, const OptionEntry& option) {
    // Values of parameter properties go under the root, and the option only refers to them; the
    // other values are written in the option itself.
    for (const ScoredProperty& property : option.properties) {
        if (property.isParameter) AppendParameterInit(PropertyName(feature, property), property.value);
    }
    return Around(Create(ElementKind::Feature, feature), CreateOption(feature, option));
}

SchemaElement ElementWriter::WriteParameter(std::string_view feature, const SchemaValue& value) {
    AppendParameterInit(feature, value);
    return CreateParameterFeature(feature);
}

void ElementWriter::WriteDevmodeProperty(std::string_view name, std::wstring_view text) {
    SchemaElement property = Around(Create(ElementKind::Property, name), CreateValue(std::wstring(text)));
    // The removal has to come before the append, because it marks whatever has this kind and name,
    // the new property included.
    document_.RemoveNamedElements(ElementKind::Property, property.name);
    document_.AppendToRoot(std::move(property));
}

SchemaElement ElementWriter::WriteCapabilitiesOptions(std::string_view feature, std::span<const OptionEntry> options,
                                                      const ParameterLimits& limits) {
    SchemaElement element = Create(ElementKind::Feature, feature);
    // Nothing to select from, so no way of selecting.
    if (options.empty()) return element;
    element.Add(CreateProperty(L"SelectionType", CreateQNameValue(document_.KeywordName("PickOne"))));
    for (const OptionEntry& option : options) {
        // A ticket could not select it.
        if (option.name.empty()) continue;
        // `written` is the option in its place below the feature, so what follows completes it
        // there.
        SchemaElement& written = element.Add(CreateOption(feature, option));
        if (!option.displayText.empty()) {
            // Pushed to the front, so the display name comes before the scored properties that
            // CreateOption has already added.
            written.children.push_front(
                Around({ElementKind::Property, document_.KeywordName("DisplayName")}, CreateValue(option.displayText)));
        }
        for (const ScoredProperty& property : option.properties) {
            // Options that share a property define the same parameter again. The later definition
            // replaces an equal one, as name, kind and limits are the same.
            if (property.isParameter) AppendParameterDef(PropertyName(feature, property), FeatureKind::Number, limits);
        }
    }
    return element;
}

SchemaElement ElementWriter::WriteParameterDefinition(std::string_view feature, FeatureKind kind,
                                                      const ParameterLimits& limits) {
    AppendParameterDef(feature, kind, limits);
    return CreateParameterFeature(feature);
}

SchemaElement ElementWriter::Create(ElementKind kind, std::string_view name, std::string_view suffix) const {
    return {kind, document_.PrivateName(name, suffix)};
}

SchemaElement ElementWriter::CreateTypedValue(std::wstring_view type, std::wstring text) const {
    const NamespacePrefixes& prefixes = document_.Prefixes();
    SchemaElement value{.kind = ElementKind::Value, .text = std::move(text)};
    // The prefixes bring their own colon: "xsi:" and "xsd:" with the type "integer" give
    // xsi:type="xsd:integer".
    value.attributes.push_back({prefixes.schemaInstance + L"type", std::wstring(prefixes.schema).append(type)});
    return value;
}

SchemaElement ElementWriter::CreateValue(const SchemaValue& value) const {
    if (const int* number = std::get_if<int>(&value)) return CreateTypedValue(L"integer", Format(L"%d", *number));
    return CreateTypedValue(L"string", std::get<std::wstring>(value));
}

SchemaElement ElementWriter::CreateProperty(std::wstring_view name, SchemaElement value) const {
    return Around({ElementKind::Property, std::wstring(document_.Prefixes().framework).append(name)}, std::move(value));
}

SchemaElement ElementWriter::CreateOption(std::string_view feature, const OptionEntry& option) const {
    SchemaElement element =
        option.name.empty() ? SchemaElement{ElementKind::Option} : Create(ElementKind::Option, option.name);
    if (!option.schemaName.empty()) {
        // Add returns the child it added, so the second Add puts the value inside the scored
        // property. The value is typed as a QName, which is what makes RenamePrefix respell its
        // text along with the names.
        element.Add(Create(ElementKind::ScoredProperty, "QVDevicePrintTicketName"))
            .Add(CreateQNameValue(ReplaceNamespaceMacros(FromAnsi(option.schemaName), document_.Prefixes())));
    }
    for (const ScoredProperty& property : option.properties) {
        element.Add(Create(ElementKind::ScoredProperty, feature, property.name))
            .Add(property.isParameter
                     ? Create(ElementKind::ParameterRef, PropertyName(feature, property), kParameterSuffix)
                     : CreateValue(property.value));
    }
    return element;
}

SchemaElement ElementWriter::CreateParameterFeature(std::string_view feature) const {
    SchemaElement element = Create(ElementKind::Feature, feature);
    // Each Add goes one level deeper: an unnamed Option, its scored property, then the reference.
    // ReadParameterValue looks for this nesting, so the two must change together.
    element.Add({ElementKind::Option})
        .Add(Create(ElementKind::ScoredProperty, kParameterSuffix))
        .Add(Create(ElementKind::ParameterRef, feature, kParameterSuffix));
    return element;
}

void ElementWriter::AppendParameterInit(std::string_view parameter, const SchemaValue& value) {
    SchemaElement init = Around(Create(ElementKind::ParameterInit, parameter, kParameterSuffix), CreateValue(value));
    // Lookups take the first element that is not removed, so an old value left here would be read
    // in place of the new one.
    document_.RemoveNamedElements(ElementKind::ParameterInit, init.name);
    document_.AppendToRoot(std::move(init));
}

void ElementWriter::AppendParameterDef(std::string_view parameter, FeatureKind kind, const ParameterLimits& limits) {
    SchemaElement definition = Create(ElementKind::ParameterDef, parameter, kParameterSuffix);
    const auto add = [&](std::wstring_view name, const SchemaValue& value) {
        definition.Add(CreateProperty(name, CreateValue(value)));
    };
    const bool isText = kind == FeatureKind::Text;
    const std::wstring type = document_.Prefixes().schema + (isText ? L"string" : L"integer");
    definition.Add(CreateProperty(L"DataType", CreateQNameValue(type)));
    // An empty text states nothing.
    if (!isText || !limits.defaultText.empty()) {
        add(L"DefaultValue",
            isText ? SchemaValue(FromAnsi(limits.defaultText)) : SchemaValue(limits.range.defaultValue));
    }
    // The same range bounds the length of a text and the value of a number.
    add(isText ? L"MaxLength" : L"MaxValue", limits.range.maximum);
    add(isText ? L"MinLength" : L"MinValue", limits.range.minimum);
    if (!limits.unit.empty()) add(L"UnitType", FromAnsi(limits.unit));
    if (!isText) add(L"Multiple", 1);
    definition.Add(CreateProperty(L"Mandatory", CreateQNameValue(document_.KeywordName("Unconditional"))));

    document_.RemoveNamedElements(ElementKind::ParameterDef, definition.name);
    document_.AppendToRoot(std::move(definition));
}

}  // namespace orbelis::plugin
