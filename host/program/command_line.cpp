#include "host/program/command_line.h"

#include <algorithm>
#include <stdexcept>

#include "base/encoding.h"

namespace orbelis::host {

std::vector<std::wstring> CommandLine::TakeOptions(std::wstring_view name) {
    std::vector<std::wstring> values;
    for (auto at = arguments_.begin(); (at = std::find(at, arguments_.end(), name)) != arguments_.end();) {
        if (at + 1 == arguments_.end()) throw std::runtime_error(ToUtf8(name) + " needs a value");
        values.push_back(std::move(at[1]));
        at = arguments_.erase(at, at + 2);
    }
    return values;
}

std::optional<std::wstring> CommandLine::TakeOption(std::wstring_view name) {
    const auto values = TakeOptions(name);
    if (values.size() > 1) throw std::runtime_error(ToUtf8(name) + " is given more than once");
    return values.empty() ? std::nullopt : std::optional(values.front());
}

std::wstring CommandLine::TakeOperand(std::string_view role) {
    if (arguments_.empty()) throw std::runtime_error(std::string(role) + " is missing");
    if (arguments_.front().starts_with(L"--")) Finish();
    std::wstring operand = std::move(arguments_.front());
    arguments_.erase(arguments_.begin());
    return operand;
}

void CommandLine::Finish() const {
    if (!arguments_.empty()) throw std::runtime_error("unexpected argument '" + ToUtf8(arguments_.front()) + "'");
}

}  // namespace orbelis::host
