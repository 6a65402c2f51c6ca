#include "host/pipeline/part_queue.h"

#include <mutex>

namespace orbelis::host {
namespace {

constexpr std::size_t kCapacity = 32;

// A sender that found the queue full sleeps until it is half empty, and so wakes once for many parts.
constexpr std::size_t kResumeLevel = kCapacity / 2;

}  // namespace

void PartQueue::Push(ComPtr<IUnknown> part) {
    const std::scoped_lock lock(lock_);
    if (parts_.size() >= kCapacity) changed_.Wait(lock_, [&] { return parts_.size() <= kResumeLevel; });
    if (aborted_ || closed_) throw CXDException(aborted_ ? E_ABORT : E_UNEXPECTED);
    parts_.push_back(std::move(part));
    if (parts_.size() == 1) changed_.WakeAll();
}

ComPtr<IUnknown> PartQueue::Pop() {
    const std::scoped_lock lock(lock_);
    changed_.Wait(lock_, [&] { return !parts_.empty() || closed_ || aborted_; });
    if (aborted_) throw CXDException(E_ABORT);
    drained_ = parts_.empty();
    if (drained_) return nullptr;
    ComPtr<IUnknown> part = std::move(parts_.front());
    parts_.pop_front();
    if (parts_.size() == kResumeLevel) changed_.WakeAll();
    return part;
}

void PartQueue::Close() {
    const std::scoped_lock lock(lock_);
    closed_ = true;
    changed_.WakeAll();
}

void PartQueue::Abort() {
    const std::scoped_lock lock(lock_);
    aborted_ = true;
    parts_.clear();
    changed_.WakeAll();
}

bool PartQueue::IsDrained() const {
    const std::scoped_lock lock(lock_);
    return drained_;
}

}  // namespace orbelis::host
