// Runs the real compiler on a family of two folders, "base" and "special", with the header of the texts' names.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tests/support/files.h"
#include "tests/support/outside_tool.h"

namespace orbelis::test {

using Sources = std::map<std::wstring, std::string>;

class CompilerRun {
public:
    /// File contents by their paths. Unless one is family.yaml, the family has one model made of both folders.
    explicit CompilerRun(Sources sources) {
        sources.try_emplace(L"family.yaml",
                            "{driver_version: 7.1, models: [{name: A, hardware_id: a, sources: [base, special]}]}");
        for (const wchar_t* layer : {L"base", L"special"}) std::filesystem::create_directory(folder_ / layer);
        for (const auto& [path, text] : sources) WriteFileText(folder_ / path, text);
        result_ =
            RunTool({QPDC, UnixPath(folder_.Path()), UnixPath(folder_ / L"out"), UnixPath(folder_ / L"text_ids.h")});
    }
    explicit CompilerRun(const std::string& source) : CompilerRun(Sources{{L"base/a.yaml", source}}) {}

    const ToolResult& Result() const { return result_; }
    bool WroteAnything() const {
        return std::filesystem::exists(folder_ / L"out") || std::filesystem::exists(folder_ / L"text_ids.h");
    }

    std::string Output(const std::wstring& name) const {
        if (result_.status != 0) throw std::runtime_error(result_.errors);
        return ReadFileText(folder_ / (L"out\\" + name));
    }
    /// The header of the texts' names.
    std::string TextIds() const {
        if (result_.status != 0) throw std::runtime_error(result_.errors);
        return ReadFileText(folder_ / L"text_ids.h");
    }

private:
    TemporaryFolder folder_;
    ToolResult result_;
};

}  // namespace orbelis::test
