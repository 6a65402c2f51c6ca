/*
 * Runs each simulated device as a separate background process and keeps its pid, through which
 * Stop ends it later. SimulatedAgent writes a merged configuration into its temporary folder,
 * launches snmpd and polls the log until the agent listens. FaultAgent needs no polling, and its
 * requests are read back from the log that the agent writes. Both listen on port 161 of a loopback
 * address, so two agents alive at once need different hosts.
 */
#include "tests/support/device/simulated_device.h"

#include <windows.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "tests/support/outside_tool.h"

namespace orbelis::test {
namespace {

// The MIB modules of snmpd that would answer for this machine rather than for the simulated device.
constexpr const char* kHostModules = "-hr_storage,hr_system,hr_device,hr_disk,hr_filesys,hr_network,hr_proc,hr_swrun";

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

/// Ends the process and waits until it has gone, so that its port is free again.
void Stop(const std::string& pid) {
    // Empty when no agent was launched, or when Reconfigure has already stopped the old one.
    if (pid.empty()) return;
    // The pid reaches the script as $0. A process in state Z counts as gone, because a zombie has
    // already closed its sockets though its /proc entry remains. After 200 rounds of 10 ms, about
    // two seconds, the wait gives up without an error.
    RunTool({"/bin/sh", "-c",
             "kill \"$0\" 2>/dev/null; for i in $(seq 200); do grep -qs '^State:[[:space:]]*[^Z[:space:]]' "
             "/proc/$0/status || "
             "exit 0; sleep 0.01; done",
             pid});
}

std::string FirstWord(std::string_view line) {
    return std::string(line.substr(0, line.find(' ')));
}

}  // namespace

std::string LoopbackAddress(int host) {
    return "127." + std::to_string(LoopbackNetwork()) + ".0." + std::to_string(host);
}

std::wstring WideLoopbackAddress(int host) {
    const std::string address = LoopbackAddress(host);
    return std::wstring(address.begin(), address.end());
}

int LoopbackNetwork() {
    char text[8] = {};
    const DWORD length = GetEnvironmentVariableA("DEVICE_TEST_NET", text, sizeof text);
    // The call returns 0 for an unset variable and the needed size for a value that does not fit,
    // so both lead to network 0. So does a number that cannot be an address byte, such as 300.
    if (length == 0 || length >= sizeof text) return 0;
    const int network = std::atoi(text);
    return network >= 0 && network <= 255 ? network : 0;
}

SimulatedAgent::SimulatedAgent(std::string_view model, int host, std::vector<std::string> overrides)
    : model_(model), address_(LoopbackAddress(host)), overrides_(std::move(overrides)) {
    Start();
}

SimulatedAgent::~SimulatedAgent() {
    Stop(pid_);
}

void SimulatedAgent::Reconfigure(std::vector<std::string> overrides) {
    // The pid is cleared first, so that if Start throws before it launches a new agent, the
    // destructor does not signal a number that may by then belong to another process.
    Stop(std::exchange(pid_, {}));
    overrides_ = std::move(overrides);
    Start();
}

void SimulatedAgent::Start() {
    std::istringstream lines(
        ReadFileText(SourcePath(L"tests/support/device/" + std::wstring(model_.begin(), model_.end()) + L".conf")));
    std::string configuration;
    for (std::string line; std::getline(lines, line);) {
        const bool replaced =
            line.starts_with("override ") && std::ranges::any_of(overrides_, [&](const std::string& extra) {
                // Only the OIDs are compared; 9 is the length of "override ". An extra "1.3
                // integer 5" thus drops the line "override 1.3 integer 2" whatever its type and
                // value, and is itself appended below.
                return FirstWord(extra) == FirstWord(std::string_view(line).substr(9));
            });
        if (!replaced) configuration += line + "\n";
    }
    for (const std::string& extra : overrides_) configuration += "override " + extra + "\n";
    WriteFileText(folder_ / L"snmpd.conf", configuration);
    // Emptied before every start: after Reconfigure, the version line of the previous run would
    // otherwise end the wait below before the new agent listens.
    WriteFileText(folder_ / L"snmpd.log", "");

    // In the foreground under a time limit, so that a crashed test leaves no agent behind for long.
    const std::string log = UnixPath(folder_ / L"snmpd.log");
    // The first "snmpd" only fills the script's $0; the command proper begins with the second. The
    // pid printed belongs to `timeout`, which passes the signal from Stop on to snmpd.
    const ToolResult result =
        RunTool({"/bin/sh", "-c", "setsid timeout 600 \"$@\" </dev/null >/dev/null 2>&1 & echo $!", "snmpd", "snmpd",
                 "-f", "-C", "-c", UnixPath(folder_ / L"snmpd.conf"), "-I", kHostModules, "-M", "/nonexistent", "-m",
                 "", "-Lf", log, "udp:" + address_ + ":161"});
    pid_ = Trimmed(result.output);
    // It says its version once it listens.
    for (int wait = 0; wait < 500; ++wait) {
        // Up to 500 rounds of 10 ms, about five seconds. The version is looked for first, so an
        // agent that also logged an error still counts as started.
        const std::string text = ReadFileText(folder_ / L"snmpd.log");
        if (text.find("NET-SNMP version") != std::string::npos) return;
        if (text.find("Error") != std::string::npos) break;
        Sleep(10);
    }
    throw std::runtime_error("snmpd did not start on " + address_ + ": " + ReadFileText(folder_ / L"snmpd.log"));
}

FaultAgent::FaultAgent(std::string_view mode, int host) : address_(LoopbackAddress(host)) {
    WriteFileText(folder_ / L"requests.log", "");
    // The agent binds its port before it forks and its first process exits, so once this call
    // returns, requests already reach a bound socket.
    const ToolResult result = RunTool({UnixPath(DistPath(L"../tools/fault_agent")), address_, std::string(mode),
                                       UnixPath(folder_ / L"requests.log")});
    pid_ = Trimmed(result.output);
    if (result.status != 0 || pid_.empty())
        throw std::runtime_error("the fault agent did not start on " + address_ + ": " + result.errors);
}

FaultAgent::~FaultAgent() {
    Stop(pid_);
}

namespace {

constexpr std::string_view kArrival = " at=";

}  // namespace

std::vector<std::string> FaultAgent::Requests() const {
    std::istringstream lines(ReadFileText(folder_ / L"requests.log"));
    std::vector<std::string> requests;
    // Searched from the end, since the community logged earlier in the line could contain the same
    // text. A line without a time, "unreadable request", is kept whole.
    for (std::string line; std::getline(lines, line);) requests.push_back(line.substr(0, line.rfind(kArrival)));
    return requests;
}

std::vector<long long> FaultAgent::RequestTimes() const {
    std::istringstream lines(ReadFileText(folder_ / L"requests.log"));
    std::vector<long long> times;
    // Lines without a time are skipped here but kept by Requests, so the two lists match index by
    // index only while every request was readable.
    for (std::string line; std::getline(lines, line);)
        if (const std::size_t at = line.rfind(kArrival); at != std::string::npos)
            times.push_back(std::atoll(line.c_str() + at + kArrival.size()));
    return times;
}

}  // namespace orbelis::test
