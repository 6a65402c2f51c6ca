// A simulated web-interface device for `./dev device`: it listens at 127.K.0.251 (see LoopbackAddress), prints its
// address and the port that the web-interface library's stand-in is to use, and answers until it is ended.
#include <cstdio>
#include <cstring>

#include "host/open_api/web_device_wire.h"
#include "tests/support/device/simulated_web_device.h"

int wmain() {
    using namespace orbelis;
    test::WebDeviceScenario scenario;
    scenario.configuration.driverOperations = 1;
    std::strcpy(scenario.configuration.realm, "CORP.EXAMPLE");
    std::strcpy(scenario.configuration.singleSignOnHost, "mfp.corp.example");
    test::SetCapability(scenario.capability, "DeviceAndServer", "AccountPassword", true, 3);
    scenario.encryptionSetting = Bytes(kEncryptionSettingSize);
    std::memcpy(scenario.encryptionSetting.data(), "UserDefined", 11);
    std::memcpy(scenario.encryptionSetting.data() + 32, "device-key-0123", 15);
    const test::SimulatedWebDevice device(251, scenario);
    char port[16] = {};
    GetEnvironmentVariableA(wire::kPortVariable, port, sizeof port);
    std::printf("%s %s\n", device.Address().c_str(), port);
    std::fflush(stdout);
    for (;;) Sleep(INFINITE);
}
