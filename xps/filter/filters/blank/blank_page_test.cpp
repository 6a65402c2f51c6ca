/*
 * Decides whether a page shows anything by reading its markup, without drawing it. IsBlankPage
 * parses the page into CVisibilityHandler, which tracks opacity, masks and resource scopes by
 * element depth and stops judging once something visible stands outside a keyed resource.
 * Dictionary parts go through the same handler in AnalyseDictionary, and the results stay in the
 * caller's table for further pages. A colour or dictionary that cannot be read counts as visible,
 * which keeps the page.
 */
#include "xps/filter/filters/blank/blank_page_test.h"

#include <array>
#include <cwchar>
#include <cwctype>
#include <list>
#include <ranges>

#include "base/com.h"
#include "base/guard.h"
#include "base/text.h"
#include "xps/filter/framework/markup/color_value.h"
#include "xps/filter/framework/markup/markup_copier.h"
#include "xps/filter/framework/markup/part_uri.h"

namespace orbelis::xps {
namespace {

using Analysis = std::optional<ResourceVisibilityMap>;

std::optional<std::wstring_view> Attribute(const XmlElement& element, std::wstring_view name) {
    const auto found = std::ranges::find(element.attributes, name, &XmlAttribute::name);
    return found == element.attributes.end() ? std::nullopt : std::optional(found->value);
}

std::optional<std::wstring_view> ReferencedKey(std::wstring_view value) {
    constexpr std::wstring_view kStart = L"{StaticResource ";
    if (!value.starts_with(kStart)) return std::nullopt;
    // In "{StaticResource b0}" the prefix is 16 long and the brace stands at 18, so 2 characters
    // remain: "b0".
    return Trim(value.substr(kStart.size(), value.find(L'}') - kStart.size()));
}

bool IsBlankText(std::wstring_view text) {
    // An empty text would pass as blank, so IsVisible drops it beforehand. U+200B and U+0085 count
    // as content even where iswspace accepts them.
    return std::ranges::all_of(text, [](wchar_t c) { return std::iswspace(c) && c != L'\x200B' && c != L'\x85'; });
}

bool IsInvisibleColor(std::wstring_view value) {
    const auto color = CreateColorFromString(value);
    return color && (color->IsWhite() || color->IsTransparent());
}

constexpr std::array<std::wstring_view, 8> kElementsWithOpacity{L"Canvas",
                                                                L"Path",
                                                                L"Glyphs",
                                                                L"SolidColorBrush",
                                                                L"ImageBrush",
                                                                L"VisualBrush",
                                                                L"LinearGradientBrush",
                                                                L"RadialGradientBrush"};

// Read as the C library reads a number: a value that is none reads as 0.
bool IsZeroOpacity(const XmlElement& element) {
    if (std::ranges::find(kElementsWithOpacity, element.name) == kElementsWithOpacity.end()) return false;
    const auto opacity = Attribute(element, L"Opacity");
    return opacity && !opacity->empty() && std::wcstod(std::wstring(*opacity).c_str(), nullptr) == 0.0;
}

// Reads a page, or, without `loadDictionary`, a dictionary part.
class CVisibilityHandler final : public XmlHandler {
public:
    using DictionaryLoader = std::function<const Analysis&(std::wstring_view source)>;

    explicit CVisibilityHandler(DictionaryLoader loadDictionary = nullptr)
        : loadDictionary_(std::move(loadDictionary)) {}

    bool FoundVisible() const { return foundVisible_; }
    ResourceVisibilityMap OutermostKeys() const {
        return scopes_.empty() ? ResourceVisibilityMap() : scopes_.front().own;
    }

    // Once something is found visible, the rest is only read: markup that is broken further on still fails.
    void StartElement(const XmlElement& element) override {
        ++depth_;
        if (foundVisible_) return;
        if (element.name == L"ResourceDictionary") return OpenScope(element);
        // Only the outermost key counts; a keyed element inside a resource is judged as part of
        // that resource.
        if (const auto key = Attribute(element, L"x:Key"); key && !scopes_.empty() && !keyedAt_) {
            keyedAt_ = depth_;
            resource_ = {&scopes_.back().own, std::wstring(*key)};
        }
        // The marks are set before the element is judged, so its own zero opacity hides it too.
        // Only the outermost such element sets one, so the end of an inner one does not lift it.
        if (!hiddenAt_ && IsZeroOpacity(element)) hiddenAt_ = depth_;
        if (!maskAt_ && element.name.ends_with(L".OpacityMask")) maskAt_ = depth_;
        if (hiddenAt_ || !IsVisible(element)) return;
        if (keyedAt_) {
            // A resource shows nothing until it is referenced, so its entry is marked and not the
            // page.
            resource_.visible = true;
        } else {
            foundVisible_ = true;
        }
    }

