// What reading or writing a package throws. The text is the line that the user will see.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "base/exception.h"

namespace orbelis::host {

class PackageError : public std::runtime_error {
public:
    /// `subject` names the file or the part.
    PackageError(std::string_view subject, std::string_view reason)
        : std::runtime_error(std::string(subject).append(": ").append(reason)) {}
};

/// The system's words for a failure, with its number.
std::string DescribeResult(HRESULT result);

/// Throws the thread's last error as a PackageError about the file.
[[noreturn]] void ThrowFileError(std::wstring_view path);

}  // namespace orbelis::host
