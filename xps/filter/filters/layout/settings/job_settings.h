// What only the job's ticket can say: covers, chapters, and which functions are left to the device.
#pragma once

#include <optional>
#include <vector>

#include "xps/filter/filters/layout/settings/page_list.h"
#include "xps/filter/framework/ticket/filter_ticket.h"

namespace orbelis::xps {

enum class CoverMode { Blank, PrintSimplex, PrintDuplex };

struct CoverSettings {
    CoverMode mode = CoverMode::Blank;
    InputBinChoice tray;
    bool operator==(const CoverSettings&) const = default;
};

/// The covers that this filter makes; one that the device makes is not listed.
struct Covers {
    std::optional<CoverSettings> front;
    std::optional<CoverSettings> back;
    bool operator==(const Covers&) const = default;
};

inline bool HasMode(const std::optional<CoverSettings>& cover, CoverMode mode) {
    return cover && cover->mode == mode;
}

/// How many of the job's pages go on the cover.
size_t PrintedPages(const std::optional<CoverSettings>& cover);

/// A one-sided job has no two-sided cover, and the two covers of a booklet are one sheet, whether the booklet is made
/// here or by the device from the halves that it is sent. `duplex` is what the job's ticket asks for.
Covers ReconcileCovers(Covers covers, DuplexType duplex);

/// What the chapter text and the per-page list ask of the output pages, which count from 1.
class PageRules {
public:
    void AddChapters(PageList pages) { chapters_.push_back(std::move(pages)); }
    /// Holds over what was forced before.
    void ForceDuplexType(PageList pages, DuplexType type) { forced_.push_back({std::move(pages), type}); }

    bool StartsChapter(int64_t page) const;
    std::optional<DuplexType> ForcedDuplexType(int64_t page) const;

private:
    struct Forced {
        PageList pages;
        DuplexType type;
    };

    std::vector<PageList> chapters_;
    std::vector<Forced> forced_;
};

enum class CombinationType { TwoInOne, Repeat2, Repeat2RL, Repeat2RR, Repeat2RU, Repeat2RD, Repeat4 };

struct JobSettings {
    Resolution resolution = Resolution::Dpi600;
    Covers covers;  // as the ticket has them: see ReconcileCovers
    PageRules pageRules;
    std::optional<CombinationType> combination;
    bool adhesiveBind = false;
    bool fullBleed = false;
    DuplexType askedDuplex = DuplexType::Simplex;  // an N-up booklet counts as a booklet
    bool bookletByDevice = false;                  // a booklet is asked for, and the device makes it
    bool imageShiftByDriver = true;
    bool threeSideBinding = false;
};

JobSettings ReadJobSettings(const CFilterTicket& job);

}  // namespace orbelis::xps
