// EXPECT_EQ(THROWN(ticket.SetInputBin(bad)), E_INVALIDARG): the result that a statement throws, or S_OK.
#pragma once

#include "base/guard.h"

#define THROWN(...) ::orbelis::GuardResult([&] { static_cast<void>(__VA_ARGS__); })
