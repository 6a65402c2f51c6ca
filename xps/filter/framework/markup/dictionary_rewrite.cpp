/*
 * Rewrites a page together with the resource dictionaries it carries. PageRewrite first indexes
 * the dictionary parts by name, then replaces them, then rewrites the page's markup, and at last
 * deletes the originals that have a replacement. A dictionary that names another has that one
 * replaced first, by recursion through Replace, Edit and RedirectSource. The map gains no entries
 * after the constructor, so references into it stay valid throughout.
 */
#include "xps/filter/framework/markup/dictionary_rewrite.h"

#include <map>
#include <utility>

#include "base/text.h"
#include "xps/filter/framework/markup/part_uri.h"
#include "xps/filter/framework/pipeline/parts.h"

namespace orbelis::xps {
namespace {

// XPS lets no dictionary part name another. Those that do are followed this far.
constexpr int kMaxNesting = 8;

class PageRewrite {
public:
    PageRewrite(IFixedPage& page, CResourceCache& cache, const ElementEdit& edit, OnDictionaryFailure onFailure)
        : page_(page), cache_(cache), edit_(edit), onFailure_(onFailure) {
        // Fonts, images and other resources fail the query and are passed over.
        for (const PageResource& resource : GetPageResources(page)) {
            const auto part = TryQuery<IPartResourceDictionary>(resource.part.Get());
            if (!part) continue;
            const std::wstring uri = MakeAbsolutePartUri(resource.uri);
            dictionaries_.emplace(KeyOf(uri), Dictionary{uri, part});
        }
    }

    void Run() {
        // The dictionaries go before the page, whose Source attributes need the names of the
        // replacements.
        for (auto& [key, dictionary] : dictionaries_) Replace(dictionary, 0);
        const std::wstring pageName = GetPartName(page_);
        RewritePage(page_, {.element = [&](MarkupElement& element) { Edit(element, pageName, 0); }});
        for (const auto& [key, dictionary] : dictionaries_) {
            // Comes after the page's markup has been rewritten to name the replacements. An empty
            // replacement means that the rewriting failed, and the original stays.
            if (!dictionary.replacement.empty()) ThrowIfFailed(page_.DeleteResource(dictionary.uri.c_str()));
        }
    }

private:
    struct Dictionary {
        std::wstring uri;
        ComPtr<IPartResourceDictionary> part;
        std::wstring replacement;
        bool tried = false;
    };

    // Part names do not tell capitals from small letters.
    static std::wstring KeyOf(std::wstring_view uri) { return ToLower(uri); }

    void Replace(Dictionary& dictionary, int nesting) {
        // Marked before the work begins: dictionaries that name each other end the recursion here,
        // and one that failed is not tried again.
        if (std::exchange(dictionary.tried, true)) return;
        try {
            if (nesting > kMaxNesting) throw CXDException(E_FAIL);
            const auto edit = [&](MarkupElement& element) {
                MakeReferencesAbsolute(element, dictionary.uri);  // the replacement lies in another folder
                Edit(element, dictionary.uri, nesting + 1);
            };
            // The key holds no page name, so pages that share a dictionary also share its
            // replacement.
            dictionary.replacement = cache_.GetOrCreateDictionary(
                page_, KeyOf(dictionary.uri),
                [&](CMarkupWriter& out) { CopyMarkup(*dictionary.part.Get(), out, {.element = edit}); });
        } catch (const CXDException&) {
            // With KeepOriginal the replacement stays empty, and a Source that names this
            // dictionary keeps pointing to the original. The page's own markup is edited outside
            // this try, so its failures are not swallowed here.
            if (onFailure_ == OnDictionaryFailure::Throw) throw;
        }
    }

    // The caller's edit runs last and sees a Source that has already been redirected.
    void Edit(MarkupElement& element, std::wstring_view basePart, int nesting) {
        if (element.Name() == L"ResourceDictionary") RedirectSource(element, basePart, nesting);
        edit_(element, basePart);
    }

    void RedirectSource(MarkupElement& element, std::wstring_view basePart, int nesting) {
        const auto source = element.Find(L"Source");
        // Without a Source the dictionary is written inline, and its entries pass through Edit as
        // elements of their own.
        if (!source) return;
        const auto found = dictionaries_.find(KeyOf(ResolvePartUri(basePart, *source)));
        // The markup names a dictionary that the page does not carry: it could not be drawn as it stands.
        if (found == dictionaries_.end()) throw CXDException(E_FAIL);
        // The dictionary may not have had its turn in Run yet; if it has, this returns at once.
        Replace(found->second, nesting);
        if (!found->second.replacement.empty()) element.Set(L"Source", found->second.replacement);
    }

    IFixedPage& page_;
    CResourceCache& cache_;
    // Held by reference: the caller's function must outlive the object, which lasts for one call
    // of Run.
    const ElementEdit& edit_;
    OnDictionaryFailure onFailure_;
    std::map<std::wstring, Dictionary> dictionaries_;
};

}  // namespace

void RewritePageAndDictionaries(IFixedPage& page, CResourceCache& cache, const ElementEdit& edit,
                                OnDictionaryFailure onFailure) {
    PageRewrite(page, cache, edit, onFailure).Run();
}

}  // namespace orbelis::xps
