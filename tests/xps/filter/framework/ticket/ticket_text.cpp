/*
 * Converts between the short form and tickets, in both directions. Ticket turns the short form
 * into XML through TakeElements, wraps it in a root with the namespaces and parses it; ShortForm
 * writes a ticket out, parses that and walks the nodes with Children. Both directions take their
 * letters from kLetters, so they agree on the kinds.
 */
#include "tests/xps/filter/framework/ticket/ticket_text.h"

#include "base/encoding.h"
#include "base/format.h"
#include "base/text.h"
#include "base/xml_namespaces.h"
#include "xps/filter/framework/ticket/ticket_xml.h"

namespace orbelis::xps {
namespace {

// The position of a letter is the number of its kind, so F stands for 1. The string must change
// together with the enum's order.
constexpr std::string_view kLetters = "?FIPOVSR";  // by NodeKind

// All levels of the recursion consume the same view. A call stops at the bracket that closes its
// parent and leaves it there; the parent's loop then drops it in its step. In "F(k:A O(k:x))" the
// call for O returns at "))", and each of the two outer loops removes one.
std::string TakeElements(std::string_view& text) {
    std::string xml;
    for (text = Trim(text); !text.empty() && text.front() != ')'; text = Trim(text.substr(1))) {
        const auto kind = static_cast<NodeKind>(kLetters.find(text.front()));
        const std::string word(text.substr(2, text.find_first_of(" )") - 2));
        text.remove_prefix(2 + word.size());
        if (kind == NodeKind::Value) {
            xml += Format("<psf:Value xsi:type='xsd:%s'>%s</psf:Value>",
                          word.find(':') == word.npos ? "string" : "QName", word);
        } else {
            // The single quotes let a name hold double quotes.
            const std::string name = word == "-" ? "" : " name='" + word + "'";
            xml += Format("\n<psf:%s%s>%s</psf:%s>", ElementWord(kind), name, TakeElements(text), ElementWord(kind));
        }
    }
    return xml;
}

// Each node brings its own leading space, which parts it from its parent's word or from the node
// before; ShortForm trims the one at the very front.
std::string Children(const TicketNode& parent) {
    std::string text;
    for (const NodePtr& node : parent.children) {
        const std::wstring word = node->kind == NodeKind::Value ? node->text : node->name.value_or(L"-");
        text += Format(" %c(%s%s)", kLetters[static_cast<size_t>(node->kind)], ToUtf8(word), Children(*node));
    }
    return text;
}

}  // namespace

CFilterTicket Ticket(std::string_view shortForm, std::string declarations) {
    ReplaceAll(declarations, "KEYWORDS", ToUtf8(xmlns::kKeywords));
    ReplaceAll(declarations, "DEVMODE", ToUtf8(xmlns::kDevmode));
    ReplaceAll(declarations, "PRODUCT", ToUtf8(xmlns::kProduct));
    return Parse(Format("<psf:PrintTicket xmlns:psf='%s' xmlns:xsi='%s' xmlns:xsd='%s' %s>%s</psf:PrintTicket>",
                        xmlns::kFramework, xmlns::kSchemaInstance, xmlns::kSchema, declarations,
                        TakeElements(shortForm)));
}

CFilterTicket Parse(std::string_view xml) {
    return CFilterTicketDom(ParseTicketXml(xml));
}

// The trip through XML makes a comparison cover the prefixes and declarations as written, which a
// walk over the nodes in memory could miss.
std::string ShortForm(const CFilterTicketDom& ticket) {
    return std::string(Trim(Children(*Parse(ticket.Xml()).Root())));
}

}  // namespace orbelis::xps
