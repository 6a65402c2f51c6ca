// Owners of deciphered secrets. They wipe their memory when they give it back.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace orbelis {

template <class T>
struct WipingAllocator {
    using value_type = T;

    WipingAllocator() = default;
    template <class Other>
    WipingAllocator(const WipingAllocator<Other>&) {}
    bool operator==(const WipingAllocator&) const = default;

    T* allocate(size_t count) { return std::allocator<T>().allocate(count); }
    void deallocate(T* block, size_t count) {
        SecureZeroMemory(block, count * sizeof(T));
        std::allocator<T>().deallocate(block, count);
    }
};

using PlainBytes = std::vector<uint8_t, WipingAllocator<uint8_t>>;

/// Not a std::basic_string, which keeps short texts where no allocator sees them.
template <class Char>
class PlainText {
public:
    PlainText() = default;
    explicit PlainText(std::basic_string_view<Char> text) : characters_(text.begin(), text.end()) {
        characters_.push_back(Char{});
    }

    const Char* c_str() const { return characters_.empty() ? &kNothing : characters_.data(); }
    std::basic_string_view<Char> View() const { return c_str(); }
    bool empty() const { return View().empty(); }

private:
    static constexpr Char kNothing{};
    std::vector<Char, WipingAllocator<Char>> characters_;
};

}  // namespace orbelis
