#include "host/package/packed_bytes.h"

#include <zlib.h>

#include <new>

namespace orbelis::host {
namespace {

constexpr int kRawDeflate = -MAX_WBITS;
constexpr int kMemoryLevel = 8;
constexpr std::uint32_t kBestDeflateRatio = 1032;
constexpr std::size_t kKeptOutput = 1 << 20;

void SetBuffers(z_stream& stream, std::string_view input, std::span<char> output) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = input.size();
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = output.size();
}

// Whether the data gives exactly what `out` has room for.
bool Inflate(std::string_view data, std::span<char> out) {
    z_stream stream{};
    if (inflateInit2(&stream, kRawDeflate) != Z_OK) throw std::bad_alloc();
    SetBuffers(stream, data, out);
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    return whole;
}

// A size that the data cannot give is refused before room is made for it.
bool CanGiveItsSize(const PackedBytes& packed) {
    return packed.deflated ? packed.size / kBestDeflateRatio <= packed.data.size() : packed.data.size() == packed.size;
}

}  // namespace

std::uint32_t ChecksumOf(std::string_view bytes) {
    return crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

std::optional<std::string> Unpack(const PackedBytes& packed) {
    if (!CanGiveItsSize(packed)) return std::nullopt;
    if (!packed.deflated) return ChecksumOf(packed.data) == packed.checksum ? std::optional(packed.data) : std::nullopt;
    std::string bytes(packed.size, '\0');
    if (!UnpackInto(packed, bytes)) return std::nullopt;
    return bytes;
}

bool UnpackInto(const PackedBytes& packed, std::span<char> out) {
    if (out.size() != packed.size || !CanGiveItsSize(packed)) return false;
    if (packed.deflated) {
        if (!Inflate(packed.data, out)) return false;
    } else {
        std::ranges::copy(packed.data, out.begin());
    }
    return ChecksumOf({out.data(), out.size()}) == packed.checksum;
}

PackedBytes StoreUnpacked(std::string_view bytes) {
    return {
        .data = std::string(bytes), .size = static_cast<std::uint32_t>(bytes.size()), .checksum = ChecksumOf(bytes)};
}

Packer::Packer() : stream_(std::make_unique<z_stream>()) {
    if (deflateInit2(stream_.get(), Z_BEST_SPEED, Z_DEFLATED, kRawDeflate, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
}

Packer::~Packer() {
    deflateEnd(stream_.get());
}

PackedBytes Packer::Pack(std::string_view bytes) {
    // A page fits the buffer that is kept; a larger part, which is rare, gets one of its own, so that the address space
    // is not held for the rest of the job.
    std::string large;
    std::string& output = bytes.size() <= kKeptOutput ? output_ : large;
    if (output.size() < bytes.size()) output.resize(bytes.size());
    deflateReset(stream_.get());
    SetBuffers(*stream_, bytes, output);
    stream_->avail_out = bytes.size();  // the packed form may take no more room than the bytes, or they are stored
    const bool smaller = deflate(stream_.get(), Z_FINISH) == Z_STREAM_END;
    if (!smaller) return StoreUnpacked(bytes);
    return {output.substr(0, stream_->total_out), true, static_cast<std::uint32_t>(bytes.size()), ChecksumOf(bytes)};
}

}  // namespace orbelis::host
