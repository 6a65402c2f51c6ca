// Bytes that a caller hands over, placed so that reading one byte past them faults: a callee that reads more than it
// was given stops the test there.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "base/bytes.h"
#include "base/owner.h"

namespace orbelis::test {

/// Bytes that end where a page begins that may not be touched.
class GuardedBytes {
public:
    explicit GuardedBytes(ByteView bytes) {
        DWORD before;
        VirtualProtect(pages_.Get() + kRoom, 1, PAGE_NOACCESS, &before);
        start_ = pages_.Get() + kRoom - bytes.size();
        std::ranges::copy(bytes, start_);
    }

    template <class Record>
    Record* As() const {
        return reinterpret_cast<Record*>(start_);
    }

private:
    static constexpr std::size_t kRoom = 0x4000;
    static void Free(std::uint8_t* pages) { VirtualFree(pages, 0, MEM_RELEASE); }

    Owner<std::uint8_t*, Free> pages_{
        static_cast<std::uint8_t*>(VirtualAlloc(nullptr, kRoom + 1, MEM_COMMIT, PAGE_READWRITE))};
    std::uint8_t* start_;
};

}  // namespace orbelis::test
