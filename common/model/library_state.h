// What one library keeps about a model beyond the common data: at most one object of each type.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace orbelis {

class LibraryState {
public:
    LibraryState() = default;
    LibraryState(const LibraryState&) = delete;
    LibraryState& operator=(const LibraryState&) = delete;

    /// Latest first, since an object may use those that its constructor asked for.
    ~LibraryState() {
        while (!objects_.empty()) {
            objects_.pop_back();
        }
    }

    /// Default-constructs the object on the first call. Any thread may call; guarding the object
    /// itself is its owner's business.
    template <class T>
    T& Get() {
        static char typeTag;
        const std::lock_guard lock(mutex_);
        for (const Entry& entry : objects_) {
            if (entry.type == &typeTag) return *static_cast<T*>(entry.object.get());
        }
        const auto object = std::make_shared<T>();
        objects_.push_back({&typeTag, object});
        return *object;
    }

private:
    struct Entry {
        const void* type;
        std::shared_ptr<void> object;
    };

    std::recursive_mutex mutex_;
    std::vector<Entry> objects_;
};

}  // namespace orbelis
