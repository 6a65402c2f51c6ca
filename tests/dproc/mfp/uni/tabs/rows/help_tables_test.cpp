// The help topic of every control of the document tabs, as a right click or the help button of the caption asks for
// it. Controls that the printer view and the preset pane add are theirs.
#include <algorithm>

#include "dproc/mfp/uni/tabs/basic_page.h"
#include "dproc/mfp/uni/tabs/cover_page.h"
#include "dproc/mfp/uni/tabs/finishing_page.h"
#include "dproc/mfp/uni/tabs/initialize_page.h"
#include "dproc/mfp/uni/tabs/layout_page.h"
#include "dproc/mfp/uni/tabs/quality_mono_page.h"
#include "dproc/mfp/uni/tabs/quality_page.h"
#include "dproc/mfp/uni/tabs/watermarks_page.h"
#include "resources/dialog_ids.h"
#include "tests/dproc/mfp/uni/tabs/rows/page_fixture.h"

namespace orbelis::test {
namespace {

struct Topic {
    int controlId;
    int topic;
};

struct TabHelp {
    const char* name;
    const ui::DialogDescriptor& (*page)();
    int templateId;
    DLGPROC procedure;
    std::vector<Topic> topics;
};

template <const ui::DialogDescriptor& (*kPage)()>
INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ui::RunDialogMessage(kPage, window, message, wParam, lParam);
}

template <const ui::DialogDescriptor& (*kPage)()>
TabHelp Tab(const char* name, int templateId, std::vector<Topic> topics) {
    return {name, kPage, templateId, Procedure<kPage>, std::move(topics)};
}

// What WinHelp shows for the control: the first entry of its id, none without one.
std::optional<int> TopicOf(const ui::HelpTable& table, int controlId) {
    const auto entry = std::ranges::find(table, controlId, &ui::HelpPair::controlId);
    return entry == table.end() ? std::nullopt : std::optional(entry->topic);
}

class HelpTables : public testing::Test {
protected:
    AttachedModel model_{kDeviceModel, ui::kUiLibrary};
    MessageBoxes boxes_;
    TestSheet sheet_;
};

TEST_F(HelpTables, EveryControlOfATabLeadsToItsTopic) {
    const TabHelp tabs[] = {
        Tab<ui::BasicPage>(
            "Basic", IDD_BASIC,
            {{1140, 1110}, {1136, 1110}, {1138, 1110}, {1285, 1130}, {1063, 1010}, {1211, 1010}, {1020, 1020},
             {1023, 1030}, {1001, 1040}, {1000, 1040}, {1141, 1050}, {1036, 1050}, {1040, 1050}, {1178, 1060},
             {1115, 1060}, {1227, 1060}, {1228, 1060}, {1033, 1060}, {1206, 1060}, {1067, 1060}, {1064, 1090},
             {1011, 1090}, {1012, 1090}, {1126, 1090}, {1111, 1100}, {1203, 1100}, {1014, 1100}, {1145, 1140},
             {1018, 1140}, {2242, 1140}, {1005, 1080}, {1003, 1080}, {1108, 1080}, {1110, 1070}, {1008, 1070},
             {1006, 1070}, {1898, 1160}, {1287, 1150}, {1195, 1135}, {1193, 1135}, {1196, 1136}, {1194, 1136},
             {2170, 1132}, {2504, 1132}}),
        Tab<ui::LayoutPage>(
            "Layout", IDD_LAYOUT,
            {{1112, 2010}, {1779, 2025},  {1025, 2020}, {1296, 2010}, {1031, 2010}, {1124, 2030}, {1125, 2030},
             {1289, 2040}, {1290, 2050},  {2279, 2050}, {2211, 2500}, {1294, 2500}, {1147, 2500}, {1035, 2500},
             {1065, 2060}, {1113, 2060},  {1286, 2060}, {1230, 2555}, {1128, 2510}, {1049, 2520}, {1046, 2520},
             {2223, 2520}, {1288, 2530},  {1052, 2532}, {2224, 2530}, {2212, 2540}, {1291, 2540}, {1212, 2542},
             {1204, 2550}, {2306, 12350}, {2307, 12360}}),
        Tab<ui::QualityPage>(
            "Quality", IDD_QUALITY,
            {{1292, 6010}, {1060, 6010}, {1061, 6010}, {1832, 6500}, {1833, 6500}, {2280, 6500}, {1834, 6510},
             {1835, 6510}, {2355, 6081}, {2354, 6081}, {2356, 6081}, {1295, 6020}, {1117, 6030}, {1019, 6030},
             {1028, 6030}, {1119, 6040}, {1007, 6040}, {1165, 6050}, {1297, 6050}, {1013, 6050}, {1167, 6060},
             {1009, 6060}, {2257, 6061}, {2256, 6061}, {2259, 6062}, {2258, 6062}, {1168, 6070}, {1310, 6070},
             {1299, 6080}, {1300, 6080}, {2544, 6080}, {1301, 6090}, {1129, 6100}, {1304, 6110}, {1307, 6110},
             {2213, 6120}, {1298, 6120}, {2347, 6086}, {2346, 6086}, {2348, 6086}, {3156, 6087}, {3159, 6087},
             {3157, 6088}, {3160, 6088}, {3158, 6088}}),
        Tab<ui::QualityMonoPage>("monochrome Quality", IDD_QUALITY_MONO,
                                 {{1295, 6020}, {1165, 6050}, {1297, 6050}, {1013, 6050}, {1167, 6082}, {1009, 6082},
                                  {1299, 6080}, {1300, 6080}, {2544, 6080}, {1301, 6090}, {1304, 6110}, {1307, 6110},
                                  {2343, 6084}, {2344, 6084}, {2345, 6084}, {2354, 6081}, {2355, 6081}, {2356, 6081},
                                  {2349, 6083}, {2350, 6083}, {2351, 6085}, {2352, 6085}, {2353, 6085}}),
        Tab<ui::FinishingPage>(
            "Finishing", IDD_FINISHING,
            {{1026, 12190}, {1047, 12190}, {1029, 12200}, {1050, 12200}, {1780, 12210}, {1781, 12215}, {1037, 12220},
             {1053, 12220}, {1044, 12240}, {1182, 12250}, {1021, 12260}, {1184, 12260}, {1185, 12260}, {1186, 12270},
             {3355, 12221}, {3358, 12221}, {3356, 12221}, {3357, 12221}, {1177, 12280}, {1179, 12280}, {1142, 12290},
             {1144, 12290}, {1183, 12300}, {1055, 12310}, {2304, 12330}, {2305, 12340}, {2117, 12320}, {2118, 12320}}),
        // The reduced form has the staples, holes, trays and order of the full one, with the same topics.
        Tab<ui::FinishingPageType1>("Finishing type 1", IDD_FINISHING_T1,
                                    {{1026, 12190},
                                     {1047, 12190},
                                     {1029, 12200},
                                     {1050, 12200},
                                     {1780, 12210},
                                     {1781, 12215},
                                     {1177, 12280},
                                     {1179, 12280},
                                     {1142, 12290},
                                     {1144, 12290}}),
        // The watermarks, the stamps and the overlay forms.
        Tab<ui::WatermarksPage>("Watermarks/Forms", IDD_WATERMARKS,
                                {{1208, 5010}, {1280, 5010}, {1255, 5350}, {1202, 5360}, {2116, 5360}, {1162, 5362},
                                 {1164, 5370}, {2191, 5370}, {3175, 5370}, {1166, 5372}, {2113, 5390}, {2114, 5392},
                                 {2115, 5394}, {2338, 5410}, {2339, 5411}, {1210, 4080}, {1032, 9510}, {1205, 5380},
                                 {1276, 4050}, {1271, 4030}, {1272, 4030}, {1274, 4040}, {1275, 4040}, {3103, 5381},
                                 {3104, 5381}, {1326, 4020}, {1279, 4080}, {3107, 5382}, {1219, 4020}}),
        // The third type of the Cover Page, which this build does not show, with its inserter's covers at pages.
        Tab<ui::CoverPageType3>(
            "Cover Page type 3", IDD_COVER_POD,
            {{1217, 3010}, {1148, 3010}, {1305, 3010}, {1151, 3020}, {1308, 3020}, {1311, 3020}, {1152, 3030},
             {1150, 3030}, {1314, 3030}, {1153, 3040}, {1315, 3040}, {1316, 3040}, {1154, 3070}, {1214, 3070},
             {1320, 3070}, {1155, 3080}, {1321, 3080}, {1322, 3080}, {2214, 3100}, {1159, 3100}, {1222, 3100},
             {1215, 3110}, {1216, 3120}, {1325, 3120}, {2289, 3140}, {2290, 3140}, {2291, 3140}, {2292, 3140},
             {1157, 3130}, {1328, 3130}, {2293, 3150}, {2294, 3150}, {2295, 3150}, {2296, 3150}, {3327, 3420},
             {3325, 3420}, {3326, 3421}, {1032, 9510}}),
        // The account code's labels lead to the code's topic.
        Tab<ui::InitializePage>("Initialize", IDD_INITIALIZE,
                                {{1866, 13010},
                                 {1867, 13020},
                                 {1229, 13030},
                                 {1220, 13040},
                                 {1868, 13050},
                                 {1875, 13050},
                                 {1869, 13050},
                                 {1218, 13060},
                                 {1233, 13070},
                                 {1032, 9510}}),
    };
    for (const TabHelp& tab : tabs) {
        const HWND page = sheet_.OpenPage(GetDialogResourceModule(), tab.templateId, tab.procedure);
        const ui::HelpTable table = ui::HelpTableOf(tab.page());
        for (const auto& [controlId, topic] : tab.topics) {
            if (!GetDlgItem(page, controlId)) continue;  // this template's form of the tab has none
            EXPECT_EQ(TopicOf(table, controlId), topic) << tab.name << ": " << controlId;
        }
    }
}

}  // namespace
}  // namespace orbelis::test
