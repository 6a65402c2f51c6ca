// ListBox: a list box that shows the entries of a working list, one line each; the selected line is a setting.
//
// Each line carries the number that names its entry, such as its place in the working record (the line's item data);
// never a pointer, since the entries may move. The setting holds the number of the selected line, or -1. The lines
// are asked for at every Update and the list is filled again only when they have changed, keeping its scroll position.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/row.h"

namespace orbelis::ui {

struct ListLine {
    std::wstring text;  // a tab steps to the next tab stop
    int key = 0;
};

using LineSource = std::function<std::vector<ListLine>(Dialog&)>;

inline constexpr int kNoLine = -1;

class ListBox : public RowOf<ListBox> {
public:
    // A new selection is checked against the constraints, and a refused one selects the old line again.
    ListBox(int listId, std::string_view featureName, Setting selection, LineSource lines);

    // In dialog units (LBS_USETABSTOPS).
    ListBox&& TabStops(std::vector<int> dialogUnits) && { return Set(tabStops_, std::move(dialogUnits)); }

    // A setting that no line has is kept while no line is selected, in place of becoming kNoLine.
    ListBox&& KeepsUnlisted() && { return Set(keepsUnlisted_, true); }

    // A list of a few lines loses, as it opens, the part of a line that its template leaves below the whole ones.
    ListBox&& WholeLines() && { return Set(wholeLines_, true); }
    bool ShowsWholeLines() const { return wholeLines_; }

    // Owner-drawn lines (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS) of this height; the painter draws the foreground.
    using LinePainter = std::function<void(Dialog&, const DRAWITEMSTRUCT&, const ListLine&)>;
    ListBox&& PaintedLines(int height, LinePainter painter) &&;
    // With a height that follows the one that the system proposes for a line.
    using LineHeight = std::function<UINT(UINT proposed)>;
    ListBox&& PaintedLines(LineHeight height, LinePainter painter) &&;

    // Two columns: the text before the tab, and behind the widest of those the text after it, the value. A value too
    // wide for its column shows whole in a tip at its place while the mouse is over it, for the lines that `tipFor`
    // names by their key (all of them without it). The lines that `greyedIf` names are drawn grey. Only the lines that
    // `widensIf` names (all of them without it) set where the values start.
    ListBox&& TwoColumns(std::function<bool(Dialog&, int key)> tipFor = {},
                         std::function<bool(Dialog&, int key)> greyedIf = {},
                         std::function<bool(Dialog&, int key)> widensIf = {}) &&;

    // The layout report measures every line under this name; a list without one is not measured.
    ListBox&& DiagnosedAs(std::wstring_view name) && { return Set(diagnosisName_, std::wstring(name)); }
    std::optional<ListDiagnosis> DiagnoseAsList() const override;

    void Open(Dialog& dialog) const override;
    void Show(Dialog& dialog) const override;
    std::string Appearance(Dialog& dialog) const override;
    bool Read(Dialog& dialog, Reading) const override;
    bool OnCommand(Dialog& dialog, int controlId, int notification) const override;
    bool OnDraw(Dialog& dialog, const DRAWITEMSTRUCT& item) const override;
    bool OnMeasure(MEASUREITEMSTRUCT& item) const override;
    // Painted lines are painted again at every update, as what they show of an entry, such as its mark, may change.
    bool IsOwnerDrawn() const override { return painter_ != nullptr; }

    // The mouse is at `point` of the list: shows or hides the value's tip.
    void TrackValue(Dialog& dialog, POINT point) const;

private:
    LineSource lines_;
    std::vector<int> tabStops_;
    LinePainter painter_;
    LineHeight lineHeight_;
    bool twoColumns_ = false;
    std::function<bool(Dialog&, int key)> tipFor_;
    std::function<bool(Dialog&, int key)> widensIf_;
    bool keepsUnlisted_ = false;
    bool wholeLines_ = false;
    std::wstring diagnosisName_;
};

// Where the values of a two-column list start, in pixels from its left edge.
int ValueColumnOf(HWND dialog, int listId);

}  // namespace orbelis::ui
