// A ticket as XML. Comments and the white space between elements are not kept; the text of a Value is, exactly.
#pragma once

#include <string>
#include <string_view>

#include "xps/filter/framework/ticket/ticket_node.h"

namespace orbelis::xps {

/// Anything but a well-formed document whose root is the framework's PrintTicket element throws CXDException(E_FAIL).
TicketNode ParseTicketXml(std::string_view bytes);

/// UTF-8, with the XML declaration. `frameworkPrefix` has its colon.
std::string WriteTicketXml(const TicketNode& root, std::wstring_view frameworkPrefix);

}  // namespace orbelis::xps
