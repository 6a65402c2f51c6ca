// The device queries over SNMP, against Debian's own SNMP tool and against the bound of the waits of the own client.
#include <winsock2.h>

#include <functional>
#include <span>
#include <vector>

#include "common/exports/device_queries.h"
#include "platform/module.h"
#include "tests/bench/benchmark.h"
#include "tests/support/device/simulated_device.h"
#include "tests/support/outside_tool.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::bench {
namespace {

constexpr int kSendAttempts = 5;
constexpr int kPollsPerSend = 10'000;

/// Every OID that the option table may ask, in its order.
std::vector<std::string> OptionOids(const MibOptionTable& table) {
    std::vector<std::string> oids;
    for (const MibOptionRow& row : std::span(table.rows, table.count))
        for (const MibOptionCandidate& candidate : std::span(row.candidates, row.count))
            if (candidate.oid[0] && candidate.instance[0])
                oids.push_back(std::string(candidate.oid) + candidate.instance);
    return oids;
}

/// What the own client's waits for one request cost at most: its polls of the socket.
double PollingBound(const std::string& address) {
    WSADATA data;
    WSAStartup(MAKEWORD(1, 1), &data);
    const SOCKET socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in agent{.sin_family = AF_INET, .sin_port = htons(161)};
    agent.sin_addr.s_addr = inet_addr(address.c_str());
    connect(socket, reinterpret_cast<const sockaddr*>(&agent), sizeof agent);
    const double bound = Milliseconds([&] {
        for (int poll = 0; poll < kSendAttempts * kPollsPerSend; ++poll) {
            u_long pending = 0;
            ioctlsocket(socket, FIONREAD, &pending);
        }
    });
    closesocket(socket);
    WSACleanup();
    return bound;
}

struct SilentDevice {
    double total = 0;        ///< ms, from the call until it gives up
    double waitPerSend = 0;  ///< ms between two sends, as the agent stamped their arrival
    std::size_t sends = 0;
};

/// The fastest of three requests to a silent agent, with the waits that the agent saw in that same request: the
/// scheduling noise of a run then weighs on both figures alike.
SilentDevice AskSilentDevice(const test::FaultAgent& agent, const std::function<void()>& ask) {
    SilentDevice best;
    for (int run = 0; run < 3; ++run) {
        const std::size_t before = agent.RequestTimes().size();
        const double total = Milliseconds(ask, 1);
        const std::vector<long long> times = agent.RequestTimes();
        const std::span<const long long> sends = std::span(times).subspan(before);
        if (run > 0 && total >= best.total) continue;
        best = {.total = total, .sends = sends.size()};
        if (sends.size() > 1)
            best.waitPerSend = double(sends.back() - sends.front()) / 1000.0 / double(sends.size() - 1);
    }
    return best;
}

const Benchmark kDevice("device", [] {
    const test::TestPrinter printer;
    const HMODULE library = GetModuleHandleW(test::InstalledPath(L"VELDRW_D.dll").c_str());
    const HMODULE loaded = library ? library : LoadLibraryW(test::InstalledPath(L"VELDRW_D.dll").c_str());
    const auto request = FindExport<decltype(MIB_OptionRequest)>(loaded, "MIB_OptionRequest");
    const MibOptionTable& table = *FindExport<decltype(MIB_OptionReqInfo)>(loaded, "MIB_OptionReqInfo")();

    const test::SimulatedAgent agent("tarvos-c450", 240);
    std::vector<OptionQuery> entries(table.count);
    for (std::size_t index = 0; index < entries.size(); ++index)
        std::copy_n(table.rows[index].feature, sizeof entries[index].feature, entries[index].feature);
    const double ours =
        Milliseconds([&] { request(agent.Address().c_str(), entries.size(), entries.data(), "public"); });
    const std::vector<std::string> oids = OptionOids(table);
    const double theirs = Milliseconds([&] {
        for (const std::string& oid : oids)
            test::RunTool({"snmpget", "-v1", "-c", "public", "-r", "0", agent.Address(), oid},
                          test::ToolOutputUse::Discard);
    });
    // What a user would type: one invocation that asks every OID of the table, its start-up included.
    std::vector<std::string> oneInvocation{"snmpget", "-v1", "-c", "public", "-r", "0", agent.Address()};
    oneInvocation.insert(oneInvocation.end(), oids.begin(), oids.end());
    const double theirsAtOnce = Milliseconds([&] { test::RunTool(oneInvocation, test::ToolOutputUse::Discard); });

    const test::FaultAgent silent("silent", 241);
    const SilentDevice givingUp = AskSilentDevice(silent, [&] {
        OptionQuery outputTray{"OpOutTray1"};
        request(silent.Address().c_str(), 1, &outputTray, "public");
    });
    return Rows{
        {.work = "The option request of all 13 features, simulated Tarvos C450",
         .ours = ours,
         .reference = "snmpget, started once for all the table's OIDs",
         .theirs = theirsAtOnce,
         .limit = 1.5},
        {.work = "The option request of all 13 features, simulated Tarvos C450",
         .ours = ours,
         .reference = "snmpget, started once for each of the table's OIDs",
         .theirs = theirs},
        {.work = "A request to a silent device, until it gives up",
         .ours = givingUp.total,
         .reference = "5 x its wait for each send, as the device saw them come",
         .theirs = kSendAttempts * givingUp.waitPerSend,
         .limit = 1.1},
        {.work = "Sends to a silent device, until it gives up",
         .ours = double(givingUp.sends),
         .reference = "the client's tries",
         .theirs = kSendAttempts,
         .limit = 1.0,
         .unit = "sends"},
        {.work = "A request to a silent device, until it gives up",
         .ours = givingUp.total,
         .reference = "5 x 10,000 polls of the socket",
         .theirs = PollingBound(silent.Address())},
    };
});

}  // namespace
}  // namespace orbelis::bench
