#include "host/pipeline/ticket_bytes.h"

namespace orbelis::host {
namespace {

bool SamePacking(const PackedBytes& one, const PackedBytes& other) {
    return one.deflated == other.deflated && one.size == other.size && one.checksum == other.checksum &&
           one.data == other.data;
}

}  // namespace

SharedBytes TicketBytes::Unpack(const ZipReader& input, std::string_view part, const PackedBytes& packed) {
    {
        const std::scoped_lock lock(lock_);
        if (lastBytes_ && SamePacking(packed, lastPacked_)) return lastBytes_;
    }
    auto bytes = std::make_shared<const std::string>(input.UnpackPart(part, packed));
    const std::scoped_lock lock(lock_);
    lastPacked_ = packed;
    lastBytes_ = bytes;
    return bytes;
}

}  // namespace orbelis::host
