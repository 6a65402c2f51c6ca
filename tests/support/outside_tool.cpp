/*
 * Runs a program through /bin/sh by way of a function that Wine's ntdll exports; the script sends
 * the error stream, and the output if kept, to files in a temporary folder, which are read back
 * afterwards.
 */
#include "tests/support/outside_tool.h"

#include <stdexcept>

#include "base/encoding.h"
#include "platform/module.h"
#include "tests/support/files.h"

namespace orbelis::test {
namespace {

template <class Function>
Function* WineExport(const wchar_t* module, const char* name) {
    Function* function = FindExport<Function>(GetModuleHandleW(module), name);
    if (!function) throw std::runtime_error("outside tools can be run under Wine only");
    return function;
}

}  // namespace

ToolResult RunTool(const std::vector<std::string>& arguments, ToolOutputUse output) {
    // CreateProcess starts a Linux program too, but cannot wait for it.
    const auto spawn = WineExport<LONG WINAPI(const char* const*, int wait)>(L"ntdll.dll", "__wine_unix_spawnvp");
    const TemporaryFolder folder;
    const std::string unixFolder = UnixPath(folder.Path());
    const char* script = output == ToolOutputUse::Keep ? R"(exec "$@" </dev/null >"$0/output" 2>"$0/errors")"
                                                       : R"(exec "$@" </dev/null >/dev/null 2>"$0/errors")";
    // After `-c script`, sh takes the next word as $0 and the rest as "$@". The folder thus
    // arrives as $0, and arguments such as {"mutool", "info"} are run word for word, spaces
    // included, without quoting.
    std::vector<const char*> command{"/bin/sh", "-c", script, unixFolder.c_str()};
    for (const std::string& argument : arguments) command.push_back(argument.c_str());
    // The argument list has no count, so the null pointer is what ends it.
    command.push_back(nullptr);

    const int status = spawn(command.data(), TRUE);
    return {status, output == ToolOutputUse::Keep ? ReadFileText(folder / L"output") : "",
            ReadFileText(folder / L"errors")};
}

std::string ToolOutput(const std::vector<std::string>& arguments, ToolOutputUse output) {
    ToolResult result = RunTool(arguments, output);
    if (result.status != 0) throw std::runtime_error(arguments.front() + " failed: " + result.errors);
    return std::move(result.output);
}

std::string UnixPath(const std::wstring& path) {
    char* converted =
        WineExport<char * CDECL(const wchar_t*)>(L"kernel32.dll", "wine_get_unix_file_name")(path.c_str());
    if (!converted) throw std::runtime_error("no Unix path for " + ToUtf8(path));
    // Wine allocates the path on the process heap, hence HeapFree. The returned string is built
    // before the guard runs, so it does not refer to freed memory.
    const ScopeExit release([&] { HeapFree(GetProcessHeap(), 0, converted); });
    return converted;
}

}  // namespace orbelis::test
