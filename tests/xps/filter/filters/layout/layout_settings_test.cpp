#include "xps/filter/filters/layout/settings/layout_settings.h"

#include <gmock/gmock.h>

#include "base/format.h"
#include "base/guard.h"
#include "tests/xps/filter/filters/layout/layout_fixture.h"
#include "xps/filter/filters/layout/plan/booklet_plan.h"
#include "xps/filter/filters/layout/plan/page_adjustments.h"
#include "xps/filter/filters/layout/settings/ticket_changes.h"
#include "xps/filter/framework/ticket/ticket_xml.h"

namespace orbelis::test {
namespace {

using namespace xps;

CFilterTicket Parsed(const Settings& settings) {
    return CFilterTicketDom(ParseTicketXml(JobTicket(settings)));
}

std::optional<LayoutSettings> Read(const Settings& settings, const LayoutSettings& before = {}) {
    const CFilterTicket ticket = Parsed(settings);
    return ReadLayoutSettings(ticket, ReadJobSettings(ticket), before);
}

TEST(PageList, ReadsRisingNumbersAndRanges) {
    EXPECT_EQ(ParsePageList(L"1,3,5-7,8,"), (PageList{{1, 1}, {3, 3}, {5, 8}}));
    EXPECT_EQ(ParsePageList(L"1-2000000000"), (PageList{{1, 2000000000}}));
    for (const wchar_t* text :
         {L"", L"3,1", L"1,,2", L"1,,", L"0", L",1", L"2-2", L"1-2-3", L"-1", L"1-", L"1-5,5", L"1 ", L"99999999999"})
        EXPECT_THAT(ParsePageList(text), testing::IsEmpty()) << text;
}

TEST(LayoutSettings, ABrokenOrContradictedFeatureIsSwitchedOff) {
    const TicketSetting nupBooklet = Nup("Booklet");
    const struct {
        Settings with;
        Settings sameAs;
    } cases[] = {
        {{Feature("PageQVdmNin1", "ON")}, {}},
        {{Nup("5in1")}, {}},
        {{Feature("PageQVdmNin1", "ON").With(Feature("PageQVdmNin1Type", "4in1"))}, {Nup("4in1", "UpperLeft_Rows")}},
        {{nupBooklet}, {}},
        {{Duplex(), nupBooklet.With(Feature("PageQVdmBookletBindingType", "Right"))}, {Booklet("Right")}},
        {{Duplex(), nupBooklet.With(Feature("PageQVdmBookletBindingType", "Centre"))}, {Duplex()}},
        {{Booklet("Centre")}, {}},
        {{Duplex(), Nup("Poster22")}, {Duplex()}},
        {{Booklet("Top")}, {Booklet("Left")}},
        {{Booklet("Right"), Landscape()}, {Booklet("Top"), Landscape()}},
        {{Booklet("Right"), Nup("2in1")}, {Booklet("Top"), Nup("2in1")}},
        {{ManualScale(0)}, {}},
        {{ManualScale(-50)}, {}},
        {{BindShift("Auto", 100, 100)}, {}},
        {{BoundAt("Left"), Feature("PageQVdmBindShift", "ON")}, {BoundAt("Left")}},
        {{BoundAt("Left"), BindShift("Auto", 2500, -5)}, {BoundAt("Left"), BindShift("Auto", 1960, 0)}},
        {{BoundAt("Left"), BindShift("Auto", 7, 9).With(Feature("PageQVdmBindShiftLengthSame", "ON"))},
         {BoundAt("Left"), BindShift("Auto", 7, 7)}},
        {{ImageShift(1, 2, 3, 4), Property("QVdmImageShiftPrint", "Printer")}, {}},
    };
    for (const auto& row : cases) EXPECT_TRUE(Read(row.with).value() == Read(row.sameAs).value()) << &row - cases;
}

TEST(LayoutSettings, NeedAUsablePaperAndAKnownTray) {
    const auto paper = [](int widthDot, int marginDot) {
        return PaperFeature("PageQVdmPaperSize", {"A4", "psk:ISOA4", 21000, 29700, widthDot, 7015, marginDot});
    };
    // A paper on which the printable area cannot lie fails the job, where it was taken for no layout at all.
    for (const TicketSetting& impossible : {paper(200, 100), paper(0, 0), paper(4960, -1)}) {
        EXPECT_EQ(GuardResult([&] { Read({impossible}); }), E_INVALIDARG) << impossible.name;
    }
    const Settings cases{paper(2000000000, 100), Feature("PageQVdmOutputPaperSize", "A3"),
                         Feature("PageQVdmInputTray", "LCT"), Feature("PageQVdmInputTray", "ManualDuplex"),
                         Duplex("BookletNoreduction")};
    for (const TicketSetting& setting : cases) EXPECT_FALSE(Read({setting})) << &setting - cases.data();
    EXPECT_EQ(Read({Feature("PageQVdmInputTray", "LCT").DeviceName("qv:LCT")})->inputTray.deviceName.local, L"LCT");
}

TEST(LayoutSettings, AnUnknownOptionKeepsTheValueAndAMissingOneResetsIt) {
    const LayoutSettings thick = Read({Feature("PageQVdmMediaType", "Thick1"), BoundAt("Top")}).value();
    EXPECT_TRUE(Read({Feature("PageQVdmMediaType", "Thick9"), BoundAt("Corner")}, thick) == thick);
    EXPECT_TRUE(Read({}, thick) == Read({}));
}

TEST(LayoutSettings, TheOutputPaperIsThePagesShareOfTheSheet) {
    const TicketSetting combination = Feature("JobQVdmCombination", "ON");
    const struct {
        Settings settings;
        const wchar_t* output;
        DuplexType duplex;
    } cases[] = {
        {{Booklet()}, L"A4", DuplexType::Booklet},
        {{Booklet(), Property("QVdmFeatureBookletPrint", "Printer")}, L"A5", DuplexType::Duplex},
        {{Property("QVdmFeatureBookletPrint", "Printer")}, L"A4", DuplexType::Simplex},
        {{Duplex("BookletNoreduction")}, L"A5", DuplexType::Duplex},
        {{Duplex("BookletNoreduction"), Feature("PageQVdmOutputPaperSize", "PaperSizeTwice")},
         L"A4",
         DuplexType::Duplex},
        {{Feature("PageQVdmAdhesiveBind", "ON")}, L"A5", DuplexType::Simplex},
        {{combination, Feature("JobQVdmCombinationType", "2Repeat")}, L"A5", DuplexType::Simplex},
        {{combination, Feature("JobQVdmCombinationType", "4Repeat")}, L"A6", DuplexType::Simplex},
        {{combination, Feature("JobQVdmCombinationType", "8Repeat")}, L"A4", DuplexType::Simplex},
    };
    for (auto [settings, output, duplex] : cases) {
        settings.push_back(PaperFeature("PageQVdmOutputHalfPaperSize", kPaperA5));
        settings.push_back(PaperFeature("PageQVdmOutputQuarterPaperSize", kPaperA5.As("A6")));
        const LayoutSettings read = Read(settings).value();
        EXPECT_EQ(read.paper.output.optionName, output) << settings[0].name;
        EXPECT_EQ(read.duplex.type, duplex) << settings[0].name;
    }
}

TEST(TicketChanges, TheRemovalsTakeTheirItemsOut) {
    const struct {
        TicketFlags flags;
        std::vector<std::string_view> removed;
    } cases[] = {
        {kRemoveOrientation, {"PageOrientation\"", "PageQVdmPaperOrientation\""}},
        {kRemoveMediaSize, {"PageMediaSize\""}},
        {kRemoveOutputPaper, {"PageQVdmOutputPaperSize\"", "PageQVdmOutputPaperSizeWidth\""}},
    };
    const std::string_view items[] = {
        "PageOrientation\"",         "PageQVdmPaperOrientation\"",
        "PageMediaSize\"",           "PageMediaSizeMediaSizeWidth\"",
        "PageQVdmOutputPaperSize\"", "PageQVdmOutputPaperSizeWidth\"",
    };
    const CFilterTicket ticket = Parsed(
        {Feature("psk:PageMediaSize", "psk:CustomMediaSize"), Parameter("psk:PageMediaSizeMediaSizeWidth", 100000)});
    for (const auto& [flags, removed] : cases) {
        const std::string xml = WithChanges(ticket, {flags}).Xml();
        for (const std::string_view item : items) {
            const bool isRemoved = std::ranges::find(removed, item) != removed.end();
            EXPECT_EQ(xml.find(item) == xml.npos, isRemoved) << item << " with " << flags;
        }
    }
}

TEST(JobSettings, CoversAgreeWithTheDuplexType) {
    const auto covers = [](const Settings& settings, DuplexType duplex) {
        return ReconcileCovers(ReadJobSettings(Parsed(settings)).covers, duplex);
    };
    const InputBinChoice tray2{InputBin::Tray2};
    EXPECT_EQ(covers({Cover("Front", "PrintDuplex"), Cover("Back", "PrintDuplex")}, DuplexType::Simplex), Covers{});
    EXPECT_EQ(covers({Cover("Front", "Blank", "LCT")}, DuplexType::Duplex), Covers{});
    EXPECT_EQ(covers({Cover("Front", "Blank", "ManualDuplex")}, DuplexType::Duplex), Covers{});
    EXPECT_EQ(covers({Cover("Back", "Blank"), Property("QVdmFeatureBCoverPrint", "Printer")}, DuplexType::Duplex),
              Covers{});
    EXPECT_EQ(covers({Cover("Back", "PrintSimplex")}, DuplexType::Booklet),
              (Covers{{{CoverMode::Blank, tray2}}, {{CoverMode::PrintSimplex, tray2}}}));
    EXPECT_EQ(covers({Cover("Front", "PrintSimplex")}, DuplexType::BookletNoreduction),
              (Covers{{{CoverMode::PrintSimplex, tray2}}, {{CoverMode::Blank, tray2}}}));
    for (const auto& [booklet, asked] :
         {std::pair{Duplex("BookletNoreduction"), DuplexType::BookletNoreduction},
          {Duplex().With(Feature("PageQVdmNin1", "ON").With(Feature("PageQVdmNin1Type", "Booklet"))),
           DuplexType::Booklet}}) {
        EXPECT_EQ(ReadJobSettings(Parsed({booklet})).askedDuplex, asked);
    }
}

TEST(JobSettings, ThePerPageListStartsChaptersAndForcesSides) {
    struct Element {
        const char* pages;
        const char* mode;
        const char* tab = "OFF";
    };
    const struct {
        std::vector<Element> elements;
        const char* chapters;
        const char* sides;
    } cases[] = {
        {{{"3", "PrintSimplex"}, {"1-5", "PrintDuplex"}}, "C....C.", "22222.."},
        {{{"2-2000000000", "PrintSimplex"}}, ".......", ".111111"},
        {{{"2,4-5", "Blank"}}, "..C.CC.", "......."},
        {{{"2,3,6", "Print"}}, ".C.C.CC", "......."},
        {{{"2-3", "Blank", "Index1"}, {"5", "Blank", "Index1"}, {"2,1", "Blank"}}, ".....C.", "......."},
    };
    for (const auto& [elements, expectedChapters, expectedSides] : cases) {
        TicketSetting list = Feature("JobQVdmPerPageSetting", "ON");
        for (int id = 0; const auto& [pages, mode, tab] : elements) {
            const std::string name = Format("JobQVdmPerPageSettingListElement%d", ++id);
            list = list.With(Feature(name, "ON")
                                 .With(Parameter(name + "PageNumberText", pages))
                                 .With(Feature(name + "Mode", mode))
                                 .With(Feature(name + "Tab", tab)));
        }
        const PageRules rules = ReadJobSettings(Parsed({Duplex(), list})).pageRules;
        std::string chapters, sides;
        for (int page = 1; page <= 7; ++page) {
            const auto forced = rules.ForcedDuplexType(page);
            chapters += rules.StartsChapter(page) ? 'C' : '.';
            sides += !forced ? '.' : forced == DuplexType::Simplex ? '1' : '2';
        }
        EXPECT_EQ(chapters, expectedChapters);
        EXPECT_EQ(sides, expectedSides);
    }
}

// Where the part of the page that is kept lands on the output paper.
Rect Shown(const PagePlacement& placement) {
    const Point from = placement.Transform().Transform(placement.Clip()[0]);
    const Point to = placement.Transform().Transform(placement.Clip()[2]);
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

void ExpectNear(const Rect& actual, const Rect& expected) {
    constexpr double kTolerance = 1e-9;
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.width, expected.width, kTolerance);
    EXPECT_NEAR(actual.height, expected.height, kTolerance);
}

// A manual scale enlarges about the corner of the content and keeps only what fits; the room for binding then shrinks
// what is shown to the paper's content less the gutter, and centres it there. Parallel only moves it.
TEST(PageAdjustments, ScalesByHandAndMakesRoomForBinding) {
    constexpr int kShift = 500;  // 1/1000 inch
    const double gutter = kShift * 96 / 1000.0;
    const Settings bound{BoundAt("Left"), ManualScale(150)};
    const struct {
        Settings settings;
        double scale;
        bool shrinks;
        double moved;
    } cases[] = {
        {bound, 1.5, false, 0},
        {{BoundAt("Left"), ManualScale(150), BindShift("Auto", kShift, kShift)}, 1.5, true, 0},
        {{BoundAt("Left"), BindShift("Auto", kShift, kShift)}, 1, true, 0},
        {{BoundAt("Left"), ManualScale(150), BindShift("Parallel", kShift, kShift)}, 1.5, false, gutter},
    };
    for (const auto& [settings, scale, shrinks, moved] : cases) {
        const CFilterTicket ticket = Parsed(settings);
        const JobSettings job = ReadJobSettings(ticket);
        const LayoutSettings layout = ReadLayoutSettings(ticket, job, {}).value();
        const Rect content = OutputFrame(layout, job.resolution).content;

        PagePlacement placement = ScaledToOutputPaper(layout, job);
        EXPECT_DOUBLE_EQ(placement.Transform().M11, scale) << &settings - &cases[0].settings;
        const Corners& kept = placement.Clip();
        ExpectNear({kept[0].x, kept[0].y, kept[2].x - kept[0].x, kept[2].y - kept[0].y},
                   {content.x, content.y, content.width / scale, content.height / scale});
        ExpectNear(Shown(placement), content);

        ApplyBindShift(placement, layout, job, BindingEdge::Left, Side::Front);
        const double factor = shrinks ? (content.width - gutter) / content.width : 1;
        const double height = content.height * factor;
        ExpectNear(Shown(placement), {content.x + (shrinks ? gutter : moved), content.y + (content.height - height) / 2,
                                      content.width * factor, height});
    }
}

TEST(BookletPlan, PadsAroundTheCovers) {
    using enum CoverMode;
    const struct {
        size_t pages;
        std::optional<CoverMode> front, back;
        const char* slots;
    } cases[] = {
        {6, {}, {}, "123456--"},
        {0, {}, {}, ""},
        {2, {}, Blank, "12--"},
        {3, {}, Blank, "123-----"},
        {4, Blank, Blank, "--1234--"},
        {7, {}, PrintSimplex, "123456-7"},
        {4, {}, PrintSimplex, "123----4"},
        {5, PrintSimplex, PrintSimplex, "1-234--5"},
        {5, PrintDuplex, PrintDuplex, "123---45"},
        {2, PrintSimplex, PrintDuplex, "--12"},
        {1, PrintDuplex, PrintDuplex, "1---"},
    };
    const auto cover = [](auto mode) { return mode ? std::optional(CoverSettings{*mode}) : std::nullopt; };
    for (const auto& [pages, front, back, expected] : cases) {
        std::string slots;
        for (const auto slot : BuildBookletPageList(pages, {cover(front), cover(back)}))
            slots += slot ? static_cast<char>('1' + *slot) : '-';
        EXPECT_EQ(slots, expected);
    }
}

}  // namespace
}  // namespace orbelis::test
