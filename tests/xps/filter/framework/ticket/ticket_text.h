// Tickets in a short form, for tables of cases: "F(k:Size O(k:A4 S(k:Width V(210))))".
// F Feature, O Option, S ScoredProperty, P Property, I ParameterInit, R ParameterRef, V Value; "-" stands for no name.
// A Value that holds a colon is a QName.
#pragma once

#include <string>
#include <string_view>

#include "xps/filter/framework/ticket/filter_ticket.h"

namespace orbelis::xps {

/// `declarations` go on the root after those of "psf", "xsi" and "xsd". In them, KEYWORDS, DEVMODE and PRODUCT stand
/// for the URIs.
CFilterTicket Ticket(std::string_view shortForm,
                     std::string declarations = "xmlns:k='KEYWORDS' xmlns:d='DEVMODE' xmlns:p='PRODUCT'");

CFilterTicket Parse(std::string_view xml);

/// After a trip through the ticket's XML.
std::string ShortForm(const CFilterTicketDom& ticket);

}  // namespace orbelis::xps
