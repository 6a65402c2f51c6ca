// Edits everything that a page draws with: its own markup and the resource dictionaries that it has as separate parts.
//
// Pages share those parts, so each is rewritten into a replacement once in a job; the page's markup then names the
// replacement, and the original is taken off the page. The edit must therefore not depend on the page. Markup that
// names a dictionary part which the page does not carry throws E_FAIL.
#pragma once

#include <functional>
#include <string_view>

#include "xps/filter/framework/markup/markup_copier.h"
#include "xps/filter/framework/pipeline/resource_cache.h"

namespace orbelis::xps {

/// `basePart` is the name against which the element's references are to be resolved.
using ElementEdit = std::function<void(MarkupElement& element, std::wstring_view basePart)>;

enum class OnDictionaryFailure { Throw, KeepOriginal };

void RewritePageAndDictionaries(IFixedPage& page, CResourceCache& cache, const ElementEdit& edit,
                                OnDictionaryFailure onFailure = OnDictionaryFailure::Throw);

}  // namespace orbelis::xps
