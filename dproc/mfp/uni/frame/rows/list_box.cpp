#include "dproc/mfp/uni/frame/rows/list_box.h"

#include <windowsx.h>

#include "dproc/mfp/uni/frame/controls.h"
#include "dproc/mfp/uni/frame/item_painting.h"

namespace orbelis::ui {

ListBox::ListBox(int listId, std::string_view featureName, Setting selection, LineSource lines)
    : RowOf(listId, ControlType::ListBox, featureName), lines_(std::move(lines)) {
    settings.push_back(selection);
    commit = Commit::Unchecked;
}

ListBox&& ListBox::PaintedLines(int height, LinePainter painter) && {
    lineHeight_ = height;
    painter_ = std::move(painter);
    return std::move(*this);
}

void ListBox::Open(Dialog& dialog) const {
    const HWND list = dialog.Control(id);
    if (!tabStops_.empty()) {
        ListBox_SetTabStops(list, static_cast<int>(tabStops_.size()), const_cast<int*>(tabStops_.data()));
    }
}

std::string ListBox::Appearance(Dialog& dialog) const {
    std::string bytes = Row::Appearance(dialog);
    for (const ListLine& line : lines_(dialog)) {
        AppendBytes(bytes, line.key);
        bytes.append(reinterpret_cast<const char*>(line.text.data()), line.text.size() * sizeof(wchar_t));
        bytes.push_back('\0');
    }
    return bytes;
}

void ListBox::Show(Dialog& dialog) const {
    const HWND list = dialog.Control(id);
    const std::vector<ListLine> lines = lines_(dialog);
    bool same = ListBox_GetCount(list) == static_cast<int>(lines.size());
    for (int index = 0; same && index < static_cast<int>(lines.size()); ++index) {
        same = ListEntryText(list, index) == lines[index].text && ListBox_GetItemData(list, index) == lines[index].key;
    }
    if (!same) {
        const int top = ListBox_GetTopIndex(list);
        SetWindowRedraw(list, FALSE);
        ListBox_ResetContent(list);
        for (const ListLine& line : lines) {
            const int index = ListBox_AddString(list, line.text.c_str());
            ListBox_SetItemData(list, index, line.key);
        }
        ListBox_SetTopIndex(list, top);
        SetWindowRedraw(list, TRUE);
        InvalidateRect(list, nullptr, TRUE);
    }
    int selected = kNoLine;
    for (int index = 0; index < static_cast<int>(lines.size()); ++index) {
        if (lines[index].key == Value(dialog)) selected = index;
    }
    ListBox_SetCurSel(list, selected);
}

bool ListBox::Read(Dialog& dialog, Reading) const {
    const HWND list = dialog.Control(id);
    const int selected = ListBox_GetCurSel(list);
    if (selected < 0 && keepsUnlisted_) return true;
    SetValue(dialog, selected < 0 ? kNoLine : static_cast<int>(ListBox_GetItemData(list, selected)));
    return true;
}

bool ListBox::OnCommand(Dialog& dialog, int controlId, int notification) const {
    if (controlId != id || notification != LBN_SELCHANGE) return false;
    Edited(dialog, id);
    return true;
}

bool ListBox::OnDraw(Dialog& dialog, const DRAWITEMSTRUCT& item) const {
    if (!painter_) return false;
    const int index = static_cast<int>(item.itemID);
    const ListLine line{index < 0 ? std::wstring() : ListEntryText(item.hwndItem, index),
                        index < 0 ? kNoLine : static_cast<int>(item.itemData)};
    DrawListItem(item, [&] {
        if (index >= 0) painter_(dialog, item, line);
    });
    return true;
}

bool ListBox::OnMeasure(MEASUREITEMSTRUCT& item) const {
    if (!painter_) return false;
    item.itemHeight = lineHeight_;
    return true;
}

}  // namespace orbelis::ui
