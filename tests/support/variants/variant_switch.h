// Lets a test reach the code of variants that are off in this build. Name "variant_switch" under USES; it acts on the
// libraries linked into the test program, never on a built DLL.
#pragma once

#include <map>
#include <string>

namespace orbelis::test {

/// While it lives, the given keys answer as given, and all others as before.
class VariantSwitch {
public:
    using States = std::map<std::string, bool, std::less<>>;

    explicit VariantSwitch(States states);
    VariantSwitch(const VariantSwitch&) = delete;
    VariantSwitch& operator=(const VariantSwitch&) = delete;
    ~VariantSwitch();

private:
    States previous_;
};

}  // namespace orbelis::test
