#include "xps/filter/framework/pipeline/part_streams.h"

#include <algorithm>
#include <memory>

#include "base/encoding.h"
#include "base/guard.h"
#include "base/unknown_base.h"

namespace orbelis::xps {
namespace {

// Beyond this, a size that a stream claims is not trusted with memory.
constexpr ULONGLONG kLargestSizedRead = 16 << 20;

HRESULT ReadFrom(IPrintReadStream& stream, void* buffer, ULONG size, ULONG* read) {
    BOOL atEnd = FALSE;
    return stream.ReadBytes(buffer, size, read, &atEnd);
}

class CReadStreamAdapter final : public CUnknownBase<ISequentialStream> {
public:
    explicit CReadStreamAdapter(IPrintReadStream& stream) : stream_(&stream) {}

    HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) override {
        return ReadFrom(*stream_.Get(), buffer, size, read);
    }
    HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }

private:
    ComPtr<IPrintReadStream> stream_;
};

class CPrintReadStreamAsIStream final : public CUnknownBase<IStream> {
public:
    explicit CPrintReadStreamAsIStream(IPrintReadStream& stream) : stream_(&stream) {
        ThrowIfFailed(CoFileTimeNow(&created_));
        accessed_ = created_;
    }

    HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) override {
        if (!buffer || !read) return E_POINTER;
        *read = 0;
        const HRESULT result = CoFileTimeNow(&accessed_);
        return FAILED(result) || size == 0 ? result : ReadFrom(*stream_.Get(), buffer, size, read);
    }

    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override {
        return GuardResult([&] {
            const ULONGLONG reached = SeekTo(move.QuadPart, origin);
            if (position) position->QuadPart = reached;
        });
    }

    HRESULT STDMETHODCALLTYPE Stat(STATSTG* record, DWORD flag) override {
        if (!record) return E_POINTER;
        return GuardResult([&] {
            *record = {.type = STGTY_STREAM,
                       .cbSize = {.QuadPart = Size()},
                       .mtime = created_,
                       .ctime = created_,
                       .atime = accessed_,
                       .grfMode = STGM_SHARE_DENY_WRITE,
                       .grfLocksSupported = LOCK_WRITE};
            if (flag == STATFLAG_DEFAULT) record->pwcsName = AllocName();
        });
    }

    HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Revert() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Clone(IStream**) override { return E_NOTIMPL; }

private:
    static wchar_t* AllocName() {
        constexpr wchar_t kName[] = L"PrintReadStream";
        auto* const name = static_cast<wchar_t*>(CoTaskMemAlloc(sizeof kName));
        if (!name) throw CXDException(E_OUTOFMEMORY);
        std::ranges::copy(kName, name);
        return name;
    }

    ULONGLONG SeekTo(LONGLONG move, DWORD origin) {
        ULONGLONG position = 0;
        ThrowIfFailed(stream_->Seek(move, origin, &position));
        return position;
    }

    ULONGLONG Size() {
        if (size_ == 0) {
            const ULONGLONG position = SeekTo(0, STREAM_SEEK_CUR);
            const ULONGLONG end = SeekTo(0, STREAM_SEEK_END);
            SeekTo(static_cast<LONGLONG>(position), STREAM_SEEK_SET);
            size_ = end;
        }
        return size_;
    }

    ComPtr<IPrintReadStream> stream_;
    ULONGLONG size_ = 0;
    FILETIME created_{};
    FILETIME accessed_{};
};

}  // namespace

ComPtr<IPrintReadStream> OpenPart(IPartBase& part) {
    ComPtr<IPrintReadStream> stream;
    ThrowIfFailed(part.GetStream(&stream));
    return stream;
}

void RewindIfItCan(IPrintReadStream& stream) {
    // What it holds from where it stands is all that can be read of it then.
    stream.Seek(0, STREAM_SEEK_SET, nullptr);
}

void ForEachBlock(IPrintReadStream& stream, const std::function<void(std::string_view block)>& take) {
    const auto buffer = std::make_unique_for_overwrite<char[]>(kStreamBlockSize);
    for (BOOL atEnd = FALSE; !atEnd;) {
        ULONG read = 0;
        ThrowIfFailed(stream.ReadBytes(buffer.get(), kStreamBlockSize, &read, &atEnd));
        if (read == 0) break;
        take({buffer.get(), read});
    }
}

std::string ReadAllBytes(IPrintReadStream& stream) {
    std::string bytes;
    // A stream that tells its size, as a part of any ordinary length does, is read straight into place.
    ULONGLONG position = 0;
    ULONGLONG end = 0;
    if (SUCCEEDED(stream.Seek(0, STREAM_SEEK_CUR, &position)) && SUCCEEDED(stream.Seek(0, STREAM_SEEK_END, &end)) &&
        SUCCEEDED(stream.Seek(static_cast<LONGLONG>(position), STREAM_SEEK_SET, nullptr)) && end > position &&
        end - position <= kLargestSizedRead) {
        bytes.resize(end - position);
        size_t filled = 0;
        BOOL atEnd = FALSE;
        while (filled < bytes.size() && !atEnd) {
            ULONG read = 0;
            ThrowIfFailed(stream.ReadBytes(bytes.data() + filled, bytes.size() - filled, &read, &atEnd));
            if (read == 0) break;
            filled += read;
        }
        if (filled < bytes.size()) {
            bytes.resize(filled);
            bytes.shrink_to_fit();
        }
        if (atEnd) return bytes;
    }
    ForEachBlock(stream, [&bytes](std::string_view block) { bytes += block; });
    return bytes;
}

void WriteBytes(IPrintWriteStream& stream, std::string_view bytes) {
    if (bytes.empty()) return;
    ULONG written = 0;
    ThrowIfFailed(stream.WriteBytes(bytes.data(), static_cast<ULONG>(bytes.size()), &written));
    if (written != bytes.size()) throw CXDException(E_FAIL);
}

void WriteUtf8ToStream(std::wstring_view text, IPrintWriteStream& stream) {
    WriteBytes(stream, ToUtf8(text));
}

void WriteAndClose(IPrintWriteStream& stream, const std::function<void(IPrintWriteStream&)>& write) {
    const ScopeExit close([&stream] { stream.Close(); });
    write(stream);
}

ComPtr<ISequentialStream> AsSequentialStream(IPrintReadStream& stream) {
    return MakeObject<CReadStreamAdapter>(stream);
}

ComPtr<IStream> AsIStream(IPrintReadStream& stream) {
    return MakeObject<CPrintReadStreamAsIStream>(stream);
}

}  // namespace orbelis::xps
