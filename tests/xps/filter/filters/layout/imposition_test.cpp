// Which page lands where, as an outside reader sees it.
#include <gmock/gmock.h>

#include "base/format.h"
#include "tests/xps/filter/filters/layout/layout_fixture.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;
using Sheets = std::vector<std::string>;

// Settings come in by value, so the push does not reach the caller's list. A landscape job needs
// both halves of this: the setting in the job's ticket, and pages that are themselves wider than
// high.
TestJob PagesOfShape(int pages, bool landscape, Settings settings) {
    if (landscape) settings.push_back(Landscape());
    TestJob job = NumberedJob(pages, JobTicket(settings));
    // The loop does nothing for a portrait job, whose pages stay as NumberedJob made them.
    for (int n = 1; landscape && n <= pages; ++n) job.documents[0].pages[n - 1] = NumberedPage(n, kA4Height, kA4Width);
    return job;
}

// One sheet for each of the eight orders, with the same page numbers on all of them. Two cells only go forwards or
// backwards; a larger grid starts at a corner, and the orders that name no corner start at the upper left.
TEST(Nup, FillsTheCellsInEveryOrder) {
    // The position of an order in this list is also its index in the two tables below, so the
    // three have to be changed together.
    const Sheets orders{"LeftToRight",    "RightToLeft",       "TopToBottom",     "BottomToTop",
                        "UpperLeft_Rows", "UpperLeft_Columns", "UpperRight_Rows", "UpperRight_Columns"};
    // These tables turn an order into an index of `distinct`. With two cells, only RightToLeft and
    // BottomToTop take entry 1, the backwards one. In larger grids UpperRight_Columns, order 7,
    // takes entry 3, which is "3 1/4 2" for 4in1.
    constexpr std::array<size_t, 8> kTwoCells{0, 1, 0, 1, 0, 0, 0, 0};
    constexpr std::array<size_t, 8> kCorners{0, 0, 0, 0, 0, 1, 2, 3};
    // In the expected strings a space parts the cells of a row, a slash parts the rows and a dash
    // is an empty cell: "1 2/3 4" has pages 1 and 2 above 3 and 4.
    const struct {
        const char* type;
        bool landscape;
        int columns, rows;
        Sheets distinct;  // forwards and backwards, or by rows, by columns, by rows and by columns from the right
    } cases[] = {
        {"2in1", false, 2, 1, {"1 2", "2 1"}},
        {"2in1", true, 1, 2, {"1/2", "2/1"}},
        {"4in1", false, 2, 2, {"1 2/3 4", "1 3/2 4", "2 1/4 3", "3 1/4 2"}},
        {"4in1", true, 2, 2, {"1 2/3 4", "1 3/2 4", "2 1/4 3", "3 1/4 2"}},
        {"6in1", false, 3, 2, {"1 2 3/4 5 6", "1 3 5/2 4 6", "3 2 1/6 5 4", "5 3 1/6 4 2"}},
        {"6in1", true, 2, 3, {"1 2/3 4/5 6", "1 4/2 5/3 6", "2 1/4 3/6 5", "4 1/5 2/6 3"}},
        {"9in1", false, 3, 3, {"1 2 3/4 5 6/7 8 9", "1 4 7/2 5 8/3 6 9", "3 2 1/6 5 4/9 8 7", "7 4 1/8 5 2/9 6 3"}},
        {"16in1",
         false,
         4,
         4,
         {"1 2 3 4/5 6 7 8/9 10 11 12/13 14 15 16", "1 5 9 13/2 6 10 14/3 7 11 15/4 8 12 16",
          "4 3 2 1/8 7 6 5/12 11 10 9/16 15 14 13", "13 9 5 1/14 10 6 2/15 11 7 3/16 12 8 4"}},
    };
    for (const auto& [type, landscape, columns, rows, distinct] : cases) {
        SCOPED_TRACE(type);
        // Serves as the pattern for one full sheet; its ticket names no N-up, which comes from the
        // tickets of the pages alone.
        const TestJob oneSheet = PagesOfShape(columns * rows, landscape, {});
        TestJob job = JobOf({}, oneSheet.ticket);
        Sheets sheets;
        for (size_t order = 0; order < orders.size(); ++order) {
            // Copied, because each order gives the same page another ticket. For 4in1 the job gets
            // 8 x 4 = 32 pages. Each order fills its sheet exactly, so sheet number and order stay
            // in step and no sheet is left part empty.
            for (TestPage page : oneSheet.documents[0].pages) {
                page.ticket = PartTicket({Nup(type, orders[order])});
                job.documents[0].pages.push_back(page);
            }
            // A two-cell case has just two entries in `distinct`, and `at` would throw on the
            // indices 2 and 3 of kCorners.
            sheets.push_back(distinct.at((columns * rows == 2 ? kTwoCells : kCorners)[order]));
        }
        const PrintRun run(job, L"A");
        EXPECT_EQ(Cells(run, columns, rows), sheets);
        const StoredPage last = run.Output().Page(static_cast<int>(sheets.size()));
        // A square grid leaves the sheet lying as its pages do, and the ticket then names no
        // orientation. Any other grid turns it: six portrait pages, 3 by 2, lie on a landscape
        // sheet, and the ticket has to say so.
        EXPECT_EQ(last.width > last.height, columns == rows ? landscape : !landscape);
        EXPECT_EQ(OptionOf(last.ticket, "psk:PageOrientation"), columns == rows ? ""
                                                                : landscape     ? "Portrait"
                                                                                : "Landscape");
    }
}

