// Puts what the filter made of a job, a document or a page back into its PrintTicket.
#pragma once

#include "xps/filter/filters/layout/settings/layout_settings.h"

namespace orbelis::xps {

/// The items of a ticket that are to be replaced.
enum TicketFlag : unsigned {
    kWriteMediaSize = 0x2,
    kWriteOrientation = 0x4,
    kWriteMediaType = 0x8,
    kWriteInputBin = 0x10,
    kWriteOutputBin = 0x20,
    kMarkBlankPage = 0x40,
    kWriteOneSided = 0x80,
    kWriteOutputPaper = 0x400,
    kRemoveMediaSize = 0x1000,
    kRemoveOrientation = 0x2000,
    kRemoveOutputPaper = 0x4000,
    kRemoveDuplex = 0x8000,  // so that the job's holds
};
using TicketFlags = unsigned;

/// The values that the flags write.
struct LayoutPageSettings {
    PaperSizeInfo outputPaper;
    Orientation orientation = Orientation::Portrait;
    InputBinChoice inputTray;
    size_t mediaType = 0;
    size_t outputTray = 0;
    bool operator==(const LayoutPageSettings&) const = default;
};

struct TicketChanges {
    TicketFlags flags = 0;
    LayoutPageSettings values;
    bool operator==(const TicketChanges&) const = default;
};

LayoutPageSettings MakePageSettings(const LayoutSettings& settings);

/// What any page needs, even one that has no ticket, when the output paper is a share of the sheet.
TicketFlags HalfSizeFlags(const LayoutSettings& settings);
/// What makes the ticket that `settings` were read from name the paper that is printed on.
TicketFlags OutputPaperFlags(const LayoutSettings& settings);
/// What a blank page needs, that has only its document's ticket to go by.
TicketFlags BlankPageFlags(const LayoutSettings& blank, const LayoutSettings& document);

CFilterTicket WithChanges(CFilterTicket ticket, const TicketChanges& changes);

/// The job's own ticket, with the paper, the orientation and the turning edge of the sheets that come out.
CFilterTicket MakeSequenceTicket(const CFilterTicket& own, const LayoutSettings& job);
CFilterTicket MakeDocumentTicket(const CFilterTicket& own, const LayoutSettings& document);

}  // namespace orbelis::xps
