// The stand-in of the device-communication library, installed beside the device library for as long as the object
// lives, with a script of its own: host/device_library/entry.cpp says what the files mean. Needs the target VELDRW_B.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "tests/support/files.h"

namespace orbelis::test {

class SimulatedDeviceLibrary {
public:
    /// `major` is the library's version: 1 or 2.
    explicit SimulatedDeviceLibrary(uint32_t major = 2);
    SimulatedDeviceLibrary(const SimulatedDeviceLibrary&) = delete;
    SimulatedDeviceLibrary& operator=(const SimulatedDeviceLibrary&) = delete;
    ~SimulatedDeviceLibrary();

    /// What the device at `address` answers to the entry point `name`.
    void Answer(std::string_view address, std::string_view name, ByteView bytes) const;
    /// The count that a list's first call reports.
    void FirstCount(std::string_view address, std::string_view name, uint32_t count) const;
    /// The count that a list's second call reports.
    void SecondCount(std::string_view address, std::string_view name, uint32_t count) const;
    /// The version word that every answer of the device at `address` leaves.
    void LeaveVersion(std::string_view address, uint32_t version) const;

    /// Each call so far, as "NAME address=A community=C word72=W ...".
    std::vector<std::string> Calls() const;
    /// Those of one entry point.
    std::vector<std::string> Calls(std::string_view name) const;
    void ForgetCalls() const;

    /// The answers of a machine with nothing installed, named by an arc of its identity (122 the C450, 139 the C650,
    /// 140 the C650e), whose web interface listens at `port`, with `ssl`, authenticates by `methodBit` (1 none, 2
    /// server, 4 device) and uses a job key. The stamps of its groups are left to the test.
    void AnswerAsMachine(std::string_view address, uint16_t arc, uint16_t port, uint32_t ssl, uint32_t methodBit) const;

private:
    void WriteCount(std::string_view address, std::string_view name, std::wstring_view suffix, uint32_t count) const;

    TemporaryFolder folder_;
    std::wstring installed_;
};

}  // namespace orbelis::test