// Page 2 alone departs from the job's settings. Where it cannot share, it ends the sheet of page
// 1, and page 3, back on the job's settings, begins another: "1 -", "2 -", "3 -". TopToBottom may
// share, since with two cells it is the same forward order as LeftToRight. RightToLeft may not,
// and puts page 2 in the right cell.
TEST(Nup, ASheetEndsWhereItsPagesCannotShareIt) {
    const struct {
        Settings ofPage2;
        Sheets sheets;
    } cases[] = {
        {{}, {"1 2", "3 -"}},
        {{Nup("2in1", "TopToBottom")}, {"1 2", "3 -"}},
        {{BoundAt("Top")}, {"1 2", "3 -"}},
        {{BoundAt("Top"), Feature("PageQVdmBinding", "Top")}, {"1 -", "2 -", "3 -"}},
        {{Nup("2in1", "RightToLeft")}, {"1 -", "- 2", "3 -"}},
        {{Feature("PageQVdmMediaType", "Thick1")}, {"1 -", "2 -", "3 -"}},
        {{PaperFeature("PageQVdmOutputPaperSize", kPaperA3)}, {"1 -", "2 -", "3 -"}},
        {{Feature("PageQVdmNin1", "OFF")}, {"1 -", "2 -", "3 -"}},
        {{Feature("PageQVdmInputTray", "Unknown")}, {"1 -", "2 -", "3 -"}},  // passed on unchanged, but in its turn
    };
    for (const auto& row : cases) {
        TestJob job = NumberedJob(3, JobTicket({Nup("2in1", "LeftToRight")}));
        // At x 100 the label is in the left half of an upright sheet too, so page 2 still reads as
        // "2 -" in the row that turns N-up off.
        job.documents[0].pages[1] = Page(Text("PAGE-2", 100, 500));
        job.documents[0].pages[1].ticket = PartTicket(row.ofPage2);
        // The difference of the pointers is the index of the row, which tells a failing case from
        // the others.
        EXPECT_EQ(Cells(PrintRun(job, L"A"), 2, 1), row.sheets) << &row - cases;
    }
}

// Neither a rotated page nor one of the other orientation ends a sheet here. Page 2 is turned by
// 180 degrees within its cell, and landscape page 3 is turned by 270 to share a sheet with
// portrait page 4.
TEST(Nup, TurnsPagesToTheSheetsOfTheRun) {
    TestJob job = NumberedJob(4, JobTicket({Nup("2in1", "LeftToRight")}));
    auto& pages = job.documents[0].pages;
    pages[1].ticket = PartTicket({Feature("PageQVdmRotate180", "ON")});
    pages[2] = NumberedPage(3, kA4Height, kA4Width);
    pages[2].ticket = PartTicket({Landscape()});
    const PrintRun run(job, L"A");
    EXPECT_THAT(Cells(run, 2, 1), ElementsAre("1 2", "3 4"));
    const auto text = run.Text();
    // The extra parentheses keep the commas within the braces from splitting the macro's argument.
    EXPECT_THAT((std::array{text[0].lines[0].angle, text[0].lines[1].angle, text[1].lines[0].angle}),
                ElementsAre(0, 180, 270));
}

