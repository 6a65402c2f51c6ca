/*
 * Holds the state of one part and serves it to filters through COM interfaces. kKinds ties a kind
 * to its interface and content type; New goes from interface to kind, and FindInterface refuses
 * the interfaces of other kinds. Methods change PartState under lock_, while State and Get copy
 * from it, so that slow work such as reading content can run without the lock. A part of the input
 * is stored from its own entry until a write stream delivers bytes or its compression or content
 * type changes.
 */
#include "host/pipeline/part.h"

#include <algorithm>
#include <set>

#include "base/encoding.h"
#include "base/text.h"
#include "host/package/font_obfuscation.h"
#include "host/package/part_name.h"
#include "host/pipeline/part_streams.h"

namespace orbelis::host {
namespace {

// Asks an interface for the Part behind it.
constexpr IID kPartId{0x6D1F0C52, 0x93A7, 0x4B0E, {0x8C, 0x41, 0x2E, 0x75, 0xB9, 0x06, 0xD3, 0x1A}};

struct KindTraits {
    PartKind kind;
    const IID& iid;
    std::string_view contentType;  // empty where it varies
};

// CoreProperties and Other have no row: New cannot make them, and FixedContentType gives them an
// empty type.
const KindTraits kKinds[] = {
    {PartKind::Package, __uuidof(IXpsDocument)},
    {PartKind::Sequence, __uuidof(IFixedDocumentSequence), content_type::kSequence},
    {PartKind::Document, __uuidof(IFixedDocument), content_type::kDocument},
    {PartKind::Page, __uuidof(IFixedPage), content_type::kPage},
    {PartKind::Ticket, __uuidof(IPartPrintTicket), content_type::kTicket},
    {PartKind::Font, __uuidof(IPartFont)},
    {PartKind::Image, __uuidof(IPartImage)},
    {PartKind::ColorProfile, __uuidof(IPartColorProfile), content_type::kColorProfile},
    {PartKind::Dictionary, __uuidof(IPartResourceDictionary), content_type::kDictionary},
    {PartKind::Thumbnail, __uuidof(IPartThumbnail)},
};

const KindTraits* FindKind(REFIID iid) {
    const auto traits = std::ranges::find_if(kKinds, [&](const KindTraits& row) { return row.iid == iid; });
    return traits != std::end(kKinds) ? traits : nullptr;
}

std::string_view FixedContentType(PartKind kind) {
    const auto traits = std::ranges::find(kKinds, kind, &KindTraits::kind);
    return traits != std::end(kKinds) ? traits->contentType : std::string_view();
}

// A job has thousands of parts and a handful of content types.
std::string_view Intern(std::string_view contentType) {
    static NativeLock lock;
    static std::set<std::string, std::less<>> known;
    const std::scoped_lock locked(lock);
    // Nodes of a std::set do not move, so the view stays good while others are added, as
    // PartState::contentType needs. A type already known gives the copy made first.
    return *known.emplace(contentType).first;
}

HRESULT HandOutText(std::string_view text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return GuardResult([&] { *out = AllocBstrOrThrow(FromUtf8(text)).Detach(); });
}

std::string KeyOfUri(const wchar_t* uri) {
    return PartKey(ResolvePartName(kPackageRoot, ToUtf8(uri)));
}

// Atomic because several threads may make parts at once. The first serial is 1, which leaves 0 for
// an entry without a part.
std::uint32_t NextSerial() {
    static std::atomic<std::uint32_t> last = 0;
    return ++last;
}

// Walks a snapshot, so that a filter may change the page's resources as it goes.
class PartIterator final : public CUnknownBase<IXpsPartIterator> {
public:
    PartIterator(SharedContext job, std::vector<ComPtr<Part>> parts) : job_(std::move(job)), parts_(std::move(parts)) {}

    STDMETHODIMP_(void) Reset() override { index_ = 0; }
    STDMETHODIMP_(BOOL) IsDone() override { return index_ >= parts_.size(); }
    STDMETHODIMP_(void) Next() override { ++index_; }

