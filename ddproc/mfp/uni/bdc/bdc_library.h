// The binding of the device-communication library VELDRW_B: all forty entry points or none. It is looked for by full
// path only, beside this library and then in the system directory, never through the search order that the
// application which is printing controls. Nothing keeps it loaded beyond the owner of a binding.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/owner.h"
#include "platform/device_communication.h"

namespace orbelis::bdc {

class BdcLibrary {
public:
    /// Nothing when the library is missing or lacks any one of the names.
    static std::optional<BdcLibrary> Bind();

    /// The entry point of that name, which binding found. Use BDC_ENTRY.
    void* Entry(std::string_view name) const;

private:
    BdcLibrary(UniqueModule module, const std::array<void*, 40>& entries)
        : module_(std::move(module)), entries_(entries) {}

    UniqueModule module_;
    std::array<void*, 40> entries_;
};

/// Whether the library binds and the system has the networking libraries that it needs.
bool IsBdcLibraryUsable();

}  // namespace orbelis::bdc

/// The library's entry point, typed as platform/device_communication.h declares it.
#define BDC_ENTRY(library, name) reinterpret_cast<decltype(&::name)>((library).Entry(#name))