// Rather than a part of its own for each: written for every sheet, tickets would more than double what the filter adds
// to a job whose pages carry them.
TEST(Nup, SheetsThatGetTheSameTicketShareOnePart) {
    // Pages 1 to 4 fill two sheets. Page 5, on the other medium, gets the third alone, and page 6
    // the fourth.
    TestJob job = NumberedJob(6, JobTicket({Nup("2in1")}));
    for (TestPage& page : job.documents[0].pages) page.ticket = PartTicket({Feature("PageQVdmMediaType", "Thick1")});
    job.documents[0].pages[4].ticket = PartTicket({Feature("PageQVdmMediaType", "Thick2")});
    const PrintRun run(job, L"A");
    ASSERT_EQ(run.Output().PageCount(), 4);  // the other medium takes a sheet of its own
    EXPECT_EQ(run.Output().Page(1).ticket, run.Output().Page(2).ticket);
    EXPECT_NE(run.Output().Page(2).ticket, run.Output().Page(3).ticket);
    // Sheet 4 comes after one with another ticket, so sharing has to reach further back than the
    // sheet just before.
    EXPECT_EQ(run.Output().Page(1).ticket, run.Output().Page(4).ticket);
    // With a part for each sheet there would be five.
    EXPECT_EQ(run.Output().PartsOfType(host::content_type::kTicket).size(), 3u);  // the job's, and one for each medium
}

// The pages are empty, so whatever ink is found belongs to a border. Three pages in four cells
// leave the lower right one free.
TEST(Nup, DrawsBordersAroundTheFilledCells) {
    for (const std::string type : {"Frame", "Line"}) {
        const auto border = Feature("PageQVdmNin1Border", "ON").With(Feature("PageQVdmNin1BorderType", type));
        const PrintRun run(JobOf(std::vector(3, Page("")), JobTicket({Nup("4in1").With(border)})), L"A");
        const Picture sheet = run.Render(1);
        const auto inked = [&](double x, double y) { return sheet.Ink(Box{x - 3, y - 3, x + 3, y + 3}).has_value(); };
        // These points lie on the lines between cells: between 1 and 2, between 3 and the empty
        // cell, and between 2 and the empty cell. Both types draw them.
        EXPECT_TRUE(inked(kA4Width / 2, 300) && inked(kA4Width / 2, 900) && inked(600, kA4Height / 2));
        // The outer edge, 16 units in, is drawn by Frame alone: here at the left of cell 1, and
        // next at the foot of cell 3. The foot of the empty cell stays bare with either type.
        EXPECT_EQ(inked(16, 300), type == "Frame");
        EXPECT_EQ(inked(200, kA4Height - 16), type == "Frame");
        EXPECT_FALSE(inked(600, kA4Height - 16));
    }
}

