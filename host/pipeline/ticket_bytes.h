// The tickets of the input as the filters read them. Applications often give every page a ticket part of its own
// with the same bytes; such a ticket is unpacked and checked once, not once for each page.
#pragma once

#include <mutex>
#include <string_view>

#include "host/package/zip_reader.h"
#include "host/pipeline/spool.h"

namespace orbelis::host {

class TicketBytes {
public:
    /// The same packed bytes unpack to the same bytes: a ticket packed as the last one was needs no check of its own.
    /// Throws the reader's PackageError, as its UnpackPart does.
    SharedBytes Unpack(const ZipReader& input, std::string_view part, const PackedBytes& packed);

private:
    std::mutex lock_;
    PackedBytes lastPacked_;
    SharedBytes lastBytes_;
};

}  // namespace orbelis::host
