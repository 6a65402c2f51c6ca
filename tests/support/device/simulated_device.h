// The devices that the device queries talk to in tests: real agents on this machine's loopback network, each on an
// address of its own (127.K.0.N) so that test programs can run side by side. Each object starts its agent and stops
// it when it goes; a failure to start throws std::runtime_error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/files.h"

namespace orbelis::test {

/// The address 127.K.0.`host`, where K is the environment's DEVICE_TEST_NET (0 when unset), so that two checkouts
/// can run the same tests at once.
std::string LoopbackAddress(int host);
std::wstring WideLoopbackAddress(int host);
int LoopbackNetwork();

/// Debian's snmpd serving what a model's device answers: tests/support/device/MODEL.conf, read community "public".
class SimulatedAgent {
public:
    /// `overrides` are lines "OID TYPE VALUE" that take the place of the configuration's lines for the same OIDs, or
    /// join them.
    SimulatedAgent(std::string_view model, int host, std::vector<std::string> overrides = {});
    SimulatedAgent(const SimulatedAgent&) = delete;
    SimulatedAgent& operator=(const SimulatedAgent&) = delete;
    ~SimulatedAgent();

    const std::string& Address() const { return address_; }
    /// Stops the agent and starts it again with other overrides.
    void Reconfigure(std::vector<std::string> overrides);

private:
    void Start();

    std::string model_;
    std::string address_;
    std::vector<std::string> overrides_;
    TemporaryFolder folder_;
    std::string pid_;
};

/// The fault agent of tests/support/device/fault_agent, in one of its modes.
class FaultAgent {
public:
    FaultAgent(std::string_view mode, int host);
    FaultAgent(const FaultAgent&) = delete;
    FaultAgent& operator=(const FaultAgent&) = delete;
    ~FaultAgent();

    const std::string& Address() const { return address_; }
    /// One line for each request so far: "id=257 community=public oids=... bytes=...".
    std::vector<std::string> Requests() const;
    /// When each of them came, in microseconds of a monotonic clock.
    std::vector<long long> RequestTimes() const;

private:
    std::string address_;
    TemporaryFolder folder_;
    std::string pid_;
};

}  // namespace orbelis::test
