// The topic that F1 and "What's This?" open for each control of the overlay, stamp, copy-protect, carbon copy, tab,
// print position, perfect binding, tab image shift, version, consumables, media type, booklet style and mono image
// adjustment popups and of the colour matching and balance pages: the help file's pages are written for these numbers,
// so a label shares its control's page only where the file says so.
#include <optional>
#include <span>

#include "dproc/mfp/uni/popups/booklet_style.h"
#include "dproc/mfp/uni/popups/carbon_copy.h"
#include "dproc/mfp/uni/popups/color_adjust_pages.h"
#include "dproc/mfp/uni/popups/consumables.h"
#include "dproc/mfp/uni/popups/copy_protect_colours.h"
#include "dproc/mfp/uni/popups/copy_protect_pattern.h"
#include "dproc/mfp/uni/popups/copy_security.h"
#include "dproc/mfp/uni/popups/date_time_format.h"
#include "dproc/mfp/uni/popups/date_time_page.h"
#include "dproc/mfp/uni/popups/device_overlay_order.h"
#include "dproc/mfp/uni/popups/device_overlays_popup.h"
#include "dproc/mfp/uni/popups/header_footer.h"
#include "dproc/mfp/uni/popups/manage_overlay_forms.h"
#include "dproc/mfp/uni/popups/media_type.h"
#include "dproc/mfp/uni/popups/mono_image_adjust.h"
#include "dproc/mfp/uni/popups/numbering.h"
#include "dproc/mfp/uni/popups/overlay_delete.h"
#include "dproc/mfp/uni/popups/overlay_form_entries.h"
#include "dproc/mfp/uni/popups/overlay_form_list.h"
#include "dproc/mfp/uni/popups/overlay_shared_folder.h"
#include "dproc/mfp/uni/popups/perfect_binding.h"
#include "dproc/mfp/uni/popups/print_position.h"
#include "dproc/mfp/uni/popups/start_number.h"
#include "dproc/mfp/uni/popups/tab_image_shift.h"
#include "dproc/mfp/uni/popups/tab_paper.h"
#include "dproc/mfp/uni/popups/version_info.h"
#include "dproc/mfp/uni/popups/wake_on_lan.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"

