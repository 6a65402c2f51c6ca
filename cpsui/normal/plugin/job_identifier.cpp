/*
 * Joins the 12 digits of an adapter address with 14 digits of UTC time. The address comes from
 * NetBIOS through a function that is looked up at run time. Where NetBIOS must be left alone or no
 * adapter answers, a made-up address takes its place.
 */
#include "cpsui/normal/plugin/job_identifier.h"

#include <windows.h>
#include <nb30.h>

#include <algorithm>
#include <ctime>
#include <random>

#include "base/encoding.h"
#include "base/format.h"
#include "platform/module.h"

namespace orbelis::plugin {
namespace {

using NetbiosFunction = decltype(Netbios);

template <class Answer>
bool Ask(NetbiosFunction* netbios, UCHAR command, UCHAR adapter, Answer& answer) {
    NCB request{.ncb_command = command, .ncb_buffer = reinterpret_cast<UCHAR*>(&answer), .ncb_length = sizeof answer};
    request.ncb_lana_num = adapter;
    std::ranges::fill(request.ncb_callname, ' ');
    request.ncb_callname[0] = '*';  // this machine
    return netbios(&request) == NRC_GOODRET;
}

std::optional<std::string> FirstAdapterAddress(NetbiosFunction* netbios) {
    LANA_ENUM list{};
    if (!Ask(netbios, NCBENUM, 0, list)) return std::nullopt;
    const std::span adapters(list.lana, list.length);
    // The lowest adapter number that answers wins, whatever order the list came in.
    std::ranges::sort(adapters);
    for (const UCHAR adapter : adapters) {
        // NetBIOS wants an adapter reset before other commands. The result can be ignored, as the
        // status request below shows whether the adapter answers.
        NCB reset{.ncb_command = NCBRESET, .ncb_lana_num = adapter};
        netbios(&reset);
        struct {
            ADAPTER_STATUS status;
            // The names follow the status in the same buffer, so room for them is needed behind
            // it.
            NAME_BUFFER names[30];
        } answer{};
        if (Ask(netbios, NCBASTAT, adapter, answer)) return ToHex(answer.status.adapter_address);
    }
    return std::nullopt;
}

/// From the block of addresses that are for private use.
std::string MadeUpAddress() {
    std::minstd_rand random(std::time(nullptr));
    // The mask leaves 24 bits, at most six digits, so the length matches that of a real address.
    return Format("ACDE48%06X", random() & 0xFFFFFF);
}

}  // namespace

std::optional<std::string> MakeJobIdentifier() {
    constexpr wchar_t kLibrary[] = L"netapi32.dll";
    // Resetting an adapter would end the sessions of an application that uses NetBIOS itself.
    const bool applicationMayUseIt = GetModuleHandleW(kLibrary) != nullptr;
    // Must stay below the test above: once this has loaded the library, the test would be true
    // every time.
    const UniqueModule library = LoadSystemLibrary(kLibrary);
    const auto netbios = FindExport<NetbiosFunction>(library.Get(), "Netbios");
    if (!netbios) return std::nullopt;
    const auto address = applicationMayUseIt ? std::nullopt : FirstAdapterAddress(netbios);

    SYSTEMTIME now;
    GetSystemTime(&now);
    // On 5 March at 14:07:09.250 the time part is 03050E070900FA.
    return Format("%s%02X%02X%02X%02X%02X%04X", address.value_or(MadeUpAddress()), now.wMonth, now.wDay, now.wHour,
                  now.wMinute, now.wSecond, now.wMilliseconds);
}

}  // namespace orbelis::plugin
