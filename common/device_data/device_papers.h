// The papers of a model: their options, and their sizes and margins in dots.
#pragma once

#include <array>
#include <map>

#include "common/device_data/option_item.h"

namespace orbelis {

inline constexpr int kStandardDpi = 600;
inline constexpr int kHighDpi = 1200;
inline constexpr std::string_view kUserPaperKeyword = "UserPaper";
inline constexpr qpd::Margins kDefaultMarginDots{100, 100, 100, 100};

/// Half and Quarter are the sheets that the input papers give when folded once and twice.
enum class PaperList { Input, Output, Half, Quarter };

struct PaperMetrics {
    int width = 0;  ///< 0.01 mm
    int height = 0;
    int widthDot = 0;
    int heightDot = 0;
    qpd::Margins marginDots{};
    int printableWidthDot = 0;
    int printableHeightDot = 0;

    /// Sets the margins, and the printable size that they leave.
    PaperMetrics WithMargins(const qpd::Margins& margins) const;
};

/// Without margins; the dots are rounded.
PaperMetrics MeasurePaper(int width, int height, int dpi);

class DevicePapers {
public:
    DevicePapers() = default;
    explicit DevicePapers(const DataFileReader& file);

    const OptionItems& Options(PaperList list) const { return At(list).options; }

    /// Null for a paper without a size, and for a resolution that the model has no metrics for.
    const PaperMetrics* FindMetrics(PaperList list, std::string_view keyword, int dpi) const;

    /// The code of the half or the quarter of an input paper.
    std::optional<int> GetFoldedPaperCode(PaperList list, int code) const;

    /// The paper's second print-schema name, when it has one of its own.
    std::optional<std::string> GetFullBleedName(PaperList list, int code) const;

private:
    using MetricsByKeyword = std::map<std::string, PaperMetrics, std::less<>>;

    struct List {
        OptionItems options;
        MetricsByKeyword standard;
        MetricsByKeyword high;
        std::map<int, int> codeByInputCode;
    };

    const List& At(PaperList list) const { return lists_[static_cast<size_t>(list)]; }
    List& At(PaperList list) { return lists_[static_cast<size_t>(list)]; }

    void AddInputPaper(CTicketOptionItem item, const qpd::PaperHead& paper);
    void AddOutputPaper(CTicketOptionItem item, const qpd::PaperHead& paper);
    template <class Fold>
    void AddFoldedPaper(PaperList list, const qpd::PaperHead& paper, const Fold& fold);

    std::array<List, 4> lists_;
    bool supports1200_ = false;
};

}  // namespace orbelis
