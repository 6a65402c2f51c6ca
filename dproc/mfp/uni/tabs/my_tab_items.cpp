/*
 * Holds the fixed table of what My Tab can copy and narrows it to what one sheet offers. The table
 * lists control ids by home tab; the constructor copies from it the items whose first control
 * passes both tests, and the lookups and the capacity then work on that copy alone. The menu goes
 * from a clicked control to its item through FindByControl, the customise dialog checks stored
 * keys through FindByKey, and MyTabOf passes LayoutCapacity on when it loads the layout. The
 * lookups return pointers into the object's own list, so they are good only while it lives
 * unchanged.
 */
#include "dproc/mfp/uni/tabs/my_tab_items.h"

#include <algorithm>

#include "dproc/mfp/uni/constraints/control_availability.h"
#include "dproc/mfp/uni/tabs/basic_page.h"
#include "dproc/mfp/uni/tabs/cover_page.h"
#include "dproc/mfp/uni/tabs/finishing_page.h"
#include "dproc/mfp/uni/tabs/layout_page.h"
#include "dproc/mfp/uni/tabs/other_page.h"
#include "dproc/mfp/uni/tabs/quality_page.h"
#include "dproc/mfp/uni/tabs/watermarks_page.h"
#include "resources/dialog_ids.h"

