/*
 * Copies XML from a parser to a writer and lets hooks change it on the way. MarkupCopier receives
 * the start and end of each element, shows it to the element hook as a MarkupElement, and then
 * writes it, leaves out its tags, or drops it with all it contains. Further hooks add markup at
 * the root and around the page's content. The functions below connect this to parts, streams and
 * pages; a single MarkupElement is reused throughout, so what a hook reads from it is good for
 * that call alone.
 */
#include "xps/filter/framework/markup/markup_copier.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "platform/error_description.h"
#include "xps/filter/framework/markup/part_uri.h"
#include "xps/filter/framework/pipeline/part_streams.h"
#include "xps/filter/framework/pipeline/parts.h"

namespace orbelis::xps {
namespace {

class MarkupCopier final : public XmlHandler {
public:
    MarkupCopier(CMarkupWriter& out, const MarkupHooks& hooks) : out_(out), hooks_(hooks) {}

    void StartElement(const XmlElement& source) override {
        // Inside a dropped element only the depth is counted, and no hook is called. A dropped
        // element with one child counts 1, 2, 1, 0, and copying resumes after its own end.
        if (droppedDepth_ > 0) {
            ++droppedDepth_;
            return;
        }
        // Dropped elements have no open descendants here, so the size is the number of open
        // ancestors: 0 for the root, 1 for its children.
        element_.Assign(source, written_.size());
        if (element_.Depth() == 1) {
            hasChildren_ = true;
            // Comes before the element hook, so that what contentStart writes precedes this child,
            // and the hook sees a renamed element under its new name.
            EnterChildOfRoot();
        }
        if (hooks_.element) hooks_.element(element_);
        if (element_.GetFate() == MarkupElement::Fate::Drop) {
            droppedDepth_ = 1;
            return;
        }
        // A fate that is neither Copy nor Drop leaves out the tags, while the children are still
        // visited.
        written_.push_back(element_.GetFate() == MarkupElement::Fate::Copy);
        if (written_.back()) WriteStartTag();
        // Runs after the start tag and before any child, and also when the root's own tags are
        // left out.
        if (element_.IsRoot() && hooks_.rootStart) hooks_.rootStart(out_, element_);
    }

    void EndElement() override {
        if (droppedDepth_ > 0) {
            --droppedDepth_;
            return;
        }
        // One open element means that the root is closing; the closing hooks must write before its
        // end tag.
        if (written_.size() == 1) EndContent();
        if (written_.back()) out_.EndElement();
        written_.pop_back();
    }

private:
    void EnterChildOfRoot() {
        if (element_.Name() != kFixedPageResources) {
            // The page's resources are not content: contentStart waits until the first child that
            // is something else.
            StartContent();
        } else if (hooks_.resourcesToCanvas) {
            element_.Rename(std::wstring(kCanvasResources));
        }
    }

    void StartContent() {
        // The flag is set even without a hook, and keeps contentStart to one call for each copy.
        if (!std::exchange(contentStarted_, true) && hooks_.contentStart) hooks_.contentStart(out_);
    }

    void EndContent() {
        if (!hasChildren_ && hooks_.noContent) {
            hooks_.noContent(out_);
        } else {
            // A page with nothing but resources has not started its content yet. Starting it here
            // keeps contentStart and contentEnd paired.
            StartContent();
            if (hooks_.contentEnd) hooks_.contentEnd(out_);
        }
        if (written_.front()) out_.Write({});  // even an empty page gets an end tag
    }

    void WriteStartTag() {
        out_.StartElement(element_.Name());
        for (const auto& [name, value] : element_.Attributes()) out_.Attribute(name, value);
    }