// A poster shows only a piece of the page on each sheet, so it is told by its colours.
TEST(Poster, SpreadsThePageRowByRow) {
    for (const int n : {2, 3, 4}) {
        // The printable part of the page, without 16 units at each edge, is cut into n by n equal
        // tiles, so each sheet should show one colour only.
        const double width = (kA4Width - 32) / n, height = (kA4Height - 32) / n;
        std::string content;
        for (int tile = 0; tile < n * n; ++tile) {
            // Integer division and remainder come before the multiplication: with n = 3, tile 5 is
            // in column 2 of row 1. The tile's hex digit becomes the upper half of green, so tile
            // 5 is #FF5000. Sixteen digits are just enough for n = 4.
            content += Rectangle(16 + tile % n * width, 16 + tile / n * height, width, height,
                                 std::string("#FF") + "0123456789ABCDEF"[tile] + "000");
        }
        const auto poster =
            Nup("Poster" + std::to_string(n * 11)).With(Feature("PageQVdmNin1PosterMarginLine", n > 2 ? "ON" : "OFF"));
        Settings settings{poster};
        if (n == 4) {
            // At 1200 dpi a margin of 200 dots is the same 16 units as 100 dots at 600 dpi, so the
            // checks of colour and margin below hold for each n.
            const TicketPaper fineA4{"A4", "psk:ISOA4", 21000, 29700, 9920, 14030, 200};
            settings.push_back(Feature("JobQVdmPrintQualityResolutionForFilter", "1200dpi"));
            for (const char* paper : {"PageQVdmPaperSize", "PageQVdmOutputPaperSize"})
                settings.push_back(PaperFeature(paper, fineA4));
        }
        const PrintRun run(JobOf({Page(content)}, JobTicket(settings)), L"A");
        const auto sheets = RenderPages(run.OutputPath(), 24);
        ASSERT_EQ(sheets.size(), n * n);
        for (int tile = 0; tile < n * n; ++tile) {
            // Looking just inside two opposite corners shows that the tile reaches across the
            // whole printable area. 0xFF0000 + (5 << 12) is 0xFF5000, the colour drawn for tile 5.
            EXPECT_EQ(sheets[tile].At(26, 26), 0xFF0000 + (tile << 12));
            EXPECT_EQ(sheets[tile].At(kA4Width - 26, kA4Height - 26), 0xFF0000 + (tile << 12));
            EXPECT_EQ(sheets[tile].At(6, 500), kWhite);
        }
        // Dashes and margin are counted in dots of the device.
        const std::string cutLines = n == 4 ? R"(StrokeDashArray="1.200000 2.400000" Data="M 16.160000,16.160000 L)"
                                            : R"(StrokeDashArray="2.400000 4.800000" Data="M 16.320000,16.320000 L)";
        // The line starts two dots inside the margin: 102 dots of 0.16 units are 16.32, and 202
        // dots of 0.08 units are 16.16. For n = 2 the margin line is off and must not be found.
        EXPECT_EQ(run.Output().Page(n).markup.find(cutLines) != std::string::npos, n > 2);
    }
}

// Each sheet has four halves, so the count is filled up to a multiple of four. Five pages take two
// sheets: 8 and 1 outside, 2 and 7 inside, then 6 and 3, 4 and 5, with 6 to 8 left empty. With
// N-up, each half takes a whole group of pages. A printed cover is a sheet of its own around the
// rest, and comes first even when it is the back one.
TEST(Booklet, PutsEveryPageOnItsHalf) {
    const struct {
        int pages;
        bool landscape;
        Settings settings;
        int columns, rows;
        Sheets sides;
    } cases[] = {
        {5, false, {Booklet("Left")}, 2, 1, {"- 1", "2 -", "- 3", "4 5"}},
        {4, false, {Booklet("Right")}, 2, 1, {"1 4", "3 2"}},
        {4, true, {Booklet("Top")}, 1, 2, {"4/1", "2/3"}},
        {4, true, {Booklet("Bottom")}, 1, 2, {"1/4", "3/2"}},
        {3, false, {Booklet("Centre")}, 1, 1, {"1", "2", "3"}},  // bound at no edge that is known: no booklet
        {7, false, {Booklet("Top"), Nup("2in1")}, 2, 2, {"7 -/1 2", "3 4/5 6"}},
        {7, true, {Booklet("Left"), Nup("2in1")}, 2, 2, {"7 1/- 2", "3 5/4 6"}},
        {6, false, {Booklet("Left"), Nup("4in1")}, 4, 2, {"- - 1 2/- - 3 4", "5 6 - -/- - - -"}},
        {5, false, {Booklet(), Cover("Back", "PrintSimplex")}, 2, 1, {"5 -", "- -", "4 1", "2 3"}},
        {3, false, {Booklet("Top"), Nup("2in1"), Cover("Front", "PrintSimplex")}, 1, 2, {"-/1", "-/-", "-/2+3", "-/-"}},
    };
    for (const auto& [pages, landscape, settings, columns, rows, sides] : cases) {
        const PrintRun run(PagesOfShape(pages, landscape, settings), L"A");
        EXPECT_EQ(Cells(run, columns, rows), sides);
        const StoredPage first = run.Output().Page(1);
        // The orientation follows the finished side, not the pages: portrait pages bound at the
        // left lie on a landscape side.
        EXPECT_EQ(OptionOf(run.Output().JobTicket(), "ns0000:PageQVdmPaperOrientation"),
                  first.width > first.height ? "Landscape" : "Portrait");
    }
}