    STDMETHODIMP Current(BSTR* uri, IUnknown** part) override {
        if (!uri || !part) return E_POINTER;
        if (IsDone()) return kNotFound;
        const HRESULT named = parts_[index_]->GetUri(uri);
        return FAILED(named) ? named : HandOut(parts_[index_], part);
    }

private:
    SharedContext job_;
    std::vector<ComPtr<Part>> parts_;
    std::size_t index_ = 0;
};

}  // namespace

Part::Part(SharedContext job, PartKind kind, std::string name)
    : job_(std::move(job)), kind_(kind), name_(std::move(name)), key_(PartKey(name_)), serial_(NextSerial()) {
    state_.contentType = FixedContentType(kind);
}

ComPtr<Part> Part::OfInput(SharedContext job, PartKind kind, std::string name) {
    auto part = MakeObject<Part>(std::move(job), kind, std::move(name));
    PartState& state = part->state_;
    if (state.contentType.empty()) state.contentType = Intern(part->job_->input.ContentTypeOf(part->name_));
    state.asInInput = true;
    state.content = [self = part.Get(), obfuscated = state.contentType == content_type::kObfuscatedFont] {
        std::string bytes = self->job_->input.Content(self->name_);
        if (obfuscated) ToggleFontObfuscation(self->name_, bytes);
        return std::make_shared<const std::string>(std::move(bytes));
    };
    return part;
}

ComPtr<Part> Part::WithBytes(SharedContext job, PartKind kind, std::string name, std::string bytes) {
    auto part = MakeObject<Part>(std::move(job), kind, std::move(name));
    part->state_.content = part->job_->spool.Keep(std::move(bytes));
    return part;
}

ComPtr<Part> Part::New(SharedContext job, REFIID iid, std::string name) {
    const KindTraits* traits = FindKind(iid);
    if (!traits) throw CXDException(E_NOINTERFACE);
    auto part = MakeObject<Part>(std::move(job), traits->kind, std::move(name));
    // A new font starts out plain; an image or a thumbnail is of unknown type until the filter
    // sets one.
    if (traits->contentType.empty()) {
        part->state_.contentType = traits->kind == PartKind::Font ? content_type::kFont : content_type::kUnknown;
    }
    return part;
}

ComPtr<Part> Part::From(IUnknown* object) {
    ComPtr<Part> part;
    if (object) object->QueryInterface(kPartId, reinterpret_cast<void**>(part.GetAddressOf()));
    return part;
}

void* Part::FindInterface(REFIID iid) noexcept {
    if (iid == kPartId) return this;
    if (iid == __uuidof(IPartBase)) return kind_ == PartKind::Package ? nullptr : static_cast<IFixedPage*>(this);
    const KindTraits* traits = FindKind(iid);
    // A font asked for IPartImage finds the row of Image, a different kind, and gets null. An
    // interface without a row, such as IUnknown, is left to the base.
    return traits && traits->kind != kind_ ? nullptr : CUnknownBase::FindInterface(iid);
}

// The copy shares the ticket, the attachments and the content with the part; only the links to
// them are frozen.
PartState Part::State() const {
    const std::scoped_lock lock(lock_);
    return state_;
}

bool Part::IsReadFromItsEntry() const {
    const std::scoped_lock lock(lock_);
    // A font's obfuscation is undone on the way in.
    return state_.asInInput && state_.contentType != content_type::kObfuscatedFont;
}

bool Part::IsComplete() const {
    const std::scoped_lock lock(lock_);
    // The markup of the package, the sequence and the documents follows from the parts that are sent.
    const bool needsContent = kind_ != PartKind::Package && kind_ != PartKind::Sequence && kind_ != PartKind::Document;
    // Old content does not count while a stream is open, as new bytes may be about to replace it.
    if (needsContent && (state_.beingWritten || !state_.content)) return false;
    // Runs down into the ticket and the attachments, taking their locks while this part's own is
    // held.
    return (!state_.ticket || state_.ticket->IsComplete()) &&
           std::ranges::all_of(state_.attachments, [](const auto& part) { return part->IsComplete(); });
}

ComPtr<IPrintWriteStream> Part::OpenWriteStream() {
    auto stream = MakeWriteStream(job_, name_, [self = ComPtr<Part>(this)](std::optional<std::string> bytes) {
        // The bytes go to the spool before the lock is taken. Without bytes the part keeps its old
        // content, and only beingWritten is cleared.
        PartContent content = bytes ? self->job_->spool.Keep(std::move(*bytes)) : nullptr;
        const std::scoped_lock lock(self->lock_);
        self->state_.beingWritten = false;
        if (!content) return;
        self->state_.content = std::move(content);
        // These change together under one lock: the version makes KeepPacked drop a form packed
        // from the older bytes, and clearing asInInput stops the writer from copying the input's
        // entry.
        ++self->state_.contentVersion;
        self->state_.packed.reset();
        self->state_.asInInput = false;
    });
    const std::scoped_lock lock(lock_);
    // Set only once the stream exists, so a failure to make it does not leave the part marked as
    // being written.
    state_.beingWritten = true;
    return stream;
}

void Part::KeepPacked(PackedBytes packed, std::uint32_t version) {
    auto kept = std::make_shared<const PackedBytes>(std::move(packed));
    const std::scoped_lock lock(lock_);
    // If version 3 was packed while a stream closed, contentVersion is 4 by now and the packed
    // form is dropped. The shared pointer keeps the copies made by State cheap.
    if (state_.contentVersion == version) state_.packed = std::move(kept);
}

void Part::SetTicket(ComPtr<Part> ticket) {
    const std::scoped_lock lock(lock_);
    state_.ticket = std::move(ticket);
}

void Part::Attach(ComPtr<Part> part) {
    const std::scoped_lock lock(lock_);
    // A part with the same key is replaced where it stands, so the order of the others holds;
    // otherwise an empty place is added at the end.
    const auto same = FindAttachment(part->key_);
    (same != state_.attachments.end() ? *same : state_.attachments.emplace_back()) = std::move(part);
}

// The caller must hold lock_ for as long as it uses the iterator.
std::vector<ComPtr<Part>>::iterator Part::FindAttachment(std::string_view key) {
    return std::ranges::find_if(state_.attachments, [&](const auto& part) { return part->key_ == key; });
}

HRESULT Part::GetUri(BSTR* uri) {
    return HandOutText(name_, uri);
}

HRESULT Part::GetStream(IPrintReadStream** stream) {
    return job_->Serve([&] {
        job_->Observe(PipelineCall::GetStream, name_);
        if (IsReadFromItsEntry()) {
            return HandOut(MakeReadStream(job_, name_, job_->input.PackedContent(name_), kind_ == PartKind::Ticket),
                           stream);
        }
        // Copied first, so that reading the bytes does not block others that use the part.
        // E_PENDING tells the filter that no content has been written yet.
        const PartContent content = Get(&PartState::content);
        return content ? HandOut(MakeReadStream(job_, name_, content()), stream) : E_PENDING;
    });
}

HRESULT Part::GetPartCompression(EXpsCompressionOptions* compression) {
    if (!compression) return E_POINTER;
    *compression = Get(&PartState::compression);
    return S_OK;
}

HRESULT Part::SetPartCompression(EXpsCompressionOptions compression) {
    const std::scoped_lock lock(lock_);
    // Setting Normal on a part that has Normal changes nothing. Setting another value clears
    // asInInput, and going back to Normal does not bring it back.
    state_.asInInput &= std::exchange(state_.compression, compression) == compression;
    return S_OK;
}

HRESULT Part::GetPrintTicket(IPartPrintTicket** ticket) {
    return job_->Serve([&] {
        job_->Observe(PipelineCall::GetPrintTicket, name_);
        return HandOut(Get(&PartState::ticket), ticket);
    });
}

HRESULT Part::SetPrintTicket(IPartPrintTicket* ticket) {
    return job_->Serve([&] {
        job_->Observe(PipelineCall::SetPrintTicket, name_);
        ComPtr<Part> part = From(ticket);
        if (!part) return ticket ? E_INVALIDARG : E_POINTER;
        SetTicket(std::move(part));
        return S_OK;
    });
}

HRESULT Part::GetPagePart(const wchar_t* uri, IUnknown** part) {
    if (!uri) return E_POINTER;
    return GuardResult([&] {
        const std::string key = KeyOfUri(uri);
        const std::scoped_lock lock(lock_);
        const auto found = FindAttachment(key);
        return HandOut(found != state_.attachments.end() ? *found : nullptr, part);
    });
}

HRESULT Part::GetWriteStream(IPrintWriteStream** stream) {
    return job_->Serve([&] {
        job_->Observe(PipelineCall::GetWriteStream, name_);
        return Get(&PartState::beingWritten) ? E_UNEXPECTED : HandOut(OpenWriteStream(), stream);
    });
}

HRESULT Part::SetPagePart(IUnknown* part) {
    if (!part) return E_POINTER;
    return job_->Serve([&] {
        job_->Observe(PipelineCall::SetPagePart, name_);
        ComPtr<Part> resource = From(part);
        // Relies on the order of PartKind: Font up to Other pass, while Package, Sequence,
        // Document, Page and Ticket are refused.
        if (!resource || resource->kind_ <= PartKind::Ticket) return E_INVALIDARG;
        Attach(std::move(resource));
        return S_OK;
    });
}

HRESULT Part::DeleteResource(const wchar_t* uri) {
    if (!uri) return E_POINTER;
    return GuardResult([&] {
        const std::string key = KeyOfUri(uri);
        const std::scoped_lock lock(lock_);
        const auto found = FindAttachment(key);
        if (found == state_.attachments.end()) return kNotFound;
        state_.attachments.erase(found);
        return S_OK;
    });
}

HRESULT Part::GetXpsPartIterator(IXpsPartIterator** iterator) {
    return GuardResult([&] { return HandOut(MakeObject<PartIterator>(job_, Get(&PartState::attachments)), iterator); });
}

HRESULT Part::GetThumbnail(IPartThumbnail** thumbnail) {
    const std::scoped_lock lock(lock_);
    // Only the package answers for this interface, and SetThumbnail leaves a single attachment, so
    // the front one is the thumbnail.
    return HandOut(state_.attachments.empty() ? nullptr : state_.attachments.front(), thumbnail);
}

HRESULT Part::SetThumbnail(IPartThumbnail* thumbnail) {
    const ComPtr<Part> part = From(thumbnail);
    if (!part) return thumbnail ? E_INVALIDARG : E_POINTER;
    return GuardResult([&] {
        const std::scoped_lock lock(lock_);
        state_.attachments.assign(1, part);
    });
}

HRESULT Part::GetFontProperties(BSTR* contentType, EXpsFontOptions* options) {
    if (!options) return E_POINTER;
    *options = Get(&PartState::contentType) == content_type::kObfuscatedFont ? Font_Obfusticate : Font_Normal;
    return GetContentType(contentType);
}

HRESULT Part::SetFontOptions(EXpsFontOptions options) {
    if (options != Font_Normal && options != Font_Obfusticate) return E_INVALIDARG;
    ChangeContentType(options == Font_Obfusticate ? content_type::kObfuscatedFont : content_type::kFont);
    return S_OK;
}

HRESULT Part::GetContentType(BSTR* contentType) {
    return HandOutText(Get(&PartState::contentType), contentType);
}

HRESULT Part::SetContentType(const wchar_t* contentType) {
    if (!contentType) return E_POINTER;
    // Put in lower case so that capitals do not make it another type, and interned because the
    // converted string ends here while the state keeps only a view.
    return GuardResult([&] { ChangeContentType(Intern(ToLower(ToUtf8(contentType)))); });
}

void Part::ChangeContentType(std::string_view contentType) {
    const std::scoped_lock lock(lock_);
    state_.asInInput &= std::exchange(state_.contentType, contentType) == contentType;
}

}  // namespace orbelis::host
