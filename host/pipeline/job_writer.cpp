/*
 * Stores the parts popped from a queue in the output package, in the order in which they come.
 * WriteFrom pops until it gets null, gives the pipeline's own parts to JobWriter::Add and then
 * calls Finish. Pages and shared parts are stored on arrival, while a document or the sequence
 * waits until the names that it must list are known. The sequence must therefore come before the
 * first document, and a document before its pages. On request PagePacking puts a second thread and
 * queue between the input and the writer.
 */
#include "host/pipeline/job_writer.h"

#include <exception>
#include <thread>
#include <unordered_map>

#include "host/package/element_walk.h"
#include "host/package/font_obfuscation.h"
#include "host/package/part_name.h"
#include "host/pipeline/part.h"

namespace orbelis::host {
namespace {

constexpr std::string_view kSubject = "the filters' output";

bool IsMarkup(PartKind kind) {
    return kind == PartKind::Page || kind == PartKind::Ticket || kind == PartKind::Dictionary;
}

class JobWriter {
public:
    JobWriter(const PackageReader& input, PackageWriter& output, bool checkMarkup)
        : input_(input), output_(output), checkMarkup_(checkMarkup) {}

    void Add(const ComPtr<Part>& part) {
        switch (part->Kind()) {
            case PartKind::Package: return WriteRelated(part->State(), packageRelations_);
            case PartKind::Sequence: return BeginSequence(part);
            case PartKind::Document: return BeginDocument(part);
            case PartKind::Page: return WritePage(*part.Get());
            case PartKind::CoreProperties: return Relate(packageRelations_, relationship::kCoreProperties, *part.Get());
            default: return WriteShared(*part.Get());
        }
    }

    // EndDocument comes first because no later document is there to close the last one. A name in
    // documents_ also proves that sequence_ is set, since BeginDocument refuses to go on without
    // it.
    void Finish() {
        EndDocument();
        if (documents_.empty()) throw PackageError(kSubject, "no page is left");
        packageRelations_.push_back(
            {std::string(relationship::kSequence), WriteList(*sequence_.Get(), kDocumentList, documents_)});
        output_.AddRelationships(kPackageRoot, packageRelations_);
    }

private:
    // What was last stored or accepted under a name. An entry made by ClaimName keeps zeros, and
    // NextSerial starts at 1, so the serial test in WriteShared does not match on it.
    struct Stored {
        std::uint32_t serial;
        std::uint32_t checksum;
    };

    void BeginSequence(const ComPtr<Part>& sequence) {
        if (sequence_) throw PackageError(kSubject, "a second sequence");
        sequence_ = sequence;
    }

    void BeginDocument(const ComPtr<Part>& document) {
        if (!sequence_) throw PackageError(kSubject, "a document before the sequence");
        EndDocument();
        document_ = document;
    }

    // Closes the document once its pages are known. Before the first document pages_ is empty too,
    // so the null document_ is not touched.
    void EndDocument() {
        if (!pages_.empty()) documents_.push_back(WriteList(*document_.Get(), kPageList, pages_));
        pages_.clear();
    }

    std::string WriteList(const Part& part, const PartList& list, std::span<const std::string> items) {
        std::string name = ClaimName(part);
        output_.AddList(name, list, items);
        WriteRelations(name, part.State());
        return name;
    }

    void WritePage(const Part& page) {
        if (!document_) throw PackageError(kSubject, "a page before its document");
        // One snapshot serves the content type, the bytes and the relations, so they agree even if
        // a filter changes the page meanwhile.
        const PartState state = page.State();
        const std::string& name = pages_.emplace_back(ClaimName(page));
        output_.AddPart(name, state.contentType, StoredForm(page, state));
        WriteRelations(name, state);
    }

    void WriteRelations(const std::string& source, const PartState& state) {
        std::vector<Relationship> relations;
        WriteRelated(state, relations);
        output_.AddRelationships(source, relations);
    }

    void WriteRelated(const PartState& state, std::vector<Relationship>& relations) {
        if (state.ticket) Relate(relations, relationship::kTicket, *state.ticket.Get());
        bool hasThumbnail = false;
        for (const ComPtr<Part>& part : state.attachments) {
            if (part->Kind() != PartKind::Thumbnail) {
                Relate(relations, relationship::kResource, *part.Get());
            } else if (!std::exchange(hasThumbnail, true)) {  // a sheet made of several pages inherits one from each
                Relate(relations, relationship::kThumbnail, *part.Get());
            }
        }
    }

    void Relate(std::vector<Relationship>& relations, std::string_view type, const Part& target) {
        WriteShared(target);
        relations.push_back({std::string(type), target.Name()});
    }

    // Markup refers to such a part by name, so it cannot be given another.
    void WriteShared(const Part& part) {
        const auto [stored, isNew] = stored_.try_emplace(part.Key());
        // A part used by a hundred pages in a row is packed for the first and returns here for the
        // other ninety-nine.
        if (!isNew && stored->second.serial == part.Serial()) return;
        const PartState state = part.State();
        // Needed for a name already in stored_ too: another part may bear the name if its checksum
        // is equal, and is then not stored again.
        const PackedBytes content = StoredForm(part, state);
        if (isNew) {
            output_.AddPart(part.Name(), state.contentType, content);
        } else if (stored->second.checksum != content.checksum) {
            throw PackageError(kSubject, "two different parts are named " + part.Name());
        }
        // The newest part takes over the entry, so its next use ends at the serial test without
        // packing.
        stored->second = {part.Serial(), content.checksum};
    }

