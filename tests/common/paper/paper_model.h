// A model of four papers, of which A3 folds to A4 and A5 is fed by its long edge.
#pragma once

#include "common/paper/paper_codes.h"

namespace orbelis::test {

inline ModelCapabilities PaperModel() {
    ModelCapabilities model;
    const auto add = [&](const char* keyword, const wchar_t* text, int code, int width, int length) -> PaperSizeEntry& {
        PaperSizeEntry& paper = model.pPaperSizeList.emplace_back();
        static_cast<OptionRecord&>(paper) = {keyword, code, text};
        paper.nWidth = width;
        paper.nLength = length;
        return paper;
    };
    add("A3", L"A3", kPaperA3, 2970, 4200).half = {true, "a4", kPaperA4, 2100, 2970, "psk:ISOA4"};
    add("A4", L"A4", kPaperA4, 2100, 2970);
    add("A5", L"A5", kPaperA5, 1480, 2100).nFeedDirection = 1;
    add("UserPaper", L"Custom", kPaperUser, 900, 1400);
    model.nUserPaperMinWidth = model.nUserPaper_WidthMin = 900;
    model.nUserPaperMinLength = model.nUserPaper_LengthMin = 1400;
    model.nUserPaper_WidthMax = 2500;
    model.nUserPaper_LengthMax = 4000;
    model.nUserPaperMaxWidth = 3200;
    model.nUserPaperMaxLength = 12000;
    return model;
}

}  // namespace orbelis::test
