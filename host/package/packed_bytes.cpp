#include "host/package/packed_bytes.h"

#include <zlib.h>

#include <new>

namespace orbelis::host {
namespace {

constexpr int kRawDeflate = -MAX_WBITS;
constexpr int kMemoryLevel = 8;
constexpr std::uint32_t kBestDeflateRatio = 1032;
constexpr std::size_t kKeptOutput = 1 << 20;

void SetBuffers(z_stream& stream, std::string_view input, std::string& output) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = input.size();
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = output.size();
}

std::optional<std::string> Inflate(std::string_view data, std::uint32_t size) {
    if (size / kBestDeflateRatio > data.size()) return std::nullopt;
    std::string bytes(size, '\0');
    z_stream stream{};
    if (inflateInit2(&stream, kRawDeflate) != Z_OK) throw std::bad_alloc();
    SetBuffers(stream, data, bytes);
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return bytes;
}

}  // namespace

std::uint32_t ChecksumOf(std::string_view bytes) {
    return crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

std::optional<std::string> Unpack(const PackedBytes& packed) {
    auto bytes = packed.deflated ? Inflate(packed.data, packed.size) : std::optional(packed.data);
    if (!bytes || bytes->size() != packed.size || ChecksumOf(*bytes) != packed.checksum) return std::nullopt;
    return bytes;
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
