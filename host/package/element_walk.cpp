/*
 * Walks XML with ParseXml and hands each element to a visitor with its depth. Faults of the parser
 * come back as an XmlFault, while an exception of the visitor waits in the Walker until parsing
 * has returned and is then thrown again.
 */
#include "host/package/element_walk.h"

#include <algorithm>
#include <exception>

#include "base/encoding.h"

namespace orbelis::host {
namespace {

class Walker final : public XmlHandler {
public:
    explicit Walker(const ElementVisitor& visit) : visit_(visit) {}

    // The parser would reduce an exception to an HRESULT, and lose its text.
    void StartElement(const XmlElement& element) override {
        try {
            visit_(element, depth_++);
        } catch (...) {
            failure = std::current_exception();
            Stop();
        }
    }

    void EndElement() override { --depth_; }

    std::exception_ptr failure;

private:
    const ElementVisitor& visit_;
    int depth_ = 0;
};

}  // namespace

namespace {
// kTooDeepXml only views this string, so it must live as long as the program and be defined first.
// Static initialisers in other files cannot rely on either.
const std::string kTooDeepText = "its elements are nested more than " + std::to_string(kMaxXmlDepth) + " deep";
}  // namespace

const XmlFault kTooDeepXml = kTooDeepText;

XmlFault WalkElements(std::string_view xml, const ElementVisitor& visit) {
    Walker walker(visit);
    try {
        ParseXml(xml, walker);
    } catch (const CXDException& exception) {
        return exception.Result() == kXmlTooDeep ? kTooDeepXml : kUnsoundXml;
    }
    if (walker.failure) std::rethrow_exception(walker.failure);
    return {};
}

XmlFault CheckXml(std::string_view xml) {
    return WalkElements(xml, [](const XmlElement&, int) {});
}

// A missing attribute and an empty one look the same to the caller.
std::string AttributeOf(const XmlElement& element, std::wstring_view name) {
    const auto attribute = std::ranges::find(element.attributes, name, &XmlAttribute::name);
    return attribute != element.attributes.end() ? ToUtf8(attribute->value) : std::string();
}

}  // namespace orbelis::host
