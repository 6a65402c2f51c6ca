// Jobs as other programs write them, and damaged ones, through the pipeline.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <random>
#include <thread>

#include "base/encoding.h"
#include "base/text.h"
#include "base/xml_namespaces.h"
#include "host/package/font_obfuscation.h"
#include "host/package/open_xps.h"
#include "host/package/package_writer.h"
#include "host/package/part_name.h"
#include "host/package/zip_writer.h"
#include "platform/xml_reader.h"
#include "tests/support/outside_tool.h"
#include "tests/support/ticket_builder.h"
#include "tests/support/xps/print_run.h"

namespace orbelis::test {
namespace {

using namespace host;
using namespace testing;

using Entries = std::map<std::string, std::string>;

// Writes the job to a real archive and reads its parts back unpacked, as a map from part name to
// bytes that a test can edit and hand to Store. The reader is declared after the folder and so is
// destroyed before it.
Entries EntriesOf(const TestJob& job) {
    const TemporaryFolder folder;
    WriteJob(job, folder / L"job.xps");
    const ZipReader zip(folder / L"job.xps");
    Entries entries;
    zip.ForEachPart([&](const std::string& name) { entries[name] = zip.Read(name); });
    return entries;
}

// Gives a test a folder of its own with in.xps as the input. The usual course is to take the
// entries of a sound job, change them, Store them and Print, then look at the message or at
// out.xps.
class Package : public Test {
protected:
    // Parts go in unpacked and in the byte order of their names. The map keeps names apart that
    // differ in case alone, so a test can store what the pipeline must take for one part twice.
    void Store(const Entries& entries) {
        ZipWriter zip(input);
        for (const auto& [name, bytes] : entries) zip.Add(name, StoreUnpacked(bytes));
        zip.Commit();
    }

    // Runs without filters, so a changed or refused job is the doing of the package reader and
    // writer. The result is returned unchecked, since many tests want the failure.
    JobResult Print() { return Pipeline({}).Run({.input = input, .output = folder / L"out.xps"}); }

    // Counts in.xps as well: 1 after a refused job means that neither an output nor a temporary
    // file stayed behind.
    auto FileCount() const { return std::ranges::distance(std::filesystem::directory_iterator(folder.Path())); }

    // Prints the input through the filters C and F and compares pictures of the pages, not bytes,
    // because the output may be packed and named differently and still be right. The PDF made from
    // the output is checked for ink on its first page, not for equality.
    void ExpectSameRendering() {
        const PrintRun run(L"C,F", {.input = input});
        const auto before = RenderPages(input, 48);
        // Two blank renderings are equal too, so the input must first be seen to draw something.
        EXPECT_TRUE(before.at(0).Ink());
        EXPECT_TRUE(RenderPages(run.OutputPath(), 48) == before);
        EXPECT_TRUE(RenderPage(ConvertToPdf(run.OutputPath()), 1, 48).Ink());
    }