// Page 1 is on the outside of the cover, whose inner side stays blank, and pages 2 and 3 follow
// although they come from two documents. Both sides of the cover name its tray, and the blank one
// is marked as such.
TEST(Booklet, IsOneDocumentThatTurnsOnTheShortEdgeInsideItsCover) {
    TestJob job = NumberedJob(2, JobTicket({Booklet(), Cover("Front", "PrintSimplex")}));
    job.documents.push_back({{NumberedPage(3)}});
    const PrintRun run(job, L"A");
    const XpsFile& file = run.Output();
    EXPECT_EQ(file.DocumentCount(), 1);
    for (const char* feature : {"psk:JobDuplexAllDocumentsContiguously", "psk:DocumentDuplex"})
        EXPECT_EQ(OptionOf(file.JobTicket(), feature), "TwoSidedShortEdge");
    for (const int side : {1, 2}) {
        EXPECT_EQ(OptionOf(file.Page(side).ticket, "psk:PageInputBin"), "TRAY2");
        EXPECT_EQ(OptionOf(file.Page(side).ticket, "qv:PageFilterInsertPageType"), side == 2 ? "BlankPage" : "");
    }
    // An inner side needs nothing beyond the job's ticket and so has none of its own.
    EXPECT_EQ(file.Page(3).ticket, std::nullopt);
}

// Rather than against the other half of its side, as if the side were one page.
TEST(Booklet, EachHalfIsTurnedByItsOwnDocumentAloneNotAgainstItsSide) {
    // Only page 1 belongs to the rotated document, yet it shares the outer side with page 4 of the
    // next one.
    TestJob job = NumberedJob(1, JobTicket({Booklet()}));
    job.documents[0].ticket = PartTicket({Feature("PageQVdmRotate180", "ON")});
    job.documents.push_back({{NumberedPage(2), NumberedPage(3), NumberedPage(4)}});
    const PrintRun run(job, L"A");
    EXPECT_THAT(Cells(run, 2, 1), ElementsAre("4 1", "2 3"));
    const PageText outside = run.Text()[0];
    EXPECT_EQ(outside.Line("PAGE-1").angle, 180);
    EXPECT_EQ(outside.Line("PAGE-4").angle, 0);
}

// The sides lie across, so the fold is at half of A4's height. Pages 1 and 3, right of the fold,
// keep the shift of 500 away from it, 48 units; page 2, left of it, keeps the 250, 24 units. There
// is no page 4, and its half gets no border either.
TEST(Booklet, KeepsPagesAndTheirBordersAwayFromTheFold) {
    const double fold = kA4Height / 2;
    const TestPage black = Page(Rectangle(0, 0, kA4Width, kA4Height));
    for (const std::string mode : {"Auto", "Parallel"}) {
        const std::string ticket = JobTicket({Booklet("Left", "ON"), BindShift(mode, 500, 250)});
        const PrintRun run(JobOf({black, black, Page("")}, ticket), L"A");
        const auto sides = RenderPages(run.OutputPath());
        const auto half = [&](int side, double left) { return sides[side].Ink(Box{left, 0, left + fold, kA4Width}); };
        EXPECT_FALSE(half(0, 0));
        EXPECT_NEAR(half(0, fold)->left, fold + 48, 2) << mode;
        EXPECT_NEAR(half(1, 0)->right, fold - 24, 2) << mode;
        EXPECT_NEAR(half(1, fold)->left, fold + 48, 2) << mode;
        // Page 3 is empty, so this measures its border. Auto shrinks it to the width that is left,
        // 561 - 48 - 16 = 497 units, which at A4's proportions makes 703 high. Parallel keeps the
        // full height between the margins, 794 - 32, or about 761.
        EXPECT_NEAR(half(1, fold)->Height(), mode == "Auto" ? 703 : 761, 3);
        // On page 1 the border and the black content are apart: white just past the line, black
        // farther in.
        EXPECT_EQ(sides[0].At(fold + 66, 400), kBlack);
        EXPECT_EQ(sides[0].At(fold + 50, 400), kWhite);
    }
}

