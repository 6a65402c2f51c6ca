// Streams a page or a resource dictionary through the SAX reader into a CMarkupWriter, changed by a filter's hooks.
//
//     RewritePage(page, {.contentEnd = [&](CMarkupWriter& out) { out.Write(watermark); }});
//
// Only elements and attributes are copied, namespace declarations among them: XPS markup has no character data.
// Markup that is not well-formed, and whatever a hook throws, leaves these functions as an exception.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/filter_pipeline.h"
#include "platform/xml_reader.h"
#include "xps/filter/framework/markup/markup_writer.h"

namespace orbelis::xps {

inline constexpr std::wstring_view kFixedPage = L"FixedPage";
inline constexpr std::wstring_view kFixedPageResources = L"FixedPage.Resources";
inline constexpr std::wstring_view kCanvasResources = L"Canvas.Resources";

/// A start tag on its way from the reader to the writer. Names are qualified names; texts live until the hook returns.
class MarkupElement {
public:
    enum class Fate { Copy, Unwrap, Drop };

    void Assign(const XmlElement& source, size_t depth);

    std::wstring_view Name() const { return name_; }
    size_t Depth() const { return depth_; }
    bool IsRoot() const { return depth_ == 0; }
    std::span<const XmlAttribute> Attributes() const { return attributes_; }
    std::optional<std::wstring_view> Find(std::wstring_view attribute) const;

    void Rename(std::wstring name);
    /// Replaces the value in its place, or adds the attribute at the end.
    void Set(std::wstring_view attribute, std::wstring value);
    void Remove(std::wstring_view attribute);
    /// Leaves out the element's own tags and keeps its children.
    void Unwrap() { fate_ = Fate::Unwrap; }
    /// Leaves out the element and everything in it; no hook sees its children.
    void Drop() { fate_ = Fate::Drop; }
    Fate GetFate() const { return fate_; }

    /// Repeats the "xmlns:" declarations on the start tag that is open in `out`: for the element that takes an
    /// unwrapped root's place.
    void WritePrefixDeclarations(CMarkupWriter& out) const;

private:
    std::wstring_view Keep(std::wstring text);

    std::wstring_view name_;
    std::vector<XmlAttribute> attributes_;
    std::deque<std::wstring> ownTexts_;
    size_t depth_ = 0;
    Fate fate_ = Fate::Copy;
};

/// Every hook is optional. They stand in the order in which they run.
struct MarkupHooks {
    /// Every element, before it is written.
    std::function<void(MarkupElement&)> element;
    /// Right after the root's start tag (or in its place, when it is unwrapped).
    std::function<void(CMarkupWriter&, const MarkupElement& root)> rootStart;
    /// Once, where drawing begins: after the page's FixedPage.Resources, before anything else, even on an empty page.
    std::function<void(CMarkupWriter&)> contentStart;
    /// Before the root's end tag.
    std::function<void(CMarkupWriter&)> contentEnd;
    /// When given, in place of both the others on a page that has no children at all.
    std::function<void(CMarkupWriter&)> noContent;
    /// Writes FixedPage.Resources as Canvas.Resources: for a rootStart that opens a Canvas around the whole page.
    bool resourcesToCanvas = false;
};

/// Adds the part's markup to `out`, without an XML declaration and without flushing. The functions that are given the
/// part refuse markup nested deeper than kMaxXmlDepth as RefuseNestedTooDeep does.
void CopyMarkup(IPartBase& source, CMarkupWriter& out, const MarkupHooks& hooks = {});
void CopyMarkup(std::string_view source, CMarkupWriter& out, const MarkupHooks& hooks = {});

/// The result of markup refused for what it is: HRESULT_FROM_WIN32(ERROR_INVALID_DATA).
inline constexpr HRESULT kRefusedMarkup = static_cast<HRESULT>(0x8007000D);

/// Runs `parse`, which reads the markup of `part`. When the markup is nested deeper than kMaxXmlDepth, throws
/// kRefusedMarkup with words that name the part and say so, whatever the markup's encoding, rather than the
/// reader's own result, which reads like a crash.
void RefuseNestedTooDeep(IPartBase& part, const std::function<void()>& parse);

/// Writes a whole part into `stream`: the XML declaration, then what `write` writes. Flushes, but leaves the stream
/// open.
void WriteMarkupPart(IPrintWriteStream& stream, const std::function<void(CMarkupWriter&)>& write);

/// Replaces the page's markup by its copy.
void RewritePage(IFixedPage& page, const MarkupHooks& hooks);

/// Only reads. A handler can end the parse early with XmlHandler::Stop.
void ParseMarkup(IPartBase& source, XmlHandler& handler);

}  // namespace orbelis::xps
