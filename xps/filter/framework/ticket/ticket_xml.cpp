/*
 * Turns the XML of a ticket into a tree of nodes and back. The reader collects open elements on a
 * stack, and each one is frozen and handed to its parent at its end tag. The root alone stays
 * unshared, so its attributes can still be put back in their written order before it is returned.
 * Writing walks the tree recursively and spells framework elements with the caller's prefix, while
 * the root and foreign elements keep the tag they were read with.
 */
#include "xps/filter/framework/ticket/ticket_xml.h"

#include <algorithm>
#include <cctype>

#include "base/encoding.h"
#include "base/exception.h"
#include "base/text.h"
#include "base/xml_namespaces.h"
#include "platform/xml_reader.h"
#include "xps/filter/framework/markup/markup_writer.h"

namespace orbelis::xps {
namespace {

constexpr std::wstring_view kRootWord = L"PrintTicket";
// Everything that walks a ticket recurses.
constexpr size_t kMaxDepth = 256;

class TicketReader final : public XmlHandler {
public:
    void StartElement(const XmlElement& element) override {
        const bool inFramework = element.namespaceUri == xmlns::kFramework;
        if (open_.empty() && !(inFramework && element.localName == kRootWord)) throw CXDException(E_FAIL);
        // Checked before the element is added, so 256 nested elements pass and the 257th throws.
        if (open_.size() == kMaxDepth) throw CXDException(E_FAIL);

        TicketNode& node = open_.emplace_back();
        // A framework element with an unknown word is Foreign as well, and so is the root; both
        // keep their written tag.
        if (inFramework) node.kind = KindOfElementWord(element.localName);
        if (node.kind == NodeKind::Foreign) node.foreignTag = element.name;
        for (const auto& [name, value] : element.attributes) {
            if (name == L"name") {
                node.name = value;
            } else {
                node.attributes.push_back({std::wstring(name), std::wstring(value)});
            }
        }
    }

    void Characters(std::wstring_view text) override {
        if (open_.empty()) return;
        TicketNode& node = open_.back();
        // White space counts once a node has text, since the text may arrive in pieces: "a", " ",
        // "b" gives "a b". Outside a Value, blank pieces before the first real text are dropped.
        if (node.kind == NodeKind::Value || !node.text.empty() || !Trim(text).empty()) node.text += text;
    }

    void EndElement() override {
        // The root stays on the stack for TakeRoot, which moves it out and so can be called only
        // once.
        if (open_.size() == 1) return;
        NodePtr node = Share(std::move(open_.back()));
        open_.pop_back();
        open_.back().children.push_back(std::move(node));
    }

    TicketNode TakeRoot() { return std::move(open_.front()); }

private:
    std::vector<TicketNode> open_;
};

// `tag` is one buffer for the whole walk. The children overwrite it, so it must not be read after
// they are written. The prefix "psf:" and a Feature give "psf:Feature".
void WriteNode(CMarkupWriter& out, const TicketNode& node, std::wstring_view frameworkPrefix, std::wstring& tag) {
    out.StartElement(node.kind == NodeKind::Foreign ? node.foreignTag
                                                    : tag.assign(frameworkPrefix).append(ElementWord(node.kind)));
    if (node.name) out.Attribute(L"name", *node.name);
    for (const auto& [name, value] : node.attributes) out.Attribute(name, value);
    if (!node.text.empty()) out.Text(node.text);
    for (const NodePtr& child : node.children) WriteNode(out, *child, frameworkPrefix, tag);
    out.EndElement();
}

void WriteRoot(CMarkupWriter& out, const TicketNode& root, std::wstring_view frameworkPrefix) {
    std::wstring tag;
    out.StartElement(root.foreignTag);
    if (root.name) out.Attribute(L"name", *root.name);
    for (const auto& [name, value] : root.attributes) out.Attribute(name, value);
    out.Write({});  // an empty ticket, too, has an end tag
    for (const NodePtr& child : root.children) WriteNode(out, *child, frameworkPrefix, tag);
    out.EndElement();
}

// The reader may give the namespace declarations after the other attributes; the root keeps them as they were written.
// Only a UTF-8 ticket is looked at, which is what tickets are.
void OrderAsWritten(std::vector<TicketAttribute>& attributes, std::string_view bytes) {
    size_t start = 0;
    // Passes over the XML declaration, comments and the like to the first "<" that opens an
    // element.
    while ((start = bytes.find('<', start)) != bytes.npos && start + 1 < bytes.size() &&
           (bytes[start + 1] == '?' || bytes[start + 1] == '!')) {
        ++start;
    }
    if (start == bytes.npos) return;
    const std::string_view tag = bytes.substr(start, bytes.find('>', start) - start);
    const auto position = [&](const TicketAttribute& attribute) {
        const std::string name = ToUtf8(attribute.name);
        for (size_t at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
            const size_t after = tag.find_first_not_of(" \t\r\n", at + name.size());
            // The name must stand alone: in `xmlns:name="x"` a search for "name" finds a colon
            // before it and goes on. Index `at - 1` exists because the tag starts with "<", which
            // no name does. The cast is needed because isspace is undefined for negative values,
            // which UTF-8 bytes can give.
            if (std::isspace(static_cast<unsigned char>(tag[at - 1])) && after != tag.npos && tag[after] == '=')
                return at;
        }
        // A name that is not found sorts last, and the stable sort keeps such attributes in the
        // reader's order.
        return tag.size();
    };
    std::ranges::stable_sort(attributes, {}, position);
}

}  // namespace

TicketNode ParseTicketXml(std::string_view bytes) {
    TicketReader reader;
    try {
        ParseXml(bytes, reader);
    } catch (const CXDException&) {
        // Whatever code the XML reader throws with, callers see E_FAIL.
        throw CXDException(E_FAIL);
    }
    TicketNode root = reader.TakeRoot();
    OrderAsWritten(root.attributes, bytes);
    return root;
}

std::string WriteTicketXml(const TicketNode& root, std::wstring_view frameworkPrefix) {
    return BuildMarkup([&](CMarkupWriter& out) { WriteRoot(out.Write(kXmlDeclaration), root, frameworkPrefix); });
}

}  // namespace orbelis::xps
