#include "cpsui/normal/plugin/job/job_ticket.h"

#include "base/encoding.h"
#include "base/guard.h"
#include "cpsui/normal/ticket/schema/element_writer.h"

namespace orbelis::plugin {

JobTicket::JobTicket(std::string_view lead, std::string_view markup)
    : lead_(lead), document_(LoadDomDocument(markup)), settings_(std::make_unique<CPrintTicketDom>(*Document())) {}

std::optional<JobTicket> JobTicket::FromBytes(std::string_view bytes) {
    constexpr std::string_view kEnd = ":PrintTicket>";
    const std::size_t start = bytes.find("<?");
    const std::size_t end = bytes.rfind(kEnd);
    if (end == bytes.npos || start > end) return std::nullopt;
    return Guard(std::optional<JobTicket>(),
                 [&] { return JobTicket(bytes.substr(0, start), bytes.substr(start, end + kEnd.size() - start)); });
}

// The document's text need not keep the declaration, without which the ticket would not be read again.
std::string JobTicket::ToBytes() const {
    std::string markup = ToUtf8(XmlTextOf(Document()));
    if (!markup.starts_with("<?")) markup.insert(0, R"(<?xml version="1.0" encoding="UTF-8"?>)");
    return lead_ + markup;
}

std::optional<bool> JobTicket::IsOn(std::string_view feature) const {
    const auto option = OptionOf(feature);
    return option ? std::optional(*option == "ON") : std::nullopt;
}

void JobTicket::SetParameter(std::string_view feature, std::wstring value) {
    settings_->RemoveFeature(feature);
    settings_->AppendToRoot(ElementWriter(*settings_).WriteParameter(feature, std::move(value)));
    settings_->Save();
}

}  // namespace orbelis::plugin
