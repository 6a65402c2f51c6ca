// Builds the XPath that selects print-schema elements by their "name" attribute.
//
// Steps accumulate: AddFeature then AddOption selects the options of that feature, AddFeature then AddScoredProperty
// the property anywhere below it. Prefixes carry their colon ("psf:") and may be empty for a name, but not for the
// framework: without one every step throws CXDException(E_FAIL). A name that holds a double quote would end the
// literal, and throws E_INVALIDARG. A step that throws leaves the query as it was.
#pragma once

#include <string>
#include <string_view>

namespace orbelis {

class CXPathQuery {
public:
    explicit CXPathQuery(std::wstring_view frameworkPrefix) : frameworkPrefix_(frameworkPrefix) {}

    /// These select at any depth.
    CXPathQuery& AddNamed(std::wstring_view element, std::wstring_view qualifiedName);
    CXPathQuery& AddFeature(std::wstring_view prefix, std::wstring_view name);
    CXPathQuery& AddProperty(std::wstring_view prefix, std::wstring_view name);
    CXPathQuery& AddScoredProperty(std::wstring_view prefix, std::wstring_view name);
    CXPathQuery& AddParameterRef(std::wstring_view prefix, std::wstring_view name);
    CXPathQuery& AddParameterInit(std::wstring_view prefix, std::wstring_view name);
    CXPathQuery& AddFeatureContaining(std::wstring_view prefix, std::wstring_view text);
    CXPathQuery& AddParameterDefContaining(std::wstring_view prefix, std::wstring_view text);
    CXPathQuery& AddParameterInitContaining(std::wstring_view prefix, std::wstring_view text);

    /// These select children of what is selected so far.
    CXPathQuery& AddOption();
    CXPathQuery& AddOptionNamed(std::wstring_view prefix, std::wstring_view name);
    CXPathQuery& AddValue();
    /// The feature's Option, or else the Value of its "OptionName" property in the namespace of `prefix`. Ends the
    /// query.
    CXPathQuery& AddOptionValue(std::wstring_view prefix);

    const std::wstring& GetQuery() const { return query_; }

private:
    std::wstring Child(std::wstring_view element) const;
    CXPathQuery& AddDescendant(std::wstring_view element, const std::wstring& predicate);

    std::wstring query_;
    std::wstring frameworkPrefix_;
};

}  // namespace orbelis
