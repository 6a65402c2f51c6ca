#include "base/xpath_query.h"

#include "base/exception.h"

namespace orbelis {
namespace {

std::wstring Literal(std::wstring_view prefix, std::wstring_view name) {
    const std::wstring text = std::wstring(prefix).append(name);
    if (text.find(L'"') != std::wstring::npos) throw CXDException(E_INVALIDARG);
    return L'"' + text + L'"';
}

std::wstring NameIs(std::wstring_view prefix, std::wstring_view name) {
    return L"[@name = " + Literal(prefix, name) + L"]";
}

std::wstring NameContains(std::wstring_view prefix, std::wstring_view text) {
    return L"[contains(@name, " + Literal(prefix, text) + L")]";
}

}  // namespace

CXPathQuery& CXPathQuery::AddNamed(std::wstring_view element, std::wstring_view qualifiedName) {
    return AddDescendant(element, NameIs({}, qualifiedName));
}

CXPathQuery& CXPathQuery::AddFeature(std::wstring_view prefix, std::wstring_view name) {
    return AddDescendant(L"Feature", NameIs(prefix, name));
}

CXPathQuery& CXPathQuery::AddProperty(std::wstring_view prefix, std::wstring_view name) {
    return AddDescendant(L"Property", NameIs(prefix, name));
}

CXPathQuery& CXPathQuery::AddScoredProperty(std::wstring_view prefix, std::wstring_view name) {
    return AddDescendant(L"ScoredProperty", NameIs(prefix, name));
}

CXPathQuery& CXPathQuery::AddParameterRef(std::wstring_view prefix, std::wstring_view name) {
    return AddDescendant(L"ParameterRef", NameIs(prefix, name));
}

CXPathQuery& CXPathQuery::AddParameterInit(std::wstring_view prefix, std::wstring_view name) {
    return AddDescendant(L"ParameterInit", NameIs(prefix, name));
}

CXPathQuery& CXPathQuery::AddFeatureContaining(std::wstring_view prefix, std::wstring_view text) {
    return AddDescendant(L"Feature", NameContains(prefix, text));
}

CXPathQuery& CXPathQuery::AddParameterDefContaining(std::wstring_view prefix, std::wstring_view text) {
    return AddDescendant(L"ParameterDef", NameContains(prefix, text));
}

CXPathQuery& CXPathQuery::AddParameterInitContaining(std::wstring_view prefix, std::wstring_view text) {
    return AddDescendant(L"ParameterInit", NameContains(prefix, text));
}

CXPathQuery& CXPathQuery::AddOption() {
    query_ += Child(L"Option");
    return *this;
}

CXPathQuery& CXPathQuery::AddOptionNamed(std::wstring_view prefix, std::wstring_view name) {
    query_ += Child(L"Option") + NameIs(prefix, name);
    return *this;
}

CXPathQuery& CXPathQuery::AddValue() {
    query_ += Child(L"Value");
    return *this;
}

CXPathQuery& CXPathQuery::AddOptionValue(std::wstring_view prefix) {
    query_ +=
        Child(L"Option") + L" | " + query_ + Child(L"ScoredProperty") + NameIs(prefix, L"OptionName") + Child(L"Value");
    return *this;
}

std::wstring CXPathQuery::Child(std::wstring_view element) const {
    if (frameworkPrefix_.empty()) throw CXDException(E_FAIL);
    return (L'/' + frameworkPrefix_).append(element);
}

CXPathQuery& CXPathQuery::AddDescendant(std::wstring_view element, const std::wstring& predicate) {
    query_ += L'/' + Child(element) + predicate;
    return *this;
}

}  // namespace orbelis