namespace orbelis::ui {

std::vector<const DialogDescriptor*> HomePageDescriptors() {
    return {&BasicPage(), &LayoutPage(),     &FinishingPage(), &QualityPage(),
            &CoverPage(), &WatermarksPage(), &OtherPage()};
}

// Null for a page that is no home tab, such as My Tab itself; ShowMenu uses this to keep its menu
// off other dialogs.
const DialogDescriptor* HomePageDescriptor(int pageId) {
    for (const DialogDescriptor* home : HomePageDescriptors()) {
        if (home->id == pageId) return home;
    }
    return nullptr;
}

// Each inner list is one item and its first number is the key, so the order inside a list matters.
// A control may stand in two items: 2280 belongs to 1292 and to 1832 on the quality tab, and a
// lookup by control then gives the earlier one that the sheet has. The table is static, so the
// span stays good after the return.
std::span<const MyTabGroup> AllMyTabItems() {
    static const std::vector<MyTabGroup> groups{
        {IDD_BASIC,
         {{{1063, 1211, 1020, 1023}},
          {{1001, 1000}},
          {{1036, 1141, 1040}},
          {{1178, 1115, 1227, 1228, 1033, 1206, 1067}},
          {{1008, 1006, 1110}},
          {{1005, 1003, 1108}},
          {{1898}},
          {{1136, 1138, 1140, 1285}},
          {{2170, 2504}},
          {{1064, 1011, 1012, 1126, 2260}},
          {{1014, 1111, 1203}},
          {{1018, 2242, 1145}},
          {{1193, 1195}},
          {{1287}}}},
        {IDD_LAYOUT,
         {{{1779, 1112, 1025, 1124, 1125}},
          {{1296, 2210, 1031}},
          {{1289}},
          {{1290, 2279}},
          {{1294, 2211, 1035, 1147}},
          {{1204}},
          {{1065, 1286, 1113}},
          {{1230, 2209}},
          {{1128}},
          {{1049, 1046, 2223}},
          {{1288, 1052, 2224}},
          {{1291, 2212, 1212}},
          {{2306, 2307}}}},
        {IDD_FINISHING,
         {{{1026, 2197, 1047}},
          {{1780, 2200}},
          {{1029, 2198, 1050}},
          {{1037, 2199, 1053}},
          {{1781, 2201}},
          {{1044, 2202}},
          {{1182, 2203, 1021, 1184, 1185, 1186}},
          {{3355, 3356, 3357, 3358}},
          {{1177, 2204, 1179}},
          {{1142, 2205, 1144}},
          {{2117, 2206, 2118}},
          {{1183, 2207}},
          {{1055, 2208}},
          {{2304, 2303, 2305}}}},
        {IDD_COVER,
         {{{1148, 1305, 1217, 1308, 1311, 1151}},
          {{1150, 1314, 1152, 1315, 1316, 1153}},
          {{1216, 1325, 2277}},
          {{1157, 1328, 2278}},
          {{1159, 1222, 1215, 2214}},
          {{1214, 1154, 1320, 1321, 1322, 1155}},
          {{3325, 3326, 3327}}}},
        {IDD_WATERMARKS,
         {{{1208, 2216, 2523, 1280, 2215, 1255}},
          {{3103, 3105, 3104, 1326, 3106, 3107}},
          {{1276, 2533}},
          {{1205, 1219, 1326, 3106, 1279}},
          {{1164, 3175, 1166, 2191}},
          {{2113, 2192, 2114, 2193, 2115}},
          {{1202, 2116, 1162, 2194}},
          {{2338, 2339, 2340}}}},
        {IDD_QUALITY,
         {{{1292, 1060, 1061, 2280}},
          {{1832, 2280, 1833}},
          {{1834, 1835, 2220}},
          {{2355, 2356, 2354}},
          {{1295}},
          {{1019, 1117, 1028, 1007, 1119}},
          {{1165, 1297, 1013}},
          {{3156, 3159}},
          {{3157, 3160, 3158}},
          {{1304, 1307}},
          {{1299, 2544, 1300}},
          {{1298, 2213}},
          {{1009, 1167}},
          {{2256, 2257}},
          {{2258, 2259}},
          {{1301}}}},
        {IDD_OTHER,
         {{{2263, 2264}},
          {{2261, 2262}},
          {{1218, 1880, 2501}},
          {{2527, 2528}},
          {{2592, 2591}},
          {{3550, 3551}},
          {{2597, 2596, 2598}},
          {{3350, 3349, 3351, 3352, 3353, 3354}},
          {{3433, 3434}},
          {{1865}}}},
    };
    return groups;
}

MyTabItems::MyTabItems(const PageContext* context, const std::function<bool(int pageId, int controlId)>& isOnHomeTab) {
    for (const MyTabGroup& group : AllMyTabItems()) {
        MyTabGroup available{group.pageId, {}};
        // Only the key is tested; the other controls of an item come along untested. The model is
        // asked first, so the home tab is looked at only for keys that the model has.
        std::ranges::copy_if(group.items, std::back_inserter(available.items), [&](const MyTabItem& item) {
            return IsControlAvailable(context, item.Key()) && isOnHomeTab(group.pageId, item.Key());
        });
        // An empty group would show as an empty tab in the customise dialog, which makes one tab
        // for each group and uses the tab's index to find the group.
        if (!available.items.empty()) groups_.push_back(std::move(available));
    }
}

// Any control of an item finds it: 1211 gives the item whose key is 1063.
std::optional<MyTabItems::Found> MyTabItems::FindByControl(int controlId) const {
    for (const MyTabGroup& group : groups_) {
        for (const MyTabItem& item : group.items) {
            if (std::ranges::count(item.controls, controlId)) return Found{&group, &item};
        }
    }
    return std::nullopt;
}

// Compares the first control alone: 1063 is found, while 1211 from the same item is not.
std::optional<MyTabItems::Found> MyTabItems::FindByKey(int32_t key) const {
    for (const MyTabGroup& group : groups_) {
        for (const MyTabItem& item : group.items) {
            if (item.Key() == key) return Found{&group, &item};
        }
    }
    return std::nullopt;
}

// For one group with the single item 1289 the list is the page id, 1289, -1, -2 and 0, which is
// five values. The result is 7: 1 for the closing 0, 2 for the group, 2 for the item and the 2
// added at the end.
std::size_t MyTabItems::LayoutCapacity() const {
    // A group is its page id, its items each ended by -1, and -2; the list ends with 0.
    std::size_t values = 1;
    for (const MyTabGroup& group : groups_) {
        values += 2;
        for (const MyTabItem& item : group.items) values += item.controls.size() + 1;
    }
    return values + 2;
}

}  // namespace orbelis::ui
