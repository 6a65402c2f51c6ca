// Makes tiled patterns finer by shrinking their tiles. The images themselves are never changed.
#pragma once

#include <map>

#include "platform/gdiplus_session.h"
#include "xps/filter/framework/markup/markup_copier.h"
#include "xps/filter/framework/pipeline/xps_filter.h"

namespace orbelis::xps {

class CPatternFilter final : public CXpsFilter {
public:
    CPatternFilter() : CXpsFilter(L"Pattern") {}

private:
    void OnFixedDocumentSequence(IFixedDocumentSequence& sequence) override;
    void OnFixedPage(IFixedPage& page) override;

    void AdjustViewport(IFixedPage& page, MarkupElement& brush, std::wstring_view basePart);
    bool IsPatternImage(IFixedPage& page, const std::wstring& uri);

    bool fine_ = false;
    std::optional<CGdiplusSession> gdiplus_;
    std::map<std::wstring, bool> isPattern_;  // by image, as decoding one is dear
};

}  // namespace orbelis::xps