    TemporaryFolder folder;
    // Initialized from folder, which therefore has to be declared before it.
    std::wstring input = folder / L"in.xps";
};

TEST(PartName, ResolvesAndCompares) {
    // The reference starts from the folder of the page, /a/b: the two dots climb to /a, the single
    // dot adds nothing, and the fragment #1 is dropped, which leaves /a/r/f.ttf.
    EXPECT_EQ(ResolvePartName("/a/b/c.fpage", "../r/./f.ttf#1"), "/a/r/f.ttf");
    // Three steps up from /a are two more than there are folders; the surplus stops at the root.
    EXPECT_EQ(ResolvePartName("/a/c.fpage", "../../../f.ttf"), "/f.ttf");
    EXPECT_EQ(ResolvePartName("/a/c.fpage", "/f.ttf"), "/f.ttf");
    // Keys decide whether two names mean one part. Case does not count, %20 equals a space, %c3%A9
    // equals the two bytes it stands for, and a lone % at the end, which escapes nothing, is kept
    // as it is.
    EXPECT_EQ(PartKey("/My%20Font%c3%A9.TTF%"), PartKey("/my font\xC3\xA9.ttf%"));
}

TEST_F(Package, AJobAsOtherProgramsWriteItRendersAsBefore) {
    const std::string obfuscatedName = "/Fonts/0B1C2D3E-4F50-6172-8394-A5B6C7D8E9FA.odttf";
    std::string font = EntriesOf(NumberedJob(1))[std::string(kTestFont)];
    ToggleFontObfuscation(obfuscatedName, font);
    TestPage obfuscated = NumberedPage(1);
    // The new name begins with a slash, so the markup gets ../../Fonts/ and so on, which climbs
    // from /D/Pages to the root.
    ReplaceAll(obfuscated.markup, kTestFont, "../.." + obfuscatedName);
    obfuscated.markup = AsUtf16(obfuscated.markup);
    obfuscated.resources = {{obfuscatedName, std::string(content_type::kObfuscatedFont), font}};

    TestPage shared =
        Page(R"(<FixedPage.Resources><ResourceDictionary Source="../shared.dict"/></FixedPage.Resources>)" +
             Rectangle(0, 0, 99, 99, "{StaticResource ink}") + ImageRectangle(200, 0, 99, 99, "/My%20Image.png"));
    shared.resources = {Dictionary("/D/shared.dict", R"(<SolidColorBrush x:Key="ink" Color="#00FF00"/>)"),
                        PngImage("/My%20Image.png", 0xFF0000)};
    // Page parts are numbered through the whole job: the first document has 1 and 2, the second 3
    // and 4. So 3.fpage is the second use of the shared page and 4.fpage is NumberedPage(4).
    Entries entries = EntriesOf({.documents = {{{obfuscated, shared}}, {{shared, NumberedPage(4)}}}});

    // The whole part is taken out, so the page exists in pieces alone: eleven of one byte, [0] to
    // [10], and [11].last with the rest. In the map's order [10] and [11] come before [1], so the
    // reader must join pieces by number and not in the order stored.
    const std::string page = entries.extract("/D/Pages/4.fpage").mapped();
    for (int piece = 0; piece < 11; ++piece)
        entries["/D/Pages/4.fpage/[" + std::to_string(piece) + "].piece"] = page[piece];
    entries["/D/Pages/4.fpage/[11].last.piece"] = page.substr(11);
    // A name that ends in a slash is a folder entry, as archivers write them, and not a part.
    entries["/Fonts/"] = "";
    ReplaceAll(entries["/D/Doc2.fdoc"], "/D/Pages", "Pages");
    // From /D/Pages the target climbs to the root and gives /MY IMAGE.PNG, which equals the stored
    // /My%20Image.png once case and escapes are set aside.
    ReplaceAll(entries["/D/Pages/_rels/3.fpage.rels"], "/My%20Image.png", "../../MY IMAGE.PNG");
    Store(entries);
    ExpectSameRendering();
}

// The filters get, and the printer is sent, the XPS that an OpenXPS job stands for.
TEST_F(Package, AnOpenXpsJobPrintsAsTheXpsJobThatItStandsFor) {
    TestPage shared =
        Page(R"(<FixedPage.Resources><ResourceDictionary Source="../shared.dict"/></FixedPage.Resources>)" +
             Rectangle(0, 0, 99, 99, "{StaticResource ink}"));
    shared.resources = {Dictionary("/D/shared.dict", R"(<SolidColorBrush x:Key="ink" Color="#00FF00"/>)")};
    // One page is UTF-16, so the change of namespace has to work on both encodings.
    TestPage wide = NumberedPage(2);
    wide.markup = AsUtf16(wide.markup);
    Entries entries = EntriesOf(JobOf({shared, wide}));
    for (auto& [name, bytes] : entries) {
        const std::string xps = ToUtf8(xmlns::kPageMarkup);
        ReplaceAll(bytes, xps, kOpenXpsNamespace);
        // substr(2) drops the byte order mark, which stands at the start of a part and not before
        // a namespace inside it; with it the search would find nothing.
        ReplaceAll(bytes, AsUtf16(xps).substr(2), AsUtf16(std::string(kOpenXpsNamespace)).substr(2));
    }
    // Makes sure that the replacement reached the package relationships too; otherwise the job
    // would still be plain XPS and the test would prove nothing.
    ASSERT_THAT(entries.at("/_rels/.rels"), HasSubstr("http://schemas.openxps.org/oxps/v1.0/fixedrepresentation"));
    Store(entries);
    ExpectSameRendering();

    const PrintRun run(L"B,A", {.input = input});
    for (const std::string_view name : {"/D/Pages/1.fpage", "/D/shared.dict", "/D/Pages/_rels/1.fpage.rels"}) {
        const std::string bytes = ZipReader(run.OutputPath()).Read(name);
        EXPECT_THAT(bytes, AllOf(HasSubstr("http://schemas.microsoft.com/xps/2005/06"), Not(HasSubstr("openxps"))));
    }
    // The page is expected to stay UTF-16, so both texts are looked for as raw UTF-16 bytes, again
    // without the byte order mark.
    EXPECT_THAT(
        ZipReader(run.OutputPath()).Read("/D/Pages/2.fpage"),
        AllOf(HasSubstr(AsUtf16(ToUtf8(xmlns::kPageMarkup)).substr(2)), Not(HasSubstr(AsUtf16("openxps").substr(2)))));
    EXPECT_THAT(run.Text().at(1).Texts(), ElementsAre("PAGE-2"));
}

TEST_F(Package, GhostscriptsOutputRendersAsBefore) {
    // Two pages from a foreign writer: a word in Helvetica, then an image of two grey samples, 00
    // and A0, scaled up.
    ToolOutput({"gs", "-q", "-sDEVICE=xpswrite", "-o", UnixPath(input), "-c",
                "/Helvetica 40 selectfont 50 500 moveto (One) show showpage "
                "100 100 scale 2 1 8 [2 0 0 1 0 0] <00A0> image showpage"});
    ExpectSameRendering();
}

TEST_F(Package, KeepsAResourceThatNoPageDeclares) {
    Entries entries = EntriesOf(NumberedJob(1));
    // Without its relationships the page names its font in the markup alone, and the job must
    // print all the same.
    entries.erase("/D/Pages/_rels/1.fpage.rels");
    Store(entries);
    ASSERT_EQ(Print().message, "");
    EXPECT_THAT(ReadText(folder / L"out.xps").at(0).Texts(), ElementsAre("PAGE-1"));
}

// Content types say what a resource is; the relationships say what the package, its documents and its pages are.
TEST_F(Package, ContentTypesThatLieMoveNoPart) {
    const Entries sound = EntriesOf(NumberedJob(2));
    // Two sets of lies: the first string, joined from three literals, overrides the types of the
    // relationships, the sequence and the document; the second gives a wrong default for the
    // extension of the pages.
    for (const std::string_view lies : {
             R"(<Override PartName="/_rels/.rels" ContentType="image/png"/>)"
             R"(<Override PartName="/Job.fdseq" ContentType="image/png"/>)"
             R"(<Override PartName="/D/Doc1.fdoc" ContentType="image/png"/>)",
             R"(<Default Extension="fpage" ContentType="image/png"/>)",
         }) {
        Entries entries = sound;
        ReplaceAll(entries.at("/[Content_Types].xml"), "</Types>", std::string(lies) + "</Types>");
        Store(entries);
        ASSERT_EQ(Print().message, "") << lies;
        std::vector<std::string> names;
        ZipReader(folder / L"out.xps").ForEachPart([&](const std::string& name) { names.push_back(name); });
        EXPECT_THAT(names, IsSupersetOf({"/_rels/.rels", "/Job.fdseq", "/D/Doc1.fdoc", "/D/Pages/1.fpage"}));
        // Equal counts show that no part was dropped and none was written a second time under
        // another name.
        EXPECT_EQ(names.size(), sound.size()) << lies;
        EXPECT_THAT(ReadText(folder / L"out.xps"),
                    ElementsAre(testing::Property(&PageText::Texts, ElementsAre("PAGE-1")),
                                testing::Property(&PageText::Texts, ElementsAre("PAGE-2"))));
    }
}

TEST_F(Package, WritesANameOnce) {
    PackageWriter output(folder / L"out.xps");
    output.AddPart("/i.png", content_type::kPng, "one");
    // %2e is an escaped dot and case does not count, so this is /i.png again. The message quotes
    // the name as the second caller gave it.
    EXPECT_THAT([&] { output.AddPart("/I%2epng", content_type::kPng, "two"); },
                ThrowsMessage<PackageError>(HasSubstr("/I%2epng: the part is written twice")));
}

// The reader keeps a few windows of the file, one for each place that it is read at; parts of every size, from
// small to larger than a window, read in no order and from several threads at once, each come whole.
TEST_F(Package, ReadsPartsInAnyOrderFromSeveralThreads) {
    // A fixed seed gives the same parts on each run, so a failure can be repeated.
    std::mt19937 random(7);
    Entries entries;
    for (int n = 0; n < 400; ++n) {
        // Where n is a multiple of 50 a part may have up to 300,000 bytes, elsewhere up to 3,000.
        // The lower limit is 0, so empty parts can occur.
        std::string bytes(std::uniform_int_distribution(0, n % 50 == 0 ? 300'000 : 3'000)(random), '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        entries["/P/" + std::to_string(n)] = std::move(bytes);
    }
    Store(entries);
    const ZipReader zip(input);

    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.first);
    std::vector<std::jthread> readers;
    std::atomic<int> wrong = 0;
    for (unsigned seed = 0; seed < 4; ++seed) {
        // The threads share one reader but each shuffles its own copy of the names with its own
        // seed. They look entries up with at, which does not change the map, and add to wrong,
        // which is atomic because four threads write it.
        readers.emplace_back([&, seed, order = names]() mutable {
            std::ranges::shuffle(order, std::mt19937(seed));
            for (const std::string& name : order) wrong += zip.Read(name) != entries.at(name);
        });
    }
    // Destroying a jthread joins it, so the count is final only after this line.
    readers.clear();
    EXPECT_EQ(wrong, 0);
}

// Past 65,535 entries the archive needs the zip64 records, which spool files of long jobs have.
TEST_F(Package, PrintsAJobOfSeventyThousandParts) {
    Entries entries = EntriesOf(NumberedJob(1));
    // The added images need a content type for their extension.
    ReplaceAll(entries.at("/[Content_Types].xml"), "</Types>",
               R"(<Default Extension="png" ContentType="image/png"/></Types>)");
    const std::string image = PngImage("/i.png", 0xFF0000).bytes;
    // No page refers to these images; the pipeline has to carry them over even so, as the count
    // below shows.
    for (int n = 0; n < 70'000; ++n) entries["/R/" + std::to_string(n) + ".png"] = image;
    Store(entries);
    ASSERT_EQ(Print().message, "");

    const std::wstring output = folder / L"out.xps";
    std::size_t count = 0;
    ZipReader(output).ForEachPart([&](const std::string&) { ++count; });
    EXPECT_EQ(count, entries.size());
    EXPECT_THAT(ReadText(output).at(0).Texts(), ElementsAre("PAGE-1"));
    // Python's zipfile is a reader independent of the one under test: it counts the names from the
    // directory, and testzip returns None when the checksum of every member holds.
    EXPECT_EQ(ToolOutput({"python3", "-c",
                          "import sys, zipfile\n"
                          "with zipfile.ZipFile(sys.argv[1]) as z: print(len(z.namelist()), z.testzip())",
                          UnixPath(output)}),
              std::to_string(entries.size()) + " None\n");
}

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int n = 0; n < times; ++n) repeated += text;
    return repeated;
}

// Elements nested deeper than a real job's cost a time that grows with the square of the depth.
TEST_F(Package, RefusesXmlNestedPastTheBound) {
    // FixedPage is the first level and Path the last, so a depth of 5 takes three Canvas elements.
    const auto nested = [](int depth) {  // FixedPage and Path included
        return Page(Repeated("<Canvas>", depth - 2) + Rectangle(0, 0, 99, 99) + Repeated("</Canvas>", depth - 2));
    };
    // The bound itself is still allowed, and the page goes through two filters that must keep its
    // nesting whole.
    const PrintRun atBound(JobOf({nested(kMaxXmlDepth)}), L"B,A");
    ASSERT_EQ(atBound.Result().message, "");
    // mutool's own stack is too small to draw it.
    const std::string markup = atBound.Output().Page(1).markup;
    int canvases = 0;
    // The search text leaves out the closing bracket so that a Canvas that was given attributes
    // still counts. Closing tags do not match because of their slash.
    for (std::size_t at = 0; (at = markup.find("<Canvas", at)) != markup.npos; ++at) ++canvases;
    EXPECT_EQ(canvases, kMaxXmlDepth - 2);

    const std::string tooDeep = "its elements are nested more than " + std::to_string(kMaxXmlDepth) + " deep";
    WriteJob(JobOf({nested(kMaxXmlDepth + 1)}), input);
    EXPECT_THAT(Print().message, EndsWith("/D/Pages/1.fpage: " + tooDeep));

    Entries entries = EntriesOf(NumberedJob(1));
    // The bound also holds for the package's own parts. The elements go inside the root, so the
    // XML is well-formed and depth is its one fault.
    ReplaceAll(entries.at("/[Content_Types].xml"), "</Types>",
               Repeated("<Types>", 300'000) + Repeated("</Types>", 300'000) + "</Types>");
    Store(entries);
    EXPECT_THAT(Print().message, EndsWith("/[Content_Types].xml: " + tooDeep));
    // Neither refused job has left a file beside the input.
    EXPECT_EQ(FileCount(), 1);
}

// Whichever filter reads a page nested too deep refuses it in one line that names the page and says why, whatever the
// page's encoding and whatever the ticket has the filter do with it, even when it reads on past the page.
TEST_F(Package, EveryFilterRefusesAPageNestedTooDeepInWords) {
    const std::string tooDeep = "its elements are nested more than " + std::to_string(kMaxXmlDepth) + " deep";
    const auto deep = [](bool utf16) {
        // With FixedPage and Path, this number of Canvas elements comes to one level more than the
        // bound.
        TestPage page = Page(Repeated("<Canvas>", kMaxXmlDepth - 1) + Rectangle(0, 0, 99, 99) +
                             Repeated("</Canvas>", kMaxXmlDepth - 1));
        if (utf16) page.markup = AsUtf16(page.markup);
        return page;
    };
    const std::pair<const char*, TicketSetting> tickets[] = {
        {"no change", Feature("PageQVdmWatermark", "OFF")},
        {"watermark", Feature("PageQVdmWatermark", "ON").With(Parameter("PageQVdmWatermarkText", "DRAFT"))},
        {"2 in 1", Feature("PageQVdmNin1", "ON").With(Feature("PageQVdmNin1Type", "2in1"))},
        {"pattern", Feature("JobQVdmPrintQualityPattern", "Fine")},
    };
    // Two encodings, four tickets and four choices of filters make 32 jobs, which is why each
    // expectation carries a label.
    for (const bool utf16 : {false, true}) {
        for (const auto& [ticketName, setting] : tickets) {
            const std::string ticket = TicketBuilder::A4Job().Set(setting).Xml();
            for (const wchar_t* letters : {L"A", L"B", L"P", L"B,A"}) {
                const std::string message =
                    PrintRun(JobOf({deep(utf16), NumberedPage(2)}, ticket), letters).Result().message;
                const std::string where = std::string(utf16 ? "UTF-16" : "UTF-8") + ", " + ticketName + ", " +
                                          ToUtf8(letters) + ": " + message;
                EXPECT_THAT(message, HasSubstr("/D/Pages/1.fpage: " + tooDeep)) << where;
                // These are the less helpful ways to fail: a crash caught late, blame on the
                // syntax, or blame on the sound second page, which a filter may reach after the
                // first.
                EXPECT_THAT(message, Not(AnyOf(HasSubstr("Stack overflow"), HasSubstr("well-formed"),
                                               HasSubstr("/D/Pages/2.fpage"))))
                    << where;
            }
        }
    }
}

// A filter answers with a result alone; the line that the user reads also says what is wrong with the part.
TEST_F(Package, AFilterThatFailsAtAPartIsToldWhatIsWrongWithIt) {
    const std::string ticket = TicketBuilder::A4Job().Xml();
    TestPage cut = NumberedPage(1);
    // Half a ticket breaks off inside its XML, while the job's own ticket stays whole; so the
    // message has to name the page's ticket part.
    cut.ticket = ticket.substr(0, ticket.size() / 2);
    EXPECT_THAT(PrintRun(JobOf({cut}, ticket), L"A").Result().message,
                StartsWith("VELDRX_A at /D/Pages/1.fpage: its PrintTicket /D/Pages/1.fpage.ticket.xml: not "
                           "well-formed XML, or it has a DTD; "));

    std::string capabilities = ticket;
    // The start and end tags of the root change alike, so the XML stays well-formed and its root
    // is what is wrong.
    ReplaceAll(capabilities, "PrintTicket", "PrintCapabilities");
    EXPECT_THAT(PrintRun(JobOf({NumberedPage(1)}, capabilities), L"A").Result().message,
                HasSubstr(": its root is PrintCapabilities, not a PrintTicket; "));
}

// Mends the empty or blank sheets that a ticket's impossible paper gave, as a success.
TEST_F(Package, AFilterThatPlacesByAnImpossiblePaperFailsTheJob) {
    std::string ticket = TicketBuilder::A4Job().Xml();
    // The printable width is 4760 dots on a paper of 4960, with 100 on either side. 32768 is wider
    // than the paper itself and one more than a signed 16-bit number holds.
    ReplaceAll(ticket, "PrintableWidthDot\"><psf:Value xsi:type=\"xsd:integer\">4760<",
               "PrintableWidthDot\"><psf:Value xsi:type=\"xsd:integer\">32768<");
    const PrintRun run(NumberedJob(2, ticket), L"A");
    EXPECT_EQ(run.Outcome(), JobOutcome::Failed);
    EXPECT_THAT(run.Result().message, HasSubstr("the ticket's PageQVdmPaperSize is impossible: a printable area of "
                                                "32768 by 6815 dots at 100,100 on a paper of 4960 by 7015 dots"));
}

TEST_F(Package, MayReplaceItsInput) {
    WriteJob(NumberedJob(2), input);
    // Output and input are one path, so the old package must stay readable until its pages are
    // carried over; the new ticket then shows that the file was replaced.
    EXPECT_EQ(Pipeline({}).Run({.input = input, .output = input, .ticket = "<given/>"}).message, "");
    EXPECT_EQ(XpsFile(input).JobTicket(), "<given/>");
}

TEST_F(Package, DamageIsNamedAndLeavesNoOutput) {
    TestPage page = Page(ImageRectangle(0, 0, 9, 9, "/i.png"));
    page.resources = {PngImage("/i.png", 0)};
    const Entries sound = EntriesOf(JobOf({page, page}, "<ticket/>"));
    const std::string second = "/D/Pages/2.fpage";
    // Pairs a part of the expected message with the damage that causes it. A DOCTYPE is refused in
    // the same words as broken XML. The lone [0].piece has no last piece after it, so the part
    // never ends. The name in other case is a second archive entry for the same part.
    const std::pair<std::string, std::function<void(Entries&)>> cases[] = {
        {"2.fpage: the part is missing", [&](Entries& job) { job.erase(second); }},
        {"i.png: the part is missing", [](Entries& job) { job.erase("/i.png"); }},
        {"Types].xml: the part is missing", [](Entries& job) { job.erase("/[Content_Types].xml"); }},
        {"names no XPS document sequence", [](Entries& job) { job.erase("/_rels/.rels"); }},
        {"2.fpage: not well-formed", [&](Entries& job) { job[second].pop_back(); }},
        {"2.fpage: not well-formed", [&](Entries& job) { job[second].clear(); }},
        {"2.fpage: not well-formed", [&](Entries& job) { ReplaceAll(job[second], "</FixedPage>", ""); }},
        {"2.fpage: not well-formed", [&](Entries& job) { job[second].insert(0, "<!DOCTYPE FixedPage []>"); }},
        {"ticket.xml: not well-formed", [](Entries& job) { job["/Job.fdseq.ticket.xml"] = "<a><b></a>"; }},
        {"rels: not well-formed", [](Entries& job) { job["/D/Pages/_rels/2.fpage.rels"].resize(99); }},
        {"unexpected element PageCintent", [](Entries& job) { ReplaceAll(job["/D/Doc1.fdoc"], "Content", "Cintent"); }},
        {"has no Source", [](Entries& job) { ReplaceAll(job["/D/Doc1.fdoc"], "Source", "Sauce"); }},
        {"the job has no pages", [](Entries& job) { job["/D/Doc1.fdoc"] = "<FixedDocument/>"; }},
        {"a piece is missing", [&](Entries& job) { job[second + "/[0].piece"] = job.extract(second).mapped(); }},
        {"stored twice", [&](Entries& job) { job["/d/pages/2.FPAGE"] = job[second]; }},
    };
    for (const auto& [message, damage] : cases) {
        // Starts from a fresh copy, so the damage of one case does not reach the next.
        Entries entries = sound;
        damage(entries);
        Store(entries);
        EXPECT_THAT(Print().message, AllOf(HasSubstr("in.xps: "), HasSubstr(message)));
        EXPECT_EQ(FileCount(), 1) << message;
    }
}

TEST_F(Package, ADamagedArchiveFailsOrPrintsEveryPage) {
    const TestJob job = JobOf({Page(Rectangle(0, 0, 9, 9)), Page(Rectangle(5, 5, 9, 9))});
    WriteJob(job, input);
    const std::string sound = ReadFileText(input);
    // The default seed makes the 200 rounds the same on each run.
    std::minstd_rand random;
    for (int round = 0; round < 200; ++round) {
        std::string damaged = sound;
        const std::size_t at = random() % sound.size();
        // The remainder is taken before the shift, so exactly one bit of one byte flips.
        damaged[at] ^= 1 << random() % 8;
        // In 20 of the 200 rounds the file is cut off at that byte instead of having a bit
        // flipped.
        WriteFileText(input, round % 10 == 0 ? sound.substr(0, at) : damaged);
        // To fail is a right answer to damage. To succeed with a page lost or altered is not, so
        // whatever is not reported as failed must match the job. Skipping here also keeps the test
        // from reading the output of an earlier round.
        if (Print().outcome == JobOutcome::Failed) continue;
        const XpsFile output(folder / L"out.xps");
        ASSERT_EQ(output.PageCount(), 2) << "byte " << at;
        for (int page : {1, 2}) EXPECT_EQ(output.Page(page).markup, job.documents[0].pages[page - 1].markup);
    }
}

// Bytes before the archive, as a self-extracting one has, move every record from where the directory says it lies.
TEST_F(Package, ReadsAnArchiveThatOtherBytesPrecede) {
    const TestJob job = JobOf({Page(Rectangle(0, 0, 9, 9)), Page(Rectangle(5, 5, 9, 9))});
    WriteJob(job, input);
    // The offsets in the directory are now 100 too small: an entry recorded at 0 lies at 100.
    WriteFileText(input, std::string(100, 'x') + ReadFileText(input));
    ASSERT_EQ(Print().message, "");
    const XpsFile output(folder / L"out.xps");
    ASSERT_EQ(output.PageCount(), 2);
    for (int page : {1, 2}) EXPECT_EQ(output.Page(page).markup, job.documents[0].pages[page - 1].markup);
}

}  // namespace
}  // namespace orbelis::test
