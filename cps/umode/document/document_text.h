// A PrintTicket or PrintCapabilities document, edited as text. The commands are text already, and one pass over a text
// is much cheaper than a search of the DOM for each element.
//
// The caller's document changes only in Store, which loads it anew: nodes taken from it before are no longer part of
// it. Failures throw CXDException and leave the document as it was.
#pragma once

#include <compare>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/commands/namespace_macros.h"
#include "cps/umode/document/tag_scanner.h"
#include "platform/msxml.h"

namespace orbelis::render {

enum class Vocabulary { Keywords, Product };

/// An element of the print-schema framework, by its name attribute.
struct NamedElement {
    Vocabulary vocabulary;
    std::wstring name;  ///< without prefix
    std::wstring kind;  ///< such as "Feature"

    auto operator<=>(const NamedElement&) const = default;
};

using NamedElements = std::set<NamedElement>;

class DocumentText {
public:
    explicit DocumentText(IXMLDOMDocument2* document);

    /// What appended markup must use. The product's prefix is "qv:" unless the document binds that to another
    /// namespace. Append declares it where the document does not, and likewise the customary prefixes of the keywords
    /// and of XML Schema where the document has none: a keyword under no prefix would be in no namespace at all.
    const NamespacePrefixes& Prefixes() const { return prefixes_; }

    /// At any depth, and under whichever prefix the root gives their vocabulary. Answers whether there were any.
    bool RemoveNamedElements(const NamedElements& elements);

    /// Adds elements, in UTF-8, behind the root's last child. E_FAIL when they are not well-formed.
    void Append(std::string_view markup);

    /// Appends those that are well-formed, each by itself: one that is not is left out alone.
    void AppendEach(std::span<const std::string> markup);

    void Store() const;

private:
    struct Declaration {
        std::wstring prefix;  ///< with its colon; empty for the default namespace
        std::wstring uri;
    };

    void ChoosePrefixes();
    std::wstring PrefixFor(std::wstring_view uri, std::wstring_view customary = {});
    bool IsDeclared(std::wstring_view prefix) const;
    void Declare(std::wstring_view prefix, std::wstring_view uri);
    std::wstring_view NamespaceOf(std::wstring_view prefix) const;
    bool IsOneOf(const Tag& tag, const NamedElements& elements) const;

    IXMLDOMDocument2* document_;
    std::vector<Declaration> declarations_;
    NamespacePrefixes prefixes_;

    // The text, in its order.
    std::wstring prolog_;
    std::wstring startTag_;  ///< the root's, without its ">"
    std::wstring content_;
    std::wstring endTag_;
    std::wstring epilog_;

    std::wstring missingDeclarations_;
};

}  // namespace orbelis::render
