// How the printer of a job finds out who is printing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cps/umode/job/job.h"

namespace orbelis::render {

// The values of the device option "DevUserAuthentication".
inline constexpr std::string_view kNoAuthentication = "DevUserAuthentic_Dis";
inline constexpr std::string_view kByDevice = "DevUserAuthentic_Engin";
inline constexpr std::string_view kByServer = "DevUserAuthentic_GeneralSV";
inline constexpr std::string_view kByMiddleServer = "DevUserAuthentic_InterSV";
inline constexpr std::string_view kByDeviceOrServer = "DevUserAuthentic_EngineandGSV";
inline constexpr std::string_view kByDeviceOrMiddleServer = "DevUserAuthentic_EngineandISV";

// InterimUIEntry::kind
inline constexpr int kControlText = 1;
inline constexpr int kControlNumber = 2;
inline constexpr int kControlToggle = 3;
inline constexpr int kControlDateTime = 4;
inline constexpr int kControlSelection = 6;
inline constexpr std::initializer_list<int> kControlsWithText = {kControlText, 5, 9, 10};

// Which parts a date-and-time control has; the first byte of its value.
inline constexpr int kDateAndTime = 1;
inline constexpr int kDateOnly = 2;
inline constexpr int kTimeOnly = 3;
inline constexpr int kDateTimeAndZone = 4;

bool AuthenticatesBy(const Job& job, std::string_view method);

/// The user's choice between the device and a server: 1 for the device.
DWORD AuthUseEngine(const Job& job);

/// Whether a server authenticates this user, be it the one inside the device.
bool UsesServer(const Job& job);
bool UsesMiddleServer(const Job& job);

/// Whether the printer is set up for single sign-on with its server.
bool OffersSingleSignOn(const Job& job);

/// Whether the model can take the logon name without a password, and whether it does.
bool OffersSimpleAuth(const Job& job);
bool UsesSimpleAuth(const Job& job);

/// The number under which the device knows the server that the user chose.
int AuthServerNumber(const Job& job);

/// How many controls the middle server's form has.
int ControlCount(const Job& job);

/// The calling thread's logon name, when the device can take it: 260 bytes of UTF-8 at most.
std::optional<std::wstring> LogonNameForDevice();

/// Where no password is asked, what the current control gets in place of what the user entered.
std::optional<std::wstring> DefaultLoginValue(const Job& job);

/// Whether a service runs under this name, on behalf of someone else.
bool IsSystemAccount(std::wstring_view name);

}  // namespace orbelis::render
