#include "host/pipeline/part_streams.h"

#include "base/unknown_base.h"

namespace orbelis::host {
namespace {

// A part of the input may come as its entry lies in the archive. A filter that reads such a part whole at once, as
// most do, gets it unpacked straight into its buffer and checked there; any other reading unpacks and checks it first,
// and reads from that. A ticket is unpacked once for all tickets of the same bytes, and read from those.
class ReadStream final : public CUnknownBase<IPrintReadStream> {
public:
    ReadStream(SharedContext job, std::string part, SharedBytes bytes)
        : job_(std::move(job)), part_(std::move(part)), size_(bytes->size()), bytes_(std::move(bytes)) {}

    ReadStream(SharedContext job, std::string part, PackedBytes packed, bool ticket)
        : job_(std::move(job)),
          part_(std::move(part)),
          size_(packed.size),
          packed_(std::move(packed)),
          ticket_(ticket) {}

    STDMETHODIMP Seek(LONGLONG move, DWORD origin, ULONGLONG* newPosition) override {
        if (origin > STREAM_SEEK_END) return E_INVALIDARG;
        const LONGLONG size = size_;
        const LONGLONG start = origin == STREAM_SEEK_SET ? 0 : origin == STREAM_SEEK_CUR ? position_ : size;
        if (move < -start) return HRESULT_FROM_WIN32(ERROR_NEGATIVE_SEEK);
        position_ = start + std::min(move, size - start);
        if (newPosition) *newPosition = position_;
        return S_OK;
    }

    STDMETHODIMP ReadBytes(void* buffer, ULONG requested, ULONG* read, BOOL* endOfFile) override {
        if (!buffer || !read || !endOfFile) return E_POINTER;
        *read = 0;
        return job_->Serve([&] {
            job_->Observe(PipelineCall::ReadBytes, part_);
            if (!bytes_ && ticket_) bytes_ = job_->tickets.Unpack(job_->input, part_, packed_);
            if (!bytes_ && position_ == 0 && requested >= size_) {
                job_->input.UnpackPartInto(part_, packed_, {static_cast<char*>(buffer), size_});
                *read = size_;
            } else {
                if (!bytes_) bytes_ = std::make_shared<const std::string>(job_->input.UnpackPart(part_, packed_));
                *read = bytes_->copy(static_cast<char*>(buffer), requested, position_);
            }
            position_ += *read;
            *endOfFile = position_ == size_;
            return S_OK;
        });
    }

private:
    SharedContext job_;
    std::string part_;
    std::size_t size_;
    SharedBytes bytes_;   // once unpacked
    PackedBytes packed_;  // until then
    bool ticket_ = false;
    std::size_t position_ = 0;
};

class WriteStream final : public CUnknownBase<IPrintWriteStream> {
public:
    WriteStream(SharedContext job, std::string part, WriteCompletion complete)
        : job_(std::move(job)), part_(std::move(part)), complete_(std::move(complete)) {}

    ~WriteStream() override { Complete(std::nullopt); }

    STDMETHODIMP WriteBytes(const void* buffer, ULONG size, ULONG* written) override {
        if (!written || (!buffer && size > 0)) return E_POINTER;
        *written = 0;
        if (!complete_) return E_UNEXPECTED;
        if (size > kMaxPartSize - bytes_.size()) return E_OUTOFMEMORY;
        return job_->Serve([&] {
            if (job_->Observe(PipelineCall::WriteBytes, part_) == S_FALSE) size /= 2;
            bytes_.append(static_cast<const char*>(buffer), size);
            *written = size;
            return S_OK;
        });
    }

    STDMETHODIMP_(void) Close() override { Complete(std::move(bytes_)); }

private:
    void Complete(std::optional<std::string> bytes) noexcept {
        if (!complete_) return;
        job_->Serve([&] {
            std::exchange(complete_, nullptr)(std::move(bytes));
            return S_OK;
        });
    }

    SharedContext job_;
    std::string part_;
    WriteCompletion complete_;
    std::string bytes_;
};

}  // namespace

ComPtr<IPrintReadStream> MakeReadStream(SharedContext job, std::string part, SharedBytes bytes) {
    return MakeObject<ReadStream>(std::move(job), std::move(part), std::move(bytes));
}

ComPtr<IPrintReadStream> MakeReadStream(SharedContext job, std::string part, PackedBytes packed, bool ticket) {
    return MakeObject<ReadStream>(std::move(job), std::move(part), std::move(packed), ticket);
}

ComPtr<IPrintWriteStream> MakeWriteStream(SharedContext job, std::string part, WriteCompletion complete) {
    return MakeObject<WriteStream>(std::move(job), std::move(part), std::move(complete));
}

}  // namespace orbelis::host