    void EndElement() override {
        if (foundVisible_) {
            --depth_;
            return;
        }
        // Recorded at the end, when all of the resource's content has been judged, and before
        // scopes are popped, since the pointer leads into one. A key given twice keeps its first
        // result.
        if (keyedAt_ == depth_) resource_.dictionary->emplace(resource_.key, resource_.visible);
        for (int* mark : {&keyedAt_, &hiddenAt_, &maskAt_}) {
            if (*mark == depth_) *mark = 0;
        }
        while (!scopes_.empty() && scopes_.back().ownerDepth == depth_) scopes_.pop_back();
        --depth_;
    }

private:
    struct ResourceScope {
        int ownerDepth;  // of the page or canvas, which holds the dictionary in a property element
        ResourceVisibilityMap own;
        const Analysis* part = nullptr;
    };

    struct KeyedResource {
        ResourceVisibilityMap* dictionary = nullptr;
        std::wstring key;
        bool visible = false;
    };

    void OpenScope(const XmlElement& dictionary) {
        const auto source = loadDictionary_ ? Attribute(dictionary, L"Source") : std::nullopt;
        // A page at depth 1 has its dictionary at depth 3, so the scope lasts until the page ends.
        // In a dictionary part the dictionary itself is at depth 1; its owner depth of -1 matches
        // no closing element, which leaves the keys for OutermostKeys.
        scopes_.push_back({.ownerDepth = depth_ - 2, .part = source ? &loadDictionary_(*source) : nullptr});
    }

    bool IsResourceVisible(std::wstring_view key) const {
        // The keys of a dictionary within a resource are not followed.
        if (keyedAt_ && &scopes_.back().own != resource_.dictionary) return true;
        // The innermost scope that has the key wins. A dictionary without an analysis might hold
        // any key, so the search ends there with visible. A key found nowhere counts as invisible.
        for (const ResourceScope& scope : std::views::reverse(scopes_)) {
            if (scope.part && !*scope.part) return true;
            const ResourceVisibilityMap& keys = scope.part ? **scope.part : scope.own;
            if (const auto found = keys.find(key); found != keys.end()) return found->second;
        }
        return false;
    }

    bool IsVisible(const XmlElement& element) const {
        // Glyphs that are drawn from their indices alone may have an empty text, which then tells nothing.
        auto text = Attribute(element, L"UnicodeString");
        if (text && text->empty()) text.reset();
        if (text && IsBlankText(*text)) return false;
        bool hasColor = false;
        for (const auto& [name, value] : element.attributes) {
            if (name == L"ImageSource") return true;
            if (!IsColorAttribute(name) && name != L"Visual") continue;
            if (const auto key = ReferencedKey(value)) {
                if (IsResourceVisible(*key)) return true;
            } else if (!maskAt_) {
                // Within an opacity mask a plain colour paints nothing itself, so it is passed
                // over there.
                if (!IsInvisibleColor(value)) return true;
                hasColor = true;
            }
        }
        // "Hi" with Fill "#FFFFFF" is invisible, while "Hi" without a Fill attribute is visible. A
        // shape without colour attributes is not, as brushes in child elements are judged on their
        // own.
        return text && !hasColor;
    }

    DictionaryLoader loadDictionary_;
    // A list keeps its elements in place, and resource_ points into one while further scopes are
    // pushed.
    std::list<ResourceScope> scopes_;
    KeyedResource resource_;
    int depth_ = 0;
    // The depths at which these began; 0 outside them.
    int keyedAt_ = 0;
    int hiddenAt_ = 0;
    int maskAt_ = 0;
    bool foundVisible_ = false;
};

Analysis AnalyseDictionary(IFixedPage& page, const std::wstring& uri) {
    return Guard(Analysis(), [&]() -> Analysis {
        ComPtr<IUnknown> part;
        ThrowIfFailed(page.GetPagePart(uri.c_str(), &part));
        CVisibilityHandler handler;
        ParseMarkup(*Query<IPartBase>(part.Get()).Get(), handler);
        // Once FoundVisible is true the handler has stopped recording keys, so the map may be
        // incomplete and is withheld.
        return handler.FoundVisible() ? Analysis() : handler.OutermostKeys();
    });
}

}  // namespace

bool IsBlankPage(IFixedPage& page, CDictionaryVisibilityTable& dictionaries) {
    CVisibilityHandler handler([&](std::wstring_view source) -> const Analysis& {
        UniqueBstr pageUri;
        ThrowIfFailed(page.GetUri(pageUri.Put()));
        const auto [entry, isNew] = dictionaries.try_emplace(ResolvePartUri(TextOf(pageUri), source));
        // The key is the resolved URI, so a dictionary is parsed only at its first use. The scope
        // stores the address of the entry, which therefore has to stay put while the page is read.
        if (isNew) entry->second = AnalyseDictionary(page, entry->first);
        return entry->second;
    });
    ParseMarkup(page, handler);
    return !handler.FoundVisible();
}

}  // namespace orbelis::xps
