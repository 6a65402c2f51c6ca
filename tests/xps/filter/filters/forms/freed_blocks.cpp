#include "tests/xps/filter/filters/forms/freed_blocks.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <new>

namespace orbelis::test {
namespace {

// A second free follows the first closely, so a few of the latest are enough to remember.
constexpr std::size_t kRemembered = 64;

class FreedBlocks {
public:
    /// False when the block is free already.
    bool Free(void* block) {
        const std::scoped_lock locked(*this);
        if (std::ranges::find(blocks_, block) != std::end(blocks_)) return false;
        blocks_[next_++ % kRemembered] = block;
        return true;
    }

    /// The heap gives the block out again.
    void Reuse(void* block) {
        const std::scoped_lock locked(*this);
        std::ranges::replace(blocks_, block, nullptr);
    }

    void lock() { AcquireSRWLockExclusive(&lock_); }
    void unlock() { ReleaseSRWLockExclusive(&lock_); }

private:
    SRWLOCK lock_ = SRWLOCK_INIT;
    void* blocks_[kRemembered] = {};
    std::size_t next_ = 0;
};

// Constant-initialized, so that it is there before the first allocation of the program.
constinit FreedBlocks freedBlocks;
constinit std::atomic<long> freedTwice = 0;

}  // namespace

long BlocksFreedTwice() {
    return freedTwice;
}

}  // namespace orbelis::test

void* operator new(std::size_t size) {
    void* block = std::malloc(std::max<std::size_t>(size, 1));
    if (!block) throw std::bad_alloc();
    orbelis::test::freedBlocks.Reuse(block);
    return block;
}

// The library's other forms of delete come to these two.
void operator delete(void* block) noexcept {
    if (!block) return;
    if (!orbelis::test::freedBlocks.Free(block)) {
        ++orbelis::test::freedTwice;
        return;
    }
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
