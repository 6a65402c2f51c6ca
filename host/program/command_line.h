// The arguments of one command of the host program. A command takes out what it knows and then calls `Finish`. Every
// mistake is thrown as std::runtime_error with the line that the user will see.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbelis::host {

class CommandLine {
public:
    explicit CommandLine(std::vector<std::wstring> arguments) : arguments_(std::move(arguments)) {}

    /// The values of every "NAME VALUE", in their order.
    std::vector<std::wstring> TakeOptions(std::wstring_view name);

    /// For an option that may be given once.
    std::optional<std::wstring> TakeOption(std::wstring_view name);

    /// The next plain argument; take the options first. `role` names it when it is missing.
    std::wstring TakeOperand(std::string_view role);

    /// Refuses whatever is left.
    void Finish() const;

private:
    std::vector<std::wstring> arguments_;
};

}  // namespace orbelis::host
