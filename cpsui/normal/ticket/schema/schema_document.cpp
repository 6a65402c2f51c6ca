/*
 * Keeps a document as a tree of elements, answers questions about it by name, and writes it back
 * on Save if something changed. Reindex settles the namespace prefixes and fills an index from
 * qualified names to elements, through which nearly all lookups and removals go. The index holds
 * pointers into the tree, so a removal just marks elements and leaves them in place. Changes stay
 * in the tree until Save, which therefore has to follow the last of them.
 */
#include "cpsui/normal/ticket/schema/schema_document.h"

#include <algorithm>

#include "base/encoding.h"

namespace orbelis::plugin {
namespace {

std::wstring Qualify(std::wstring_view prefix, std::string_view name, std::string_view suffix) {
    std::wstring qualified;
    qualified.reserve(prefix.size() + name.size() + suffix.size());
    // The suffix is widened character by character, without the conversion that the name gets, so
    // it has to be plain ASCII.
    return std::move(qualified.append(prefix).append(FromAnsi(name)).append(suffix.begin(), suffix.end()));
}

// The schema's names of the types, without their prefix.
constexpr std::pair<std::wstring_view, ValueKind> kValueTypes[] = {
    {L"integer", ValueKind::Integer},
    {L"string", ValueKind::String},
    {L"decimal", ValueKind::Decimal},
};

bool IsWanted(std::wstring_view type, ValueKind wanted) {
    const auto named = std::ranges::find(kValueTypes, type, &std::pair<std::wstring_view, ValueKind>::first);
    // Any stands for the three types of the table, not for whatever a document may name: a QName
    // is refused even then.
    return named != std::end(kValueTypes) && (wanted == ValueKind::Any || wanted == named->second);
}

// Nothing for an empty text, and for a type that is none of a parameter's or not the one wanted.
std::optional<std::wstring> TypedValueOf(const SchemaElement* holder, const NamespacePrefixes& prefixes,
                                         ValueKind wanted) {
    const SchemaElement* value = holder ? holder->FindChild(ElementKind::Value) : nullptr;
    if (!value || value->text.empty()) return std::nullopt;
    for (const auto& [name, qualifiedType] : value->attributes) {
        if (name != prefixes.schemaInstance + L"type") continue;
        // "xsd:integer" gives "integer". Without a colon, find returns npos, npos + 1 wraps to 0,
        // and the whole text is taken.
        const auto type = std::wstring_view(qualifiedType).substr(qualifiedType.find(L':') + 1);
        if (IsWanted(type, wanted)) return value->text;
    }
    return std::nullopt;
}

}  // namespace

CPrintTicketDom::CPrintTicketDom(IXMLDOMDocument2& document)
    : document_(document), root_(ReadSchemaElements(document)) {
    // Namespaces declared on this occasion do not count as a change, so a document that is merely
    // read is not written back.
    Reindex();
}

void CPrintTicketDom::Save() {
    if (std::exchange(changed_, false)) WriteSchemaElements(root_, prefixes_.framework, document_);
}

void CPrintTicketDom::UseUsualDevmodePrefix() {
    if (prefixes_.devmode == kUsualDevmodePrefix) return;
    RenamePrefix(root_, prefixes_.devmode, std::wstring(kUsualDevmodePrefix));
    changed_ = true;
    // The rename changes the names that the index is built on, and may give another namespace a
    // fresh prefix, so both index and prefixes are taken anew.
    Reindex();
}

std::wstring CPrintTicketDom::PrivateName(std::string_view name, std::string_view suffix) const {
    return Qualify(prefixes_.devmode, name, suffix);
}

std::wstring CPrintTicketDom::KeywordName(std::string_view name) const {
    return Qualify(prefixes_.keywords, name, {});
}

const SchemaElement* CPrintTicketDom::Find(ElementKind kind, std::wstring_view name) const {
    return FindIndexed(kind, name);
}

const SchemaElement* CPrintTicketDom::FindSelectedOption(std::wstring_view feature) const {
    const SchemaElement* element = Find(ElementKind::Feature, feature);
    return element ? element->FindChild(ElementKind::Option) : nullptr;
}

std::optional<std::string> CPrintTicketDom::ReadSelectedOption(std::string_view feature) const {
    const SchemaElement* option = FindSelectedOption(PrivateName(feature));
    if (!option) return std::nullopt;
    // A name of any other namespace, or of none, is no option of a private feature: it reads as none.
    const std::wstring_view name = option->name;
    // With the prefix "ns0000:", the name "ns0000:A" reads as "A", while "psk:A" and a bare
    // "ns0000:" read as nothing.
    if (!name.starts_with(prefixes_.devmode) || name.size() == prefixes_.devmode.size()) return std::nullopt;
    return ToAnsi(name.substr(prefixes_.devmode.size()));
}

std::optional<std::wstring> CPrintTicketDom::ReadParameterInit(std::wstring_view name, ValueKind wanted) const {
    return TypedValueOf(Find(ElementKind::ParameterInit, name), prefixes_, wanted);
}

std::optional<std::wstring> CPrintTicketDom::ReadParameterValue(std::string_view feature) const {
    const std::wstring parameter = PrivateName(feature, kParameterSuffix);
    const SchemaElement* option = FindSelectedOption(PrivateName(feature));
    // The shape that WriteParameter gives: the option refers to the value through its "Ref" scored property.
    const SchemaElement* reference =
        option ? option->FindDescendant(ElementKind::ScoredProperty, PrivateName(kParameterSuffix)) : nullptr;
    // A ParameterInit alone is not enough: the value counts only if the feature's option refers to
    // it.
    if (!reference || !reference->FindDescendant(ElementKind::ParameterRef, parameter)) return std::nullopt;
    return ReadParameterInit(parameter);
}

std::optional<std::wstring> CPrintTicketDom::ReadScoredPropertyValue(std::wstring_view feature,
                                                                     std::wstring_view property,
                                                                     ValueKind wanted) const {
    const SchemaElement* option = FindSelectedOption(feature);
    const SchemaElement* scored = option ? option->FindDescendant(ElementKind::ScoredProperty, property) : nullptr;
    if (!scored) return std::nullopt;
    const SchemaElement* reference = scored->FindChild(ElementKind::ParameterRef);
    // The value may stand in the property itself or in the ParameterInit it refers to, whatever
    // name that has. ReadScoredParameterValue is stricter and wants a reference named after the
    // property.
    return reference ? ReadParameterInit(reference->name, wanted) : TypedValueOf(scored, prefixes_, wanted);
}

std::optional<std::wstring> CPrintTicketDom::ReadScoredParameterValue(std::wstring_view feature,
                                                                      std::wstring_view property,
                                                                      ValueKind wanted) const {
    const SchemaElement* option = FindSelectedOption(feature);
    const SchemaElement* scored = option ? option->FindDescendant(ElementKind::ScoredProperty, property) : nullptr;
    const std::wstring parameter = std::wstring(property).append(kParameterSuffix.begin(), kParameterSuffix.end());
    if (!scored || !scored->FindDescendant(ElementKind::ParameterRef, parameter)) return std::nullopt;
    return ReadParameterInit(parameter, wanted);
}

void CPrintTicketDom::AppendToRoot(SchemaElement element) {
    // Indexed after the move into the tree, since the index needs the address the element keeps.
    Index(root_.Add(std::move(element)), true);
    changed_ = true;
}

void CPrintTicketDom::ReplaceOptions(SchemaElement feature) {
    SchemaElement* existing = FindIndexed(ElementKind::Feature, feature.name);
    if (!existing) return AppendToRoot(std::move(feature));
    for (SchemaElement& child : existing->children) {
        // Children of other kinds stay as they are.
        if (child.kind == ElementKind::Option) Remove(child);
    }
    // Moves over whatever `feature` contains, ahead of the children that were kept. Its own
    // attributes are not taken.
    existing->children.splice(existing->children.begin(), feature.children);
    changed_ = true;
}

void CPrintTicketDom::RemoveNamedElements(ElementKind kind, std::wstring_view name) {
    const auto named = index_.find(name);
    if (named == index_.end()) return;
    for (SchemaElement* element : named->second) {
        // Marks the namesakes of this kind, not just the first, so that none of them turns up in a
        // later lookup.
        if (element->kind == kind) Remove(*element);
    }
}

void CPrintTicketDom::RemoveFeature(std::string_view feature) {
    RemoveNamedElements(ElementKind::Feature, PrivateName(feature));
    // This covers the parameter of the feature itself. Parameters of its scored properties have
    // the property's name before the suffix and are not touched.
    const std::wstring parameter = PrivateName(feature, kParameterSuffix);
    RemoveNamedElements(ElementKind::ParameterInit, parameter);
    RemoveNamedElements(ElementKind::ParameterDef, parameter);
}

void CPrintTicketDom::RemoveFeaturesStartingWith(std::string_view start) {
    const std::wstring qualified = PrivateName(start);
    for (const auto& [name, elements] : index_) {
        // Compares the bare start of the name and no kind: "PageA" also takes "PageAB" and the
        // parameters that begin so. Remove leaves the index alone, so the loop can go on.
        if (!name.starts_with(qualified)) continue;
        for (SchemaElement* element : elements) Remove(*element);
    }
}

void CPrintTicketDom::Reindex() {
    prefixes_ = DeclareKnownNamespaces(root_);
    index_.clear();
    for (SchemaElement& child : root_.children) Index(child, true);
}

void CPrintTicketDom::Index(SchemaElement& element, bool topLevel) {
    // Directly under the root every kind is indexed; deeper down only features and ParameterInits
    // are. A nested feature is thus found by name without knowing its parent, but a Property or
    // ParameterDef has to be under the root.
    if (topLevel || element.kind == ElementKind::Feature || element.kind == ElementKind::ParameterInit) {
        index_[element.name].push_back(&element);
    }
    for (SchemaElement& child : element.children) Index(child, false);
}

SchemaElement* CPrintTicketDom::FindIndexed(ElementKind kind, std::wstring_view name) const {
    const auto named = index_.find(name);
    if (named == index_.end()) return nullptr;
    for (SchemaElement* element : named->second) {
        // After a replacement the old element still comes first under the name, so marked ones
        // must be passed over.
        if (element->kind == kind && !element->removed) return element;
    }
    return nullptr;
}

// The element stays where it is, because the index points to it and to its name.
void CPrintTicketDom::Remove(SchemaElement& element) {
    if (std::exchange(element.removed, true)) return;
    changed_ = true;
    // Nested features have index entries of their own and would still be found if only their
    // parent were marked.
    for (SchemaElement& child : element.children) Remove(child);
}

}  // namespace orbelis::plugin
