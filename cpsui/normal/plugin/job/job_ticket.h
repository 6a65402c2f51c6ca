// The ticket of an XPS job, as far as the job's start reads and changes it. Names are those of the Devmode namespace,
// without a prefix. COM must be initialised; a failure is thrown as CXDException.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cpsui/normal/ticket/schema/schema_document.h"
#include "platform/msxml.h"

namespace orbelis::plugin {

class JobTicket {
public:
    /// From UTF-8, from its XML declaration to the end of its root; what stands before and behind does not matter.
    /// Nothing for bytes that hold no ticket, or one without a declaration.
    static std::optional<JobTicket> FromBytes(std::string_view bytes);

    /// With whatever stood before the markup, such as a byte-order mark.
    std::string ToBytes() const;

    IXMLDOMDocument2* Document() const { return document_.Get(); }

    /// Nothing when the ticket, as it came, does not have the feature.
    std::optional<std::string> OptionOf(std::string_view feature) const {
        return settings_->ReadSelectedOption(feature);
    }
    std::optional<bool> IsOn(std::string_view feature) const;

    /// Replaces an earlier one. Not after the document has been handed to someone who changes it.
    void SetParameter(std::string_view feature, std::wstring value);

private:
    JobTicket(std::string_view lead, std::string_view markup);

    std::string lead_;
    ComPtr<IXMLDOMDocument2> document_;
    std::unique_ptr<CPrintTicketDom> settings_;
};

}  // namespace orbelis::plugin