    // A page may come twice, but a package may list it only once. Its copy stays in the folder, for relative names.
    std::string ClaimName(const Part& part) {
        // copies_ runs on through the whole job. The first name found taken is tried with 1; if
        // that is free, the next duplicate, of whatever part, starts at 2. The number is put on
        // the original name each time, so numbers do not pile up.
        std::string name = part.Name();
        while (!stored_.try_emplace(PartKey(name)).second) name = NumberedPartName(part.Name(), ++copies_);
        return name;
    }

    PackedBytes StoredForm(const Part& part, const PartState& state) {
        if (state.asInInput) {
            PackedBytes packed = input_.PackedContent(part.Name());
            const std::string bytes = input_.UnpackPart(part.Name(), packed);
            if (const XmlFault fault = FaultOf(part, bytes); !fault.empty()) input_.Fail(part.Name(), fault);
            // A deflated entry goes out as it came. One that is not deflated is packed here if it
            // is markup, from the bytes just unpacked; an image or a font stays as it is.
            return packed.deflated || !IsMarkup(part.Kind()) ? std::move(packed) : output_.Pack(bytes);
        }
        if (!state.content) throw PackageError(kSubject, part.Name() + " was never written");
        if (state.packed && !IsChecked(part)) return *state.packed;
        SharedBytes bytes = state.content();
        if (const XmlFault fault = FaultOf(part, *bytes); !fault.empty()) throw PackageError(part.Name(), fault);
        if (state.packed) return *state.packed;
        if (state.contentType == content_type::kObfuscatedFont) {
            const auto font = std::make_shared<std::string>(*bytes);
            ToggleFontObfuscation(part.Name(), *font);
            bytes = font;
        }
        return state.compression == Compression_NotCompressed ? StoreUnpacked(*bytes) : output_.Pack(*bytes);
    }

    bool IsChecked(const Part& part) const { return checkMarkup_ && IsMarkup(part.Kind()); }

    XmlFault FaultOf(const Part& part, std::string_view bytes) const {
        return IsChecked(part) ? CheckXml(bytes) : XmlFault();
    }

    const PackageReader& input_;
    PackageWriter& output_;
    const bool checkMarkup_;
    // Names claimed for pages, documents and the sequence are entered here too, so a page copy
    // avoids the names of resources already stored.
    std::unordered_map<std::string, Stored> stored_;  // by key
    int copies_ = 0;
    std::vector<Relationship> packageRelations_;
    ComPtr<Part> sequence_;
    ComPtr<Part> document_;
    std::vector<std::string> documents_;
    std::vector<std::string> pages_;
};

// Takes the parts from the last filter and passes them on in their order, packing on the way the pages that a filter
// wrote: for the writer that is most of the cost of storing such a page.
class PagePacking {
public:
    explicit PagePacking(PartQueue& input) : input_(input), thread_([this] { Run(); }) {}

    // A writer that stops early leaves the thread to stop at its next part. The last filter's queue is left for the
    // pipeline to abort, which then says why.
    ~PagePacking() { output_.Abort(); }

    PagePacking(const PagePacking&) = delete;
    PagePacking& operator=(const PagePacking&) = delete;

    /// As PartQueue::Pop; throws what stopped the packing.
    ComPtr<IUnknown> Pop() {
        try {
            return output_.Pop();
        } catch (const CXDException&) {
            // failure_ is set only when the packing thread itself failed. Otherwise the abort came
            // down from the input queue, and the exception of output_ goes on to the caller.
            if (failure_) std::rethrow_exception(failure_);
            throw;
        }
    }

private:
    void Run() noexcept {
        try {
            while (ComPtr<IUnknown> object = input_.Pop()) {
                if (const ComPtr<Part> part = Part::From(object.Get())) PackAhead(*part.Get());
                output_.Push(std::move(object));
            }
            output_.Close();
        } catch (const CXDException&) {
            output_.Abort();  // the job has ended
        } catch (...) {
            failure_ = std::current_exception();
            output_.Abort();
        }
    }

    void PackAhead(Part& part) {
        if (part.Kind() != PartKind::Page) return;
        const PartState state = part.State();
        if (state.asInInput || !state.content || state.packed || state.compression == Compression_NotCompressed) return;
        // No lock is held while packing, so the version read with the content goes along for
        // KeepPacked to compare.
        part.KeepPacked(packer_.Pack(*state.content()), state.contentVersion);
    }

    PartQueue& input_;
    PartQueue output_;
    Packer packer_;
    std::exception_ptr failure_;  // set before output_ is aborted
    // Declared last: it starts when the queue and the packer exist, and is joined before they go.
    // The destructor's Abort comes before that join.
    std::jthread thread_;
};

// Source is a PartQueue or a PagePacking. An exception from Pop or Add skips Finish, so a job cut
// short gets neither its sequence list nor the package's relations.
template <class Source>
void WriteFrom(Source& source, JobWriter& writer) {
    while (const ComPtr<IUnknown> object = source.Pop()) {
        // What a filter made up for the next one has no form in a package.
        if (const ComPtr<Part> part = Part::From(object.Get())) writer.Add(part);
    }
    writer.Finish();
}

}  // namespace

void WriteJob(const PackageReader& input, PartQueue& queue, PackageWriter& output, bool checkMarkup,
              bool packPagesAhead) {
    JobWriter writer(input, output, checkMarkup);
    if (!packPagesAhead) return WriteFrom(queue, writer);
    PagePacking packing(queue);
    WriteFrom(packing, writer);
}

}  // namespace orbelis::host
