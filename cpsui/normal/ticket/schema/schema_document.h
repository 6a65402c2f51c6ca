// A PrintTicket or a PrintCapabilities document while it is converted.
//
// The caller's document is read once and its settings are indexed by name, since a query for each of some hundred
// features would cost more than all the rest. Changes reach the caller's document with Save, all at once; nothing else
// may change that document in between. Failures throw CXDException.
//
// Names, queries and values are built in the standard strings, which serve every caller: none sees a string's capacity
// or how it grows, and a format that does not fit its arguments throws CXDException(E_INVALIDARG) from the one
// formatter (base/format.h).
#pragma once

#include <optional>
#include <unordered_map>

#include "cpsui/normal/ticket/schema/root_namespaces.h"

namespace orbelis::plugin {

/// What follows a parameter's name in that of its ParameterRef, ParameterInit and ParameterDef.
inline constexpr std::string_view kParameterSuffix = "Ref";

/// The types of Value that a setting is read from; a Value of any other type, or of none, holds nothing.
enum class ValueKind : uint8_t {
    Any,  ///< each of the three
    Integer,
    String,
    Decimal,
};

class CPrintTicketDom {
public:
    explicit CPrintTicketDom(IXMLDOMDocument2& document);
    CPrintTicketDom(const CPrintTicketDom&) = delete;
    CPrintTicketDom& operator=(const CPrintTicketDom&) = delete;

    /// Leaves the caller's document alone when nothing has changed.
    void Save();

    /// All six are declared, whether or not the caller's document did.
    const NamespacePrefixes& Prefixes() const { return prefixes_; }
    /// Puts the Devmode namespace under kUsualDevmodePrefix. The private elements that a document wrote under its own
    /// prefix are renamed with it, not dropped: they are still the settings of the job.
    void UseUsualDevmodePrefix();

    std::wstring PrivateName(std::string_view name, std::string_view suffix = {}) const;
    std::wstring KeywordName(std::string_view name) const;

    /// The first Feature, ParameterInit, ParameterDef or Property of the root that has this qualified name.
    const SchemaElement* Find(ElementKind kind, std::wstring_view name) const;

    /// The option that a feature of this qualified name selects.
    const SchemaElement* FindSelectedOption(std::wstring_view feature) const;
    /// The name of a private feature's option without its prefix. Nothing for an option named in another namespace or
    /// in none, as for a feature that selects no option.
    std::optional<std::string> ReadSelectedOption(std::string_view feature) const;
    /// The text of the ParameterInit of this qualified name.
    std::optional<std::wstring> ReadParameterInit(std::wstring_view name, ValueKind wanted = ValueKind::Any) const;
    /// The value of a private parameter, which counts only together with its Feature, and only when that Feature's
    /// option refers to it through the scored property "Ref".
    std::optional<std::wstring> ReadParameterValue(std::string_view feature) const;
    /// The value of a scored property of the selected option: its own, or that of the parameter that it refers to.
    std::optional<std::wstring> ReadScoredPropertyValue(std::wstring_view feature, std::wstring_view property,
                                                        ValueKind wanted = ValueKind::Any) const;
    /// The value of the parameter that a scored property of the selected option refers to, which is named after the
    /// property, as WriteTicketFeature names those of a private option. A reference to any other parameter gives
    /// nothing.
    std::optional<std::wstring> ReadScoredParameterValue(std::wstring_view feature, std::wstring_view property,
                                                         ValueKind wanted = ValueKind::Any) const;

    void AppendToRoot(SchemaElement element);
    /// Gives the first feature of that name the options of `feature`; it keeps its place and its sub-features.
    /// `feature` is appended when there is none.
    void ReplaceOptions(SchemaElement feature);

    void RemoveNamedElements(ElementKind kind, std::wstring_view name);
    /// A private feature, with the ParameterInit or ParameterDef that goes with it.
    void RemoveFeature(std::string_view feature);
    /// The same for all whose names begin so.
    void RemoveFeaturesStartingWith(std::string_view start);

private:
    void Reindex();
    void Index(SchemaElement& element, bool topLevel);
    SchemaElement* FindIndexed(ElementKind kind, std::wstring_view name) const;
    void Remove(SchemaElement& element);

    IXMLDOMDocument2& document_;
    SchemaElement root_;
    NamespacePrefixes prefixes_;
    std::unordered_map<std::wstring_view, std::vector<SchemaElement*>> index_;
    bool changed_ = false;
};

}  // namespace orbelis::plugin
