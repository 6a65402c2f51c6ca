// The ticket of an XPS job, as far as the job's start reads and changes it. Names are those of the Devmode namespace,
// without a prefix. COM must be initialised; a failure is thrown as CXDException.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/msxml.h"

namespace orbelis::plugin {

class JobTicket {
public:
    /// From UTF-8; what stands before and behind the markup does not matter. Nothing for bytes that hold no ticket.
    static std::optional<JobTicket> FromBytes(std::string_view bytes);

    /// With whatever stood before the markup, such as a byte-order mark.
    std::string ToBytes() const;

    IXMLDOMDocument2* Document() const { return document_.Get(); }

    /// Nothing when the ticket does not have the feature.
    std::optional<std::string> OptionOf(std::wstring_view feature) const;
    std::optional<bool> IsOn(std::wstring_view feature) const;

    /// A feature whose one property is a text. It replaces an earlier one.
    void SetParameter(std::wstring_view feature, std::wstring_view value);

private:
    JobTicket(std::string_view lead, ComPtr<IXMLDOMDocument2> document) : lead_(lead), document_(std::move(document)) {}

    ComPtr<IXMLDOMElement> Root() const;
    std::optional<std::wstring> PrefixOf(std::wstring_view uri) const;
    std::wstring Declare(std::wstring_view uri, const std::wstring& prefix);
    ComPtr<IXMLDOMNode> Select(const std::wstring& query) const;
    ComPtr<IXMLDOMElement> Append(IXMLDOMNode* parent, std::wstring_view element, const std::wstring& name);

    std::string lead_;
    ComPtr<IXMLDOMDocument2> document_;
};

}  // namespace orbelis::plugin
