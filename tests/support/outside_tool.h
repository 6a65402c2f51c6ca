// Runs a Linux program (mutool, xmllint, openssl ...) from a test under Wine, and waits for it.
#pragma once

#include <string>
#include <vector>

namespace orbelis::test {

struct ToolResult {
    int status = 0;
    std::string output;
    std::string errors;
};

/// What becomes of the program's output.
enum class ToolOutputUse { Keep, Discard };

/// The first argument is searched on the PATH. No shell interprets the arguments; give files by their `UnixPath`.
/// A benchmark discards the output, so that only the program's own work is timed.
ToolResult RunTool(const std::vector<std::string>& arguments, ToolOutputUse output = ToolOutputUse::Keep);

/// The program's output; throws std::runtime_error with its errors when it fails.
std::string ToolOutput(const std::vector<std::string>& arguments, ToolOutputUse output = ToolOutputUse::Keep);

/// The file need not exist yet.
std::string UnixPath(const std::wstring& path);

}  // namespace orbelis::test
