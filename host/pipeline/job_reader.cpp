/*
 * Feeds the input package into a queue as parts: the package, the sequence, each document followed
 * by its pages, and last what no relationship accounted for. WithRelations builds a part and
 * attaches its ticket, resources and thumbnail, which come from Share so that pages can use one
 * object together. The keys in sent_ and shared_ tell SendLooseParts what is already taken care
 * of, so it has to run last. ReadJob does not close the queue.
 */
#include "host/pipeline/job_reader.h"

#include <unordered_map>
#include <unordered_set>

#include "host/package/part_name.h"
#include "host/pipeline/part.h"

namespace orbelis::host {
namespace {

constexpr std::string_view kGivenTicketName = "/Metadata/JobTicket.xml";

// The content type decides, and any image type will do. Other means that the part is no resource
// known here; SendLooseParts leaves such parts out.
PartKind KindOfResource(std::string_view contentType) {
    if (contentType.starts_with("image/")) return PartKind::Image;
    if (contentType == content_type::kFont || contentType == content_type::kObfuscatedFont) return PartKind::Font;
    if (contentType == content_type::kColorProfile) return PartKind::ColorProfile;
    return contentType == content_type::kDictionary ? PartKind::Dictionary : PartKind::Other;
}

class JobReader {
public:
    JobReader(const SharedContext& job, PartQueue& queue) : job_(job), input_(job->input), queue_(queue) {}

    void Read(const std::optional<std::string>& ticket) {
        const ComPtr<Part> sequence = WithRelations(PartKind::Sequence, input_.SequenceName());
        // Set after WithRelations, so that the given ticket comes after the one from the input,
        // and before Send, since a part in the queue is open to its reader.
        if (ticket) sequence->SetTicket(Part::WithBytes(job_, PartKind::Ticket, UnusedName(kGivenTicketName), *ticket));
        Send(WithRelations(PartKind::Package, std::string(kPackageRoot)));
        Send(sequence);
        std::size_t pages = 0;
        for (std::string& name : input_.ItemsOf(sequence->Name(), kDocumentList))
            pages += SendDocument(std::move(name));
        // The package, the sequence and any documents are in the queue by now, so a job without
        // pages fails after its first parts have gone out.
        if (pages == 0) input_.Fail(sequence->Name(), "the job has no pages");
        SendLooseParts();
    }

private:
    struct SharedPart {
        ComPtr<Part> part;
        std::vector<Relationship> relations;  // of a dictionary
    };

    // A part goes once, as what the relationships make it, whatever the content types claim.
    void Send(const ComPtr<Part>& part) {
        sent_.insert(part->Key());
        queue_.Push(part->AsUnknown());
    }

    std::size_t SendDocument(std::string name) {
        // Listed first, because the name is moved into the document's part on the next line.
        std::vector<std::string> pages = input_.ItemsOf(name, kPageList);
        Send(WithRelations(PartKind::Document, std::move(name)));
        for (std::string& page : pages) Send(WithRelations(PartKind::Page, std::move(page)));
        return pages.size();
    }

    // Resources count only for a page, and thumbnails only for a page or the package. A thumbnail
    // that the archive lacks is passed over; tickets and resources go to Share without that check.
    // Relationships of other types are ignored.
    ComPtr<Part> WithRelations(PartKind kind, std::string name) {
        const ComPtr<Part> part = Part::OfInput(job_, kind, std::move(name));
        const bool hasThumbnail = kind == PartKind::Page || kind == PartKind::Package;
        for (const auto& [type, target] : input_.RelationshipsOf(part->Name())) {
            if (type == relationship::kTicket) {
                part->SetTicket(Share(target, PartKind::Ticket).part);
            } else if (type == relationship::kResource && kind == PartKind::Page) {
                AttachResource(*part.Get(), target);
            } else if (type == relationship::kThumbnail && hasThumbnail && input_.Find(target)) {
                part->Attach(Share(target, PartKind::Thumbnail).part);
            }
        }
        return part;
    }

    // A page also needs what its dictionaries need. Those cannot refer to further dictionaries.
    void AttachResource(Part& page, const std::string& name) {
        // This reference stays good while the loop adds entries to shared_, because an
        // unordered_map does not move its elements when it grows.
        const SharedPart& resource = ShareResource(name);
        page.Attach(resource.part);
        for (const auto& [type, target] : resource.relations) {
            if (type == relationship::kResource) page.Attach(ShareResource(target).part);
        }
    }

    const SharedPart& ShareResource(const std::string& name) {
        return Share(name, KindOfResource(input_.ContentTypeOf(name)));
    }

    // All users of a part get the same object, by which filters and the writer know it again.
    const SharedPart& Share(const std::string& name, PartKind kind) {
        SharedPart& shared = shared_[PartKey(name)];
        // One object serves as long as the kind agrees. A picture taken first as a Thumbnail and
        // then as an Image gets a second object, which replaces the first in the map; parts that
        // hold the first keep it.
        if (!shared.part || shared.part->Kind() != kind) {
            shared.part = Part::OfInput(job_, kind, input_.Require(name));
            if (kind == PartKind::Dictionary) shared.relations = input_.RelationshipsOf(name);
        }
        return shared;
    }

    // Some producers forget to declare a page's resources. Its markup still finds them by name. A part that the
    // relationships have given a role already, and the package's own parts, are no resource whatever their type.
    void SendLooseParts() {
        for (const auto& [type, target] : input_.RelationshipsOf(kPackageRoot)) {
            // Core properties go by their relationship, since KindOfResource has no kind for them
            // and the loop below would leave them out.
            if (type != relationship::kCoreProperties || !input_.Find(target)) continue;
            Send(Share(target, PartKind::CoreProperties).part);
        }
        input_.ForEachPart([&](const std::string& name) {
            const std::string key = PartKey(name);
            // A part in shared_ was not queued by itself but travels attached to its users, so it
            // is not loose either.
            if (sent_.contains(key) || shared_.contains(key) || IsPackagePart(key)) return;
            const PartKind kind = KindOfResource(input_.ContentTypeOf(name));
            if (kind != PartKind::Other) Send(Part::OfInput(job_, kind, name));
        });
    }

    static bool IsPackagePart(std::string_view key) {
        // Both tests must hold: "/_rels/.rels" is a package part, while "/Data/list.rels" lies in
        // no "_rels" folder and is not.
        return key == PartKey(kContentTypesPart) || (key.ends_with(".rels") && key.find("/_rels/") != key.npos);
    }

    std::string UnusedName(std::string_view wanted) const {
        std::string name(wanted);
        // Numbers start at 2 and are applied to the wanted name each time, not to the last
        // attempt, so they do not pile up.
        for (int number = 2; input_.Find(name); ++number) name = NumberedPartName(wanted, number);
        return name;
    }

    const SharedContext& job_;
    const PackageReader& input_;
    PartQueue& queue_;
    std::unordered_map<std::string, SharedPart> shared_;
    std::unordered_set<std::string> sent_;  // keys
};

}  // namespace

void ReadJob(const SharedContext& job, const std::optional<std::string>& ticket, PartQueue& queue) {
    // The reader lasts for this call only, so it can hold the job and the queue by reference.
    JobReader(job, queue).Read(ticket);
}

}  // namespace orbelis::host
