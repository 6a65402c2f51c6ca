// One part of a job. A single class serves every kind, and answers only for the interfaces of its own. A part of the
// input holds no bytes: they are read when a stream is asked for. Several filters may use a part at once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/native_lock.h"
#include "base/unknown_base.h"
#include "host/package/packed_bytes.h"
#include "host/pipeline/job_context.h"
#include "platform/filter_pipeline.h"

namespace orbelis::host {

/// The kinds that follow Ticket can be attached to a page.
enum class PartKind {
    Package,
    Sequence,
    Document,
    Page,
    Ticket,
    Font,
    Image,
    ColorProfile,
    Dictionary,
    Thumbnail,
    CoreProperties,
    Other,
};

class Part;

struct PartState {
    std::string_view contentType;  ///< lives as long as the program
    EXpsCompressionOptions compression = Compression_Normal;
    bool asInInput = false;  ///< the input's zip entry is still what must be stored
    bool beingWritten = false;
    PartContent content;                        ///< none for a new part before its stream is closed
    std::uint32_t contentVersion = 0;           ///< counts the times that a stream gave new content
    std::shared_ptr<const PackedBytes> packed;  ///< of the content as it is, when it was packed ahead of the writer
    ComPtr<Part> ticket;
    std::vector<ComPtr<Part>> attachments;  ///< a page's resources, the package's thumbnail
};

class Part final
    : public CUnknownBase<IFixedPage, IXpsDocument, IFixedDocumentSequence, IFixedDocument, IPartPrintTicket, IPartFont,
                          IPartImage, IPartColorProfile, IPartResourceDictionary, IPartThumbnail> {
public:
    /// `name` must be spelled as the input does.
    static ComPtr<Part> OfInput(SharedContext job, PartKind kind, std::string name);
    static ComPtr<Part> WithBytes(SharedContext job, PartKind kind, std::string name, std::string bytes);

    /// An empty part of the kind that has the interface. Throws CXDException(E_NOINTERFACE) when there is none.
    static ComPtr<Part> New(SharedContext job, REFIID iid, std::string name);

    /// Null for an object that is not the pipeline's own.
    static ComPtr<Part> From(IUnknown* object);

    Part(SharedContext job, PartKind kind, std::string name);

    PartKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    const std::string& Key() const { return key_; }

    /// Unlike the address, never that of an earlier part.
    std::uint32_t Serial() const { return serial_; }

    IUnknown* AsUnknown() { return static_cast<IFixedPage*>(this); }
    PartState State() const;

    /// Whether the part, its ticket and its attachments all have their content.
    bool IsComplete() const;

    ComPtr<IPrintWriteStream> OpenWriteStream();

    /// Keeps the packed form of the content of `version`, unless a stream has given new content since.
    void KeepPacked(PackedBytes packed, std::uint32_t version);
    void SetTicket(ComPtr<Part> ticket);

    /// Replaces an attachment of the same name.
    void Attach(ComPtr<Part> part);

    STDMETHODIMP GetUri(BSTR* uri) override;
    STDMETHODIMP GetStream(IPrintReadStream** stream) override;
    STDMETHODIMP GetPartCompression(EXpsCompressionOptions* compression) override;
    STDMETHODIMP SetPartCompression(EXpsCompressionOptions compression) override;

    STDMETHODIMP GetPrintTicket(IPartPrintTicket** ticket) override;
    STDMETHODIMP SetPrintTicket(IPartPrintTicket* ticket) override;

    STDMETHODIMP GetPagePart(const wchar_t* uri, IUnknown** part) override;
    STDMETHODIMP GetWriteStream(IPrintWriteStream** stream) override;
    STDMETHODIMP SetPagePart(IUnknown* part) override;
    STDMETHODIMP DeleteResource(const wchar_t* uri) override;
    STDMETHODIMP GetXpsPartIterator(IXpsPartIterator** iterator) override;

    STDMETHODIMP GetThumbnail(IPartThumbnail** thumbnail) override;
    STDMETHODIMP SetThumbnail(IPartThumbnail* thumbnail) override;

    STDMETHODIMP GetImageProperties(BSTR* contentType) override { return GetContentType(contentType); }
    STDMETHODIMP SetImageContent(const wchar_t* contentType) override { return SetContentType(contentType); }
    STDMETHODIMP GetThumbnailProperties(BSTR* contentType) override { return GetContentType(contentType); }
    STDMETHODIMP SetThumbnailContent(const wchar_t* contentType) override { return SetContentType(contentType); }
    STDMETHODIMP GetFontProperties(BSTR* contentType, EXpsFontOptions* options) override;
    STDMETHODIMP SetFontContent(const wchar_t* contentType) override { return SetContentType(contentType); }
    STDMETHODIMP SetFontOptions(EXpsFontOptions options) override;

private:
    void* FindInterface(REFIID iid) noexcept override;

    template <class Member>
    Member Get(Member PartState::*member) const {
        const std::scoped_lock lock(lock_);
        return state_.*member;
    }

    /// Whether a stream may give the bytes of the input's entry as they are, not those of `content`.
    bool IsReadFromItsEntry() const;
    HRESULT GetContentType(BSTR* contentType);
    HRESULT SetContentType(const wchar_t* contentType);
    void ChangeContentType(std::string_view contentType);
    std::vector<ComPtr<Part>>::iterator FindAttachment(std::string_view key);

    const SharedContext job_;
    const PartKind kind_;
    const std::string name_;
    const std::string key_;
    const std::uint32_t serial_;
    mutable NativeLock lock_;
    PartState state_;
};

}  // namespace orbelis::host
