// Writes the file of a form. Failures throw CXDException.
#pragma once

#include "xps/filter/filters/formc/form_capture.h"
#include "xps/filter/framework/ticket/filter_ticket.h"

namespace orbelis::xps {

/// The ticket must give the page's paper and orientation.
FormFileHeader MakeHeader(const std::wstring& overlayName, const CFilterTicket& pageTicket);

/// Works under the user's account, in the user's temporary folder, and moves the finished file to `path`. A failure
/// leaves an older form as it was, and nothing else behind.
void WriteFormFile(const std::wstring& path, HANDLE userToken, const FormFileHeader& header, const CapturedForm& form);

}  // namespace orbelis::xps
