/*
 * Looks the first operand up in a table of commands, runs the match and turns a thrown exception
 * into a message on stderr and a failing exit code.
 */
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "base/com.h"
#include "base/encoding.h"
#include "base/format.h"
#include "host/program/commands.h"

namespace orbelis::host {
namespace {

// The keys are views of literals, which live as long as the program. A name must match exactly,
// case included.
const std::map<std::wstring_view, void (*)(CommandLine&)> kCommands = {
    {L"capabilities", Capabilities},
    {L"device", Device},
    {L"preferences", Preferences},
    {L"print", Print},
    {L"ticket", Ticket},
};

void Run(CommandLine commandLine) {
    const std::wstring name = commandLine.TakeOperand("the command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::runtime_error("unknown command '" + ToUtf8(name) + "'");
    // Declared before the call, so it is destroyed only after the command has returned or thrown
    // and its locals are gone.
    const ComApartment apartment;
    command->second(commandLine);
}

int Fail(const std::string& reason) {
    std::fprintf(stderr, "error: %s\n", reason.c_str());
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace orbelis::host

int wmain(int count, wchar_t** arguments) {
    using namespace orbelis;
    // Our readers are Unix programs: UTF-8, and no carriage returns.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    try {
        host::Run(host::CommandLine({arguments + 1, arguments + count}));
        return EXIT_SUCCESS;
    } catch (const CXDException& exception) {
        // A library that failed may have said why.
        const std::wstring why = TakeErrorText();
        // The result is printed as eight hexadecimal digits: E_FAIL ends as "(0x80004005)".
        if (!why.empty()) return host::Fail(Format("%s (0x%08X)", ToUtf8(why), exception.Result()));
        return host::Fail(Format("a call failed with 0x%08X", exception.Result()));
    } catch (const std::exception& exception) {
        return host::Fail(exception.what());
    }
}