// The sheet is the output paper as the job lies, turned for the halves, and not the paper as stored turned once more.
TEST(Booklet, ALandscapeJobsHalvesAreFullSizeOnTheSheetThatItsTicketCallsPortrait) {
    const TestPage black = Page(Rectangle(0, 0, kA4Height, kA4Width), kA4Height, kA4Width);
    const PrintRun run(JobOf({black, black, black, black}, JobTicket({Booklet("Top"), Landscape()})), L"A");
    const StoredPage sheet = run.Output().Page(1);
    EXPECT_LT(sheet.width, sheet.height);
    EXPECT_EQ(OptionOf(run.Output().JobTicket(), "ns0000:PageQVdmPaperOrientation"), "Portrait");
    // Bound at the top, the first side has page 1 in its lower half.
    const auto lower = RenderPages(run.OutputPath())[0].Ink(Box{0, kA4Height / 2, kA4Width, kA4Height});
    ASSERT_TRUE(lower);
    // The content of A4 without its margins of 100 dots, at the scale that fits it into half of the sheet.
    const double scale = (kA4Width - 32) / kA4Height;
    // The scale is about 0.679, which makes the content some 740 by 517 units.
    EXPECT_NEAR(lower->Width(), (kA4Height - 32) * scale, 2);
    EXPECT_NEAR(lower->Height(), (kA4Width - 32) * scale, 2);
}

// A4 with margins of 100 dots at its sides and 400 at its top and bottom, or the other way round.
TicketSetting A4WithUnequalMargins(const std::string& feature, const std::string& option, bool wideSides) {
    // At 600 dpi, 400 dots are 64 units and 100 dots are 16. The printable size has to agree with
    // the margins: 4960 - 2 x 400 leaves 4160 dots.
    const int x = wideSides ? 400 : 100, y = wideSides ? 100 : 400;
    return Feature(feature, option)
        .Scored(feature + "Width", 21000)
        .Scored(feature + "Height", 29700)
        .Scored(feature + "WidthDot", 4960)
        .Scored(feature + "HeightDot", 7015)
        .Scored(feature + "PrintableWidthDot", 4960 - 2 * x)
        .Scored(feature + "PrintableHeightDot", 7015 - 2 * y)
        .Scored(feature + "MarginDotX", x)
        .Scored(feature + "MarginDotY", y)
        .DeviceName("psk:ISOA4");
}

// Input and output paper get the same margins, so that no difference between the two can move the
// content.
Settings OnUnequalMargins(Settings settings, bool wideSides = false) {
    settings.push_back(A4WithUnequalMargins("PageQVdmPaperSize", "A4", wideSides));
    settings.push_back(A4WithUnequalMargins("PageQVdmOutputPaperSize", "UsePaperSize", wideSides));
    return settings;
}

// On a turned sheet the page's content begins elsewhere than the sheet's: each half still lies in the middle of its
// share of what can be printed.
TEST(Nup, CentresTheCellsOfATurnedSheetWhoseMarginsDiffer) {
    const TestPage black = Page(Rectangle(0, 0, kA4Width, kA4Height));
    const PrintRun run(JobOf({black, black}, JobTicket(OnUnequalMargins({Nup("2in1")}))), L"A");
    const Picture sheet = RenderPages(run.OutputPath())[0];
    const double fold = kA4Height / 2, edge = 64;  // the larger margin, 400 dots
    for (const double left : {edge, fold}) {
        // The shares run from 64 to the fold at 561, and from there to 1059. Comparing doubles for
        // equality is sound here, as `left` is a copy of `edge` or of `fold`.
        const double right = left == edge ? fold : kA4Height - edge;
        const auto cell = sheet.Ink(Box{left, 0, right, kA4Width});
        ASSERT_TRUE(cell) << left;
        EXPECT_NEAR(cell->left - left, right - cell->right, 2) << left;
        EXPECT_NEAR(cell->top, kA4Width - cell->bottom, 2) << left;
        // The larger margin is kept all round the sheet: the two pages' content, 100 dots in at their sides and 400
        // at top and bottom, shrinks to what fits the sheet less 400 dots each way.
        const double scale = std::min((kA4Height - 2 * edge) / (2 * kA4Width), (kA4Width - 2 * edge) / kA4Height);
        // The height decides the scale, 666 / 1123 or about 0.593, against 0.627 for the width.
        // The content is then 452 units wide in a share of 497, which leaves about 23 at either
        // side.
        EXPECT_NEAR(cell->Width(), (kA4Width - 32) * scale, 2) << left;
        EXPECT_NEAR(cell->Height(), (kA4Height - 2 * edge) * scale, 2) << left;
    }
}

