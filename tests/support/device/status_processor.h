// A printer on a simulated USB port: its queue's print processor answers status jobs as the printer would. Needs the
// target orbelis_status.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace orbelis::test {

/// The stand-in processor, installed; a queue must have it from its start, as the spooler keeps what it first read.
const wchar_t* StatusProcessor();

/// Its answer on that queue: `reply`, the text of an INI file; without one, status jobs stay unanswered.
void AnswerStatusJobs(HANDLE printer, const std::optional<std::string>& reply);

/// The reply file of the last status job that was answered; empty before the first.
std::wstring LastStatusReplyPath(HANDLE printer);

}  // namespace orbelis::test
