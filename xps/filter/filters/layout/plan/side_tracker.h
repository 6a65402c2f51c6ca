// Follows which side of its sheet each output page is printed on.
#pragma once

#include "xps/filter/filters/layout/settings/layout_settings.h"

namespace orbelis::xps {

class SideTracker {
public:
    /// With the combination "2In1" the device puts two output pages on each side.
    explicit SideTracker(const JobSettings& job)
        : pagesPerSide_(job.combination == CombinationType::TwoInOne ? 2 : 1) {}

    Side Current() const { return side_; }

    /// For the next page of a two-sided run.
    void Advance() {
        if (++pagesBefore_ < pagesPerSide_) return;
        pagesBefore_ = 0;
        side_ = side_ == Side::Front ? Side::Back : Side::Front;
    }

    void StartSheet() {
        side_ = Side::Front;
        pagesBefore_ = 0;
    }

    void TurnToBack() { side_ = Side::Back; }

private:
    int pagesPerSide_;
    int pagesBefore_ = 0;  // on this side
    Side side_ = Side::Front;
};

}  // namespace orbelis::xps
