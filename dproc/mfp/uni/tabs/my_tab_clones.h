// Where the copies of other tabs' controls stand on My Tab.
//
// The home tabs' own templates (classic DLGTEMPLATE, which every page is) give each control's class, styles and
// size; My Tab lays the chosen items one below the other in its two columns, each control where it stands beside its
// item's key control at home. All lengths are dialog units of the child window.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "dproc/mfp/uni/settings/my_tab_layout.h"
#include "dproc/mfp/uni/tabs/my_tab_items.h"

namespace orbelis::ui {

struct TemplateControl {
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT place{};  // left, top, right, bottom
    int id = 0;
    WORD classAtom = 0;      // 0x80 Button to 0x85 ComboBox, else 0 and
    std::wstring className;  // the class by name
};

/// The controls of a classic template; nothing for an extended one or one that is cut short.
std::optional<std::vector<TemplateControl>> ReadTemplateControls(ByteView resource);

/// A home tab's template as the dialog resource library has it, read once; null when it cannot be read.
const std::vector<TemplateControl>* HomeTemplate(int pageId);

struct MyTabPlan {
    std::vector<TemplateControl> clones;  // in the order of the layout
    int noticeTop = 0;
    int contentHeight = 0;  // of the columns, and 4
};

struct MyTabPlanInput {
    const MyTabLayout& layout;
    const MyTabItems& items;
    std::function<const std::vector<TemplateControl>*(int pageId)> homeTemplate;  // null when it cannot be loaded
    std::function<bool(int controlId)> isAvailable;
    std::function<bool(int controlId)> isTallCombo;  // its closed box is as tall as its pictures; null: none is
    bool showsNotice = false;
    bool colourTypeThree = false;  // the colour choice then closes the space below it
};

MyTabPlan PlanMyTab(const MyTabPlanInput& input);

/// The child's width, which holds both columns.
inline constexpr int kMyTabWidth = 255;
/// Where the line between the columns stands; the left column ends 7 units before it and the right one starts 8
/// after it, so that no copy runs into the line.
inline constexpr int kMyTabColumnGap = 133;

}  // namespace orbelis::ui
