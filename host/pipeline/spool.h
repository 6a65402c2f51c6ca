// Keeps the bytes of the parts that filters write. A few megabytes stay in memory and the rest goes to a temporary
// file, so that a filter may hold every page of a long job. Any thread may use it; it must outlive what it hands out.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "base/native_lock.h"
#include "base/owner.h"

namespace orbelis::host {

using SharedBytes = std::shared_ptr<const std::string>;

/// Gives a part's bytes as often as it is called. Throws PackageError.
using PartContent = std::function<SharedBytes()>;

class Spool {
public:
    PartContent Keep(std::string bytes);

private:
    PartContent KeepInMemory(std::string bytes);
    PartContent KeepInFile(const std::string& bytes);

    std::atomic<std::size_t> inMemory_ = 0;
    NativeLock fileLock_;
    UniqueHandle file_;
    std::uint64_t fileSize_ = 0;
};

}  // namespace orbelis::host
