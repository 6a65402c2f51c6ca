// The bounds of the numbers that a user can type or slide.
//
// A member named like a range section of the data file is replaced by that section.
#pragma once

namespace orbelis {

struct ValueRange {
    int min = 0;
    int max = 0;

    bool operator==(const ValueRange&) const = default;
};

struct ModelRanges {
    ValueRange BindShift_Front{0, 50};
    ValueRange BindShift_Back{0, 50};

    /// Image shifts are in 0.1 mm here and in whole millimetres in the data file.
    ValueRange ImgShiftPrn_FrontH{-1000, 1000};
    ValueRange ImgShiftPrn_FrontV{-1000, 1000};
    ValueRange ImgShiftPrn_BackH{-1000, 1000};
    ValueRange ImgShiftPrn_BackV{-1000, 1000};
    ValueRange ImgShiftMFP_FrontH{0, 2500};
    ValueRange ImgShiftMFP_FrontV{0, 2500};
    ValueRange ImgShiftMFP_FrontI{0, 2500};
    ValueRange ImgShiftMFP_FrontO{0, 2500};
    ValueRange ImgShiftMFP_BackH{0, 2500};
    ValueRange ImgShiftMFP_BackV{0, 2500};
    ValueRange ImgShiftMFP_BackI{0, 2500};
    ValueRange ImgShiftMFP_BackO{0, 500};

    ValueRange DivideFinish{1, 9999};
    ValueRange TABImageShift{100, 150};
    ValueRange PBSpinWidth{10, 300};
    ValueRange PIFInsertPage{1, 20};
    ValueRange PIBInsertPage{1, 20};

    ValueRange perPageValue{1, 20};
    ValueRange devOverlayA{20, 100};
    ValueRange devOverlayB{20, 100};
    ValueRange brightness{-9, 9};
    ValueRange contrast{-9, 9};
    ValueRange saturation{-9, 9};
};

}  // namespace orbelis