    CMarkupWriter& out_;
    const MarkupHooks& hooks_;
    MarkupElement element_;
    std::vector<bool> written_;  // for each open element, whether it has tags in the output
    size_t droppedDepth_ = 0;
    bool contentStarted_ = false;
    bool hasChildren_ = false;
};

}  // namespace

void MarkupElement::Assign(const XmlElement& source, size_t depth) {
    name_ = source.name;
    attributes_.assign(source.attributes.begin(), source.attributes.end());
    // Cleared after the attributes have been replaced, as the old ones may still refer to these
    // texts.
    ownTexts_.clear();
    depth_ = depth;
    fate_ = Fate::Copy;
}

std::optional<std::wstring_view> MarkupElement::Find(std::wstring_view attribute) const {
    const auto found = std::ranges::find(attributes_, attribute, &XmlAttribute::name);
    // An attribute that is absent gives nothing, which differs from one with an empty value.
    return found == attributes_.end() ? std::nullopt : std::optional(found->value);
}

void MarkupElement::Rename(std::wstring name) {
    name_ = Keep(std::move(name));
}

void MarkupElement::Set(std::wstring_view attribute, std::wstring value) {
    // Names and values are views, so the new text is stored first. An existing attribute keeps its
    // place, and a new one goes to the end.
    const std::wstring_view kept = Keep(std::move(value));
    if (const auto found = std::ranges::find(attributes_, attribute, &XmlAttribute::name); found != attributes_.end()) {
        found->value = kept;
    } else {
        attributes_.push_back({Keep(std::wstring(attribute)), kept});
    }
}

void MarkupElement::Remove(std::wstring_view attribute) {
    std::erase_if(attributes_, [attribute](const XmlAttribute& candidate) { return candidate.name == attribute; });
}

void MarkupElement::WritePrefixDeclarations(CMarkupWriter& out) const {
    for (const auto& [name, value] : attributes_) {
        // The colon leaves out the default namespace, declared as plain xmlns.
        if (name.starts_with(L"xmlns:")) out.Attribute(name, value);
    }
}

std::wstring_view MarkupElement::Keep(std::wstring text) {
    // The view must hold until the next Assign, so ownTexts_ needs a container that does not move
    // its elements as it grows.
    return ownTexts_.emplace_back(std::move(text));
}

void CopyMarkup(IPartBase& source, CMarkupWriter& out, const MarkupHooks& hooks) {
    MarkupCopier copier(out, hooks);
    ParseMarkup(source, copier);
}

void RefuseNestedTooDeep(IPartBase& part, const std::function<void()>& parse) {
    try {
        parse();
    } catch (const CXDException& failure) {
        // Other failures pass on unchanged; excessive nesting alone is reported anew, with the
        // part's name and the limit.
        if (failure.Result() != kXmlTooDeep) throw;
        ThrowDescribed(kRefusedMarkup, Format(L"%s: its elements are nested more than %d deep",
                                              MakeAbsolutePartUri(GetPartName(part)), kMaxXmlDepth));
    }
}

void CopyMarkup(std::string_view source, CMarkupWriter& out, const MarkupHooks& hooks) {
    MarkupCopier copier(out, hooks);
    ParseXml(source, copier);
}

void WriteMarkupPart(IPrintWriteStream& stream, const std::function<void(CMarkupWriter&)>& write) {
    CMarkupWriter out(stream);
    // The XML declaration has to open the part, so it is written before the caller gets the
    // writer. If the caller throws, Flush is not reached.
    write(out.Write(kXmlDeclaration));
    out.Flush();
}

void RewritePage(IFixedPage& page, const MarkupHooks& hooks) {
    ComPtr<IPrintWriteStream> stream;
    ThrowIfFailed(page.GetWriteStream(&stream));
    WriteAndClose(*stream.Get(), [&](IPrintWriteStream& bytes) {
        // The page is read as the source while its new markup goes to the write stream.
        WriteMarkupPart(bytes, [&](CMarkupWriter& out) { CopyMarkup(page, out, hooks); });
    });
}

void ParseMarkup(IPartBase& source, XmlHandler& handler) {
    // The opened streams are temporaries that live until ParseXml has returned.
    RefuseNestedTooDeep(source, [&] { ParseXml(*AsSequentialStream(*OpenPart(source).Get()).Get(), handler); });
}

}  // namespace orbelis::xps
