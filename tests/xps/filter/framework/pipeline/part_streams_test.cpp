/*
 * Reads a page of known bytes back through ReadAllBytes and checks that it returns just the bytes
 * from the stream's position to its end. The stream keeps its real bytes apart from the size it
 * claims, so each row of the table can make the two disagree while also varying the read size and
 * the start.
 */
#include "xps/filter/framework/pipeline/part_streams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/unknown_base.h"

namespace orbelis::xps {
namespace {

// A stream that hands over at most `chunk` bytes a read and may claim another size than it has, or none.
class ClaimingStream final : public CUnknownBase<IPrintReadStream> {
public:
    ClaimingStream(std::string bytes, std::optional<size_t> claimed, size_t chunk)
        : bytes_(std::move(bytes)), claimed_(claimed), chunk_(chunk) {}

    STDMETHODIMP Seek(LONGLONG move, DWORD origin, ULONGLONG* newPosition) override {
        if (!claimed_) return E_NOTIMPL;
        // A seek to the end reports the claim but never moves past the real bytes: with 100 bytes
        // and a claim of 200 it answers 200 and stands at 100.
        const LONGLONG start = origin == STREAM_SEEK_SET ? 0 : origin == STREAM_SEEK_CUR ? position_ : *claimed_;
        position_ = std::min<size_t>(start + move, bytes_.size());
        if (newPosition) *newPosition = origin == STREAM_SEEK_END ? *claimed_ : position_;
        return S_OK;
    }

    STDMETHODIMP ReadBytes(void* buffer, ULONG requested, ULONG* read, BOOL* endOfFile) override {
        *read = bytes_.copy(static_cast<char*>(buffer), std::min<size_t>(requested, chunk_), position_);
        position_ += *read;
        *endOfFile = position_ == bytes_.size();
        return S_OK;
    }

private:
    std::string bytes_;
    std::optional<size_t> claimed_;
    size_t chunk_;
    size_t position_ = 0;
};

TEST(PartStreams, ReadAllBytesTakesTheRestWhateverSizeTheStreamClaims) {
    // Three blocks and 5 bytes, so that reading by whole blocks ends on a partly filled one.
    const std::string page(3 * kStreamBlockSize + 5, 'p');
    struct Case {
        std::optional<size_t> claimed;
        size_t chunk;
        size_t start;
    };
    const Case cases[] = {
        {page.size(), page.size(), 0},        // in one read
        {page.size(), 1000, 0},               // in many
        {page.size(), 1000, 12345},           // from within
        {std::nullopt, kStreamBlockSize, 0},  // no size
        {page.size() / 2, 1000, 0},           // too small: it grew
        {page.size() * 2, 1000, 7},           // too large
        {page.size(), 0, 0},                  // gives nothing
    };
    for (const Case& test : cases) {
        const auto stream = MakeObject<ClaimingStream>(page, test.claimed, test.chunk);
        // Without a claim the seek fails and the position stays 0, so such a row must start at 0.
        ASSERT_EQ(stream->Seek(test.start, STREAM_SEEK_SET, nullptr), test.claimed ? S_OK : E_NOTIMPL);
        // With a chunk of 0 each read succeeds with no bytes and no end of file; the reader has to
        // stop on the zero count.
        const std::string expected = test.chunk == 0 ? "" : page.substr(test.start);
        EXPECT_EQ(ReadAllBytes(*stream.Get()), expected) << test.claimed.value_or(0) << " " << test.chunk;
    }
}

}  // namespace
}  // namespace orbelis::xps