// On paper whose margins differ, each way of a half is centred by that way's own margins, and so is its border.
TEST(Booklet, CentresEachHalfByTheMarginsOfEachWay) {
    const TestPage black = Page(Rectangle(0, 0, kA4Width, kA4Height));
    const TestPage white = Page("");
    for (const bool wideSides : {false, true}) {
        for (const bool framed : {false, true}) {
            // With black pages the ink is the page's content; with empty ones it is the border
            // alone.
            const TestPage& page = framed ? white : black;
            const Settings settings = OnUnequalMargins({Booklet("Left", framed ? "ON" : "OFF")}, wideSides);
            const PrintRun run(JobOf({page, page, page, page}, JobTicket(settings)), L"A");
            const Picture side = RenderPages(run.OutputPath())[0];
            const double fold = kA4Height / 2, edge = 64;  // the larger margin, 400 dots
            for (const double left : {edge, fold}) {
                SCOPED_TRACE(Format("%s margins, %s, the half from %.0f", wideSides ? "wide side" : "wide top",
                                    framed ? "its border" : "its page", left));
                const double right = left == edge ? fold : kA4Height - edge;
                // Two units more at either side take in a border line that is drawn right on the
                // edge of the share.
                const auto half = side.Ink(Box{left - 2, 0, right + 2, kA4Width});
                ASSERT_TRUE(half);
                EXPECT_NEAR(half->left - left, right - half->right, 2);
                EXPECT_NEAR(half->top, kA4Width - half->bottom, 2);
            }
        }
    }
}

// Pages 3 and 4 are the two sides of the back cover. Page 3 has no settings of its own, yet its
// ticket must name medium, size, tray and output bin.
TEST(Covers, TheInsideOfABackCoverNamesItsWholeSheet) {
    const PrintRun run(NumberedJob(4, JobTicket({Duplex(), Cover("Back", "PrintDuplex")})), L"A");
    const auto inside = run.Output().Page(3).ticket;
    for (const char* feature : {"psk:PageMediaType", "psk:PageOutputBin", "psk:PageMediaSize", "psk:PageInputBin"})
        EXPECT_NE(OptionOf(inside, feature), "") << feature;
}

// Each sheet as its pages, followed by what its ticket says of tray, sides and blankness.
Sheets SheetsWithTickets(const PrintRun& run) {
    Sheets sheets = Cells(run);
    // Output pages count from 1, in step with the sheets. A feature that the ticket lacks adds
    // nothing, so "2" alone is a sheet whose ticket names none of the three.
    for (int number = 0; std::string & sheet : sheets) {
        const auto ticket = run.Output().Page(++number).ticket;
        for (const char* feature : {"psk:PageInputBin", "qv:PageDuplex", "qv:PageFilterInsertPageType"}) {
            if (const std::string option = OptionOf(ticket, feature); !option.empty()) sheet += " " + option;
        }
    }
    return sheets;
}

