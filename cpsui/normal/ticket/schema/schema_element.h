// One element of a PrintTicket or of a PrintCapabilities document, as a value.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/msxml.h"

namespace orbelis::plugin {

/// The elements of the framework namespace. Any other is kept as it is, and never read.
enum class ElementKind {
    Other,
    Feature,
    Option,
    ScoredProperty,
    ParameterRef,
    ParameterInit,
    ParameterDef,
    Property,
    Value,
};

struct SchemaAttribute {
    std::wstring name;
    std::wstring value;
};

struct SchemaElement {
    ElementKind kind = ElementKind::Other;
    std::wstring name = {};                        ///< the "name" attribute, with its prefix
    std::vector<SchemaAttribute> attributes = {};  ///< all the others
    std::wstring text = {};
    std::wstring tag = {};                   ///< as it was read; empty in an element that was made here
    std::list<SchemaElement> children = {};  ///< a list, so that an index can point into it
    bool removed = false;

    SchemaElement& Add(SchemaElement child) { return children.emplace_back(std::move(child)); }

    /// Both pass over removed elements.
    const SchemaElement* FindChild(ElementKind wanted) const;
    const SchemaElement* FindDescendant(ElementKind wanted, std::wstring_view wantedName) const;
};

/// The root element with all in it. Comments and the white space between elements are dropped. Throws CXDException.
SchemaElement ReadSchemaElements(IXMLDOMDocument2& document);

/// Replaces the document's content. `frameworkPrefix` has its colon. Throws CXDException.
void WriteSchemaElements(const SchemaElement& root, std::wstring_view frameworkPrefix, IXMLDOMDocument2& document);

}  // namespace orbelis::plugin