namespace orbelis::test {
namespace {

using ui::DialogDescriptor;

// One expected help page and the controls that open it. The tables fill it by position, so
// swapping the two fields would break each row: {{3109, 3110}, 13310} reads as controls 3109 and
// 3110, both on topic 13310.
struct Topic {
    // A braced list of one number is a vector with that single element, not a size: {2122} expects
    // something of control 2122 alone. A control belongs in one row per dialog, since two rows
    // with different topics could not both hold.
    std::vector<int> controls;
    // Either a page number of the help file or kNone. It stays a plain int because a listed
    // control must have an entry in the dialog's table, even when that entry says that there is no
    // help.
    int topic;
};

// The expectations are kept per dialog because the same control number means different pages in
// different dialogs. Controls 1702 and 1579 open 5410 in the header/footer popup of type 1 but
// 5520 in that of type 2, and 1032 opens 9510 in many dialogs but 4130 in the overlay form lists.
// A single map from control to topic could not hold this.
struct DialogHelp {
    // Serves the failure message only; the lookup does not use it. It points at a string literal,
    // so nothing has to own or free it.
    const char* name;
    // A plain function pointer without arguments, called only when the test reaches the row.
    // Functions that need an argument, such as the colour naming or the start number's target, are
    // wrapped in lambdas. Those must capture nothing, or they would not convert to this pointer,
    // and must spell out the reference as their return type, since a lambda that deduces its type
    // would return a copy and no longer match.
    const DialogDescriptor& (*dialog)();
    // The order of the rows does not matter to the test, as each control is looked up by itself. A
    // control of the dialog that is left out here goes unchecked, so a new control needs a row to
    // be covered.
    std::vector<Topic> topics;
};

// As WinHelp reads the table: the first pair of the control counts.
std::optional<int> TopicOf(const ui::HelpTable& table, int controlId) {
    // The scan runs in the table's own order, which decides between duplicates. With the pairs
    // (1032, 9510) and (1032, 4130), control 1032 gets 9510 and the second pair is never reached;
    // a map built from the table could hide such a duplicate or prefer the wrong one.
    for (const ui::HelpPair& pair : table) {
        // A pair whose topic is kNoHelp is returned like any other, so a control that is entered
        // as having no help stays distinct from one that is not entered at all.
        if (pair.controlId == controlId) return pair.topic;
    }
    // An empty optional equals no int, not even kNone. A control that is missing from the table
    // therefore fails the test whatever topic is expected of it, and an empty table fails for each
    // listed control.
    return std::nullopt;
}

// Expected of controls that the table must name as having no help. It is a demand and not a gap:
// the carbon copy popup lists all its controls here with kNone, and the test fails if one of them
// loses its pair or gains a page.
constexpr int kNone = ui::kNoHelp;

// Hands out the expectations by reference, so that the nested vectors are not copied. The rows
// hold literal numbers instead of the names from the resource headers, so a renumbered control or
// topic shows up as a failure here instead of changing both sides of the comparison at once.
const std::vector<DialogHelp>& Dialogs() {
    // Built on the first call and kept until the program ends, which spares other test runs the
    // allocations and keeps the returned reference valid. In each entry the braces nest as dialog,
    // list of topics, topic, list of controls. The device overlay order popup is the shortest
    // case: one topic, 13490, shared by controls 3142 and 3143.
    static const std::vector<DialogHelp> dialogs{
        {"device overlays",
         ui::DeviceOverlaysPopup,
         {{{3109, 3110}, 13310},
          {{3111}, 13320},
          {{3114, 3112}, 13330},
          {{3115, 3116}, 13340},
          {{3117}, 13350},
          {{3118, 3119}, 13360},
          {{3120, 3121, 3122, 3123}, 13370},
          {{3124, 3125}, 13380},
          {{3126, 3113}, 13400},
          {{3127, 3128}, 13410},
          {{3129}, 13420},
          {{3130, 3131}, 13430},
          {{3132, 3133, 3134, 3135}, 13440},
          {{3136, 3137}, 13450},
          {{3138}, 13460},
          {{3139, 3140}, 13470},
          {{1032}, 9510}}},
        {"device overlay order", ui::DeviceOverlayOrderPopup, {{{3142, 3143}, 13490}}},
        {"overlay form list",
         ui::OverlayFormListPopup,
         {{{2122}, 4052},
          {{1326}, 4053},
          {{2123}, 4022},
          {{1278}, 4070},
          {{1277}, 4060},
          {{1271, 1272}, 4030},
          {{1274, 1275}, 4040},
          {{1032}, 4130},
          {{3168}, 4150},
          {{3169}, 4054},
          {{3170}, 4101},
          {{1069}, kNone}}},
        {"overlay form list, first type",
         ui::OverlayFormListT1Popup,
         {{{2122}, 4052},
          {{1326}, 4053},
          {{1435, 1436}, 4100},
          {{1437}, 4110},
          {{1438}, 4120},
          {{1278}, 4070},
          {{1277}, 4060},
          {{1271, 1272}, 4030},
          {{1274, 1275}, 4040},
          {{1032}, 4130},
          {{1069}, kNone}}},
        {"printer's overlay form list",
         ui::OverlayFormEntriesPopup,
         {{{2122}, 4052},
          {{1326}, 4053},
          {{1278}, 4070},
          {{1271, 1272}, 4030},
          {{1143}, 4142},
          {{1210}, 4144},
          {{1032}, 4130},
          {{1069}, kNone}}},
        {"form entry manager",
         ui::ManageOverlayFormsPopup,
         {{{1562, 1563}, 4300},
          {{1564}, 4310},
          {{1565}, 4320},
          {{1566}, 4330},
          {{1567, 1568}, 4340},
          {{1569}, 4350},
          {{1570}, 4260},
          {{1571, 1572}, 4380},
          {{1573, 1574}, 4360},
          {{1617, 1643, 1619}, 4370},
          {{1015, 1016, 1069}, kNone}}},
        {"form delete",
         ui::OverlayDeletePopup,
         {{{3560}, 4210}, {{3561}, 4211}, {{3564}, 4213}, {{3563}, 4212}, {{3565}, 4214}, {{1069}, kNone}}},
        {"shared folder",
         ui::OverlaySharedFolderPopup,
         {{{3290, 3291}, 8093}, {{3292}, 8094}, {{1015, 1016, 1069}, kNone}}},
        {"wake on LAN", ui::WakeOnLanSettingPopup, {{{3502}, 8311}, {{3503, 3504}, 8312}, {{1032}, 9510}}},
        {"header/footer type 1",
         ui::HeaderFooterPopupType1,
         {{{1702, 1579}, 5410},
          {{1710, 1708}, 5420},
          {{1712, 1714, 1715, 1716}, 5430},
          {{1705, 1706}, 5440},
          {{1717, 1039}, 5450},
          {{1703, 1583}, 5460},
          {{1041, 1045}, 5470},
          {{1704, 1585}, 5480},
          {{1048, 1051}, 5490},
          {{1604, 1370, 1376, 1390}, 5500},
          {{1606, 1372, 1378, 1392}, 5510},
          {{1015, 1016, 1069}, kNone}}},
        {"header/footer type 2",
         ui::HeaderFooterPopupType2,
         {{{1702, 1579}, 5520},
          {{1710, 1708}, 5530},
          {{1712, 1714, 1715, 1716}, 5540},
          {{1705, 1706}, 5440},
          {{1717, 1039}, 5450},
          {{1015, 1016, 1069}, kNone}}},
        {"numbering",
         ui::NumberingPopup,
         {{{1705, 1706}, 5440},
          {{1710, 1708}, 5420},
          {{1717, 1039}, 5450},
          {{1712, 1714, 1715, 1716}, 5430},
          {{1032}, 9510},
          {{1015, 1016, 1069}, kNone}}},
        {"tab paper",
         ui::TabPaperSettingsPopup,
         {{{1631}, 3800},
          {{1633}, 3810},
          {{1635}, 3820},
          {{1637, 1000}, 3830},
          {{1638, 1002}, 3840},
          {{1639}, 3850},
          {{1642, 1645, 1646, 1647}, 3860},
          {{1648, 1650, 1651, 1652}, 3870},
          {{1653, 1654, 1659, 1655}, 3880},
          {{1657, 1656, 1658, 1660}, 3890},
          {{1032}, 9510},
          {{1015, 1069}, kNone}}},
        {"tab text",
         ui::TabTextDetailsPopup,
         {{{1661, 1069}, kNone},
          {{1662}, 3610},
          {{1663, 1664}, 3620},
          {{1666, 1665}, 3630},
          {{1641, 1004}, 3640},
          {{1667}, 3650},
          {{1668, 1669}, 3660},
          {{1670, 1671, 3427, 3428}, 3670},
          {{1644, 1672, 1673}, 3680},
          {{1032}, 9510}}},
        {"copy security", ui::CopySecurityPopup, {{{3172, 3175}, 4702}, {{3173, 3174, 3171, 3179}, 4705}}},
        {"copy security print items",
         ui::CopySecurityItemsPage,
         {{{3180, 3181}, 4731},
          {{3182}, 4741},
          {{3183, 3184}, 4751},
          {{3185}, 4761},
          {{3186}, 4771},
          {{3188}, 4781},
          {{3189, 3190}, 4791},
          {{3191}, 4801},
          {{3192}, 4811},
          {{3193}, 4851},
          {{1032}, 9510}}},
        {"copy security details",
         ui::CopySecurityDetailPage,
         {{{3196, 3197}, 4831},
          {{3261, 3194, 3195}, 4841},
          {{3199, 3200}, 4931},
          {{3201}, 4943},
          {{3203, 3204}, 4911},
          {{3206, 3207}, 4921},
          {{3209, 3210}, 4901},
          {{1032}, 9510}}},
        {"pattern colour",
         []() -> const DialogDescriptor& { return ui::CopyProtectColorPopup(ui::ColourNaming::Colour); },
         {{{2091, 2092}, 4932},
          {{2093, 2094, 2095, 2096, 2097, 2098}, 5810},
          {{2099, 2120, 2121, 2100, 2101, 2102}, 5820},
          {{1069}, kNone},
          {{1032}, 9510}}},
        {"stamp colour",
         []() -> const DialogDescriptor& { return ui::StampColorPopup(ui::ColourNaming::Density); },
         {{{2104, 2105}, 4972}, {{2106, 2108, 2109, 2110, 2111, 2112}, 5860}, {{1069}, kNone}, {{1032}, 9510}}},
        {"copy security colour",
         ui::CopySecurityColorPopup,
         {{{3211, 3212}, 4933},
          {{3214, 3215, 3216, 3217, 3219, 3220}, 5811},
          {{3222, 3226, 3228, 3223, 3224, 3225}, 5821},
          {{1069}, kNone},
          {{1032}, 9510}}},
        {"start number",
         []() -> const DialogDescriptor& { return ui::StartNumberPopup(ui::StartNumberTarget::CopyProtect); },
         {{{2165, 2109, 2110, 2166}, 5950},
          {{2167}, 5960},
          {{2168}, 5970},
          {{2088, 2169}, 5980},
          {{1069}, kNone},
          {{1032}, 9510}}},
        {"date and time format",
         []() -> const DialogDescriptor& { return ui::DateTimeFormatPopup(ui::DateTimeTarget::CopyProtect); },
         {{{2084, 2085}, 5910}, {{2086, 2087}, 5920}, {{2088, 2089}, 5930}, {{1032}, 9510}}},
        {"date and page number, full layout",
         ui::DateTimePagePopupType1,
         {{{2237}, 4410},
          {{1703, 1704}, kNone},
          {{2058}, 4420},
          {{2060}, 4430},
          {{1041, 2238}, 4440},
          {{2063, 2064}, 4450},
          {{2065, 2066}, 4460},
          {{2239}, 4500},
          {{1604, 2240, 1376, 1390}, 4510},
          {{1606, 2241, 1378, 1392}, 4520},
          {{2077, 1051}, 4530},
          {{2079, 2080}, 4540},
          {{2081, 2082}, 4550},
          {{2548, 2549}, 4521},
          {{2550}, 4522},
          {{1032}, 9510}}},
        {"date and page number",
         ui::DateTimePagePopup,
         {{{1041, 2238}, 4440}, {{1051, 2573}, 4530}, {{1604, 2240, 1376, 1390}, 4510}}},
        {"page number format",
         ui::PageNumberStartPopup,
         {{{2552, 2553}, 4562},
          {{2554, 2555, 2556, 2557}, 4564},
          {{1606, 2241, 1378, 1392}, 4566},
          {{2559, 2560}, 4568},
          {{2561, 2562}, 4569},
          {{1032}, 9510}}},
        {"colour matching",
         ui::ColorMatchingPage,
         {{{1742, 1744, 2281}, 6180},
          {{1452, 1733, 1456, 1457, 1453, 1454, 1455}, 6190},
          {{1458, 1734, 1462, 1463, 1459, 1460, 1461}, 6310},
          {{1470, 1472, 1474, 1476, 1478, 1479, 1480}, 6320},
          {{1032}, 9510}}},
        {"colour balance",
         ui::ColorBalancePage,
         {{{1778, 1754, 1755, 1774, 1775, 1756, 1757, 1758}, 6220},
          {{1593, 1759, 1760, 1764, 1765, 1761, 1762, 1763}, 6230},
          {{1596, 1766, 1767, 1768, 1770, 1771, 1772, 1773}, 6240},
          {{1598, 1481, 1483, 1484, 1485, 1487, 1488, 1489}, 6250},
          {{1032}, 9510}}},
        {"carbon copy",
         ui::CarbonCopyPopup,
         {{{3330, 3332, 3333, 3334, 3336, 3338, 3340, 3342, 3344, 3346, 3347, 3348, 3432, 1032}, kNone}}},
        {"print position",
         ui::PrintPositionPopup,
         {{{1891, 1892, 1893, 1894}, 9310}, {{1895, 1896, 1897, 1015, 1016, 1069}, kNone}, {{1032}, 9510}}},
        {"perfect binding",
         ui::PerfectBindingPopup,
         {{{2310, 2311}, 12380},
          {{2312, 2313}, 12390},
          {{2314}, 12400},
          {{2316}, 12410},
          {{2317, 2318, 2319, 2320, 2321}, 12420},
          {{1069}, kNone},
          {{1032}, 9510}}},
        {"copy-protect pattern",
         ui::CopyProtectPatternPopup,
         {{{2367, 2129}, 4731}, {{2154, 2155}, 4920}, {{1032}, 9510}, {{1069}, kNone}}},
        {"tab image shift",
         ui::TabImageShiftPopup,
         {{{2324, 2325, 2326, 2327}, 12440}, {{1069}, kNone}, {{1032}, 9510}}},
        {"version information", ui::VersionInfoPopup, {{{2265}, 9110}, {{1225, 1170, 1171, 1172, 1174}, kNone}}},
        {"consumables",
         ui::ConsumablesPopup,
         {{{1784, 1785, 1786, 1787}, 7150},
          {{1788, 1789, 1790, 1791}, 7160},
          {{1800, 1801, 1802, 1803}, 7190},
          {{1824, 1825, 1826, 1827}, 7200},
          {{1828, 1829, 1830, 1831}, 7196},
          {{1783}, 7240},
          {{1782}, 7250},
          {{1015, 1016, 1069}, kNone}}},
        {"tray media type",
         ui::TrayMediaTypePopup,
         {{{1845, 1844}, 1510},
          {{1846, 1848}, 1520},
          {{1005, 1003}, 1530},
          {{1084, 1086}, 1570},
          {{1089, 1091}, 1535},
          {{1097, 1094}, 1540},
          {{1899}, 1550},
          {{1069}, kNone},
          {{1032}, 9510}}},
        {"automatic tray media type",
         ui::AutoTrayMediaTypePopup,
         {{{1845, 1844}, 1600},
          {{1005, 1003}, 1610},
          {{1084, 1086}, 1620},
          {{1089, 1091}, 1630},
          {{1097, 1094}, 1640},
          {{1069}, kNone},
          {{1032}, 9510}}},
        {"booklet style",
         ui::BookletStylePopup,
         {{{1235, 1069}, kNone}, {{1586, 1590}, 2810}, {{1406}, 2820}, {{1032}, 9510}}},
        {"mono image adjustment",
         ui::MonoImageAdjustPopup,
         {{{2357, 2363, 2358, 2359, 2362, 2360, 2361}, 6201},
          {{1452, 1733, 1456, 1457, 2364, 1453, 1454, 1455}, 6200},
          {{1458, 1734, 1462, 1463, 2365, 1459, 1460, 1461}, 6210},
          {{1069}, kNone},
          {{1032}, 9510}}},
    };
    // The vector is const and outlives the caller, so the test may hold references to its rows
    // while it loops.
    return dialogs;
}

// Checks in one direction: what is listed must be in the dialog's table with that topic, while
// further pairs in the table pass unnoticed. No window is opened; the descriptors alone are read.
TEST(HelpTopics, EachControlOpensItsOwnPage) {
    for (const DialogHelp& dialog : Dialogs()) {
        // Taken once per dialog, before its topics are walked, and held in a local so that the
        // lookups below work on the same table. For the first row this is the table of the device
        // overlays popup, in which 3109 and then 3110 must give 13310.
        const ui::HelpTable table = HelpTableOf(dialog.dialog());
        for (const Topic& topic : dialog.topics) {
            // Each control is looked up separately, so a label that has lost its pair is found
            // even when the field beside it still has its own.
            for (const int control : topic.controls) {
                // EXPECT lets the loops go on after a mismatch, so one run reports all wrong
                // controls. The dialog's name is needed in the message because control numbers
                // such as 1069 recur in many dialogs.
                EXPECT_EQ(TopicOf(table, control), topic.topic) << dialog.name << ", control " << control;
            }
        }
    }
}

}  // namespace
}  // namespace orbelis::test