// A cover takes its pages before the rest is laid out, and N-up does not apply to it: of five
// pages, 1 and 5 go on the covers and 2+3, 4 remain. A back cover printed on one side has its page
// outside, so its blank inside comes first. A sheet before a cover that would have an empty back
// is marked OneSided, as page 5 of seven is. With two pages the front cover uses up both, and
// there is no back cover.
TEST(Covers, ComeFromTheirTraysAndKeepToTheirOwnSheets) {
    const TicketSetting twoUp = Nup("2in1");
    const struct {
        int pages;
        Settings settings;
        Sheets sheets;
    } cases[] = {
        {1,
         {Cover("Front", "Blank"), Cover("Back", "Blank", "Manual")},
         {"- TRAY2 BlankPage", "1", "- Manual BlankPage"}},
        {3,
         {Duplex(), twoUp, Cover("Front", "Blank"), Cover("Back", "Blank")},
         {"- TRAY2 OneSided BlankPage", "1+2", "3", "- TRAY2 OneSided BlankPage"}},
        {5, {twoUp, Cover("Front", "PrintSimplex"), Cover("Back", "PrintSimplex")}, {"1 TRAY2", "2+3", "4", "5 TRAY2"}},
        {3, {Duplex(), Cover("Front", "PrintSimplex")}, {"1 TRAY2 OneSided", "2", "3"}},
        {3, {Duplex(), Cover("Back", "PrintSimplex")}, {"1", "2", "- TRAY2 BlankPage", "3 TRAY2"}},
        {3, {Duplex(), twoUp, Cover("Back", "PrintSimplex")}, {"1+2 OneSided", "- TRAY2 BlankPage", "3 TRAY2"}},
        {7,
         {Duplex(), Cover("Front", "PrintDuplex"), Cover("Back", "PrintDuplex", "TRAY3")},
         {"1 TRAY2", "2 TRAY2", "3", "4", "5 OneSided", "6 TRAY3", "7 TRAY3"}},
        {2, {Duplex(), Cover("Front", "PrintDuplex"), Cover("Back", "PrintDuplex", "TRAY3")}, {"1 TRAY2", "2 TRAY2"}},
        {2,
         {Duplex("BookletNoreduction"), PaperFeature("PageQVdmOutputHalfPaperSize", kPaperA5),
          Cover("Front", "PrintSimplex")},
         {"1 TRAY2 OneSided", "2", "- TRAY2 OneSided BlankPage"}},
    };
    for (const auto& [pages, settings, sheets] : cases)
        EXPECT_EQ(SheetsWithTickets(PrintRun(NumberedJob(pages, JobTicket(settings)), L"A")), sheets);
}

// Bound on three sides, the sheets of a sideways N-up job are turned, and its blank cover with them.
TEST(Covers, ABlankFrontCoverLiesLikeTheSheetsOfAThreeSideBinding) {
    for (const char* type : {"2in1", "4in1"}) {
        for (const bool threeSides : {false, true}) {
            Settings settings{Nup(type), Cover("Front", "Blank")};
            if (threeSides) settings.push_back(Property("QVdmBindingEdge", "3Bind"));
            const PrintRun run(NumberedJob(2, JobTicket(settings)), L"A");
            const StoredPage cover = run.Output().Page(1);
            // Four cells make a square grid, whose sheets are not sideways, so just 2in1 is
            // turned. Comparing with a std::string compares the text and not the pointers.
            const bool turned = threeSides && type == std::string("2in1");
            EXPECT_EQ(cover.width > cover.height, turned) << type << threeSides;
            EXPECT_EQ(OptionOf(cover.ticket, "psk:PageOrientation"), turned ? "Landscape" : "") << type << threeSides;
        }
    }
}

// Page 3 and page 4 share the back cover but belong to different documents. The sheet is that of
// page 4, so page 3 takes over its medium, output bin and orientation, and its text is turned by
// 90 degrees to fit. It still stays in the first document of the output.
TEST(Covers, TheInsideIsTheSameSheetAsTheOutside) {
    TestJob job = NumberedJob(3, JobTicket({Duplex(), Cover("Back", "PrintDuplex")}));
    job.documents.push_back(
        {{NumberedPage(4, kA4Height, kA4Width)},
         PartTicket({Landscape(), Feature("PageQVdmMediaType", "Thick1"), Feature("PageQVdmOutputTray", "SubTray")})});
    const PrintRun run(job, L"A");
    const StoredPage inside = run.Output().Page(3);
    EXPECT_EQ(inside.document, 1);
    EXPECT_EQ(run.Output().Page(4).document, 2);
    EXPECT_GT(inside.width, inside.height);
    EXPECT_EQ(run.Text()[2].Line("PAGE-3").angle, 90);
    EXPECT_EQ(OptionOf(inside.ticket, "psk:PageOrientation"), "Landscape");
    EXPECT_EQ(OptionOf(inside.ticket, "psk:PageMediaType"), "Thick1");
    EXPECT_EQ(OptionOf(inside.ticket, "psk:PageOutputBin"), "SUB");
}

}  // namespace
}  // namespace orbelis::test
