// Prints coloured text, or text and graphics, in black. White stays white, and images are never changed.
#pragma once

#include "xps/filter/framework/pipeline/xps_filter.h"

namespace orbelis::xps {

enum class PrintWithBlackTarget { Text, TextAndGraphics, All };

class CBlackFilter final : public CXpsFilter {
public:
    CBlackFilter() : CXpsFilter(L"Black") {}

private:
    void OnFixedDocumentSequence(IFixedDocumentSequence& sequence) override;
    void OnFixedPage(IFixedPage& page) override;

    std::optional<PrintWithBlackTarget> target_;  // nothing while the function is off
};

}  // namespace orbelis::xps
