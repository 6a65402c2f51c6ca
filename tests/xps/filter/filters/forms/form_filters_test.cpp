/*
 * Tests the two filters that make and print forms: D captures the first page of a job into a file,
 * and E lays that file over or under the pages of a later job. The Forms fixture gives each test a
 * folder of its own and a form path that Creating and Printing both name, so a test captures first
 * and prints afterwards. Several tests cut the FormFileHeader off the file so that outside zip
 * tools can read the rest, and some put a changed form back. The last tests call the white
 * background detector, the version check and the parts list reader directly.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "base/encoding.h"
#include "base/file.h"
#include "base/format.h"
#include "base/guard.h"
#include "base/text.h"
#include "base/unknown_base.h"
#include "common/stores/form_list_store.h"
#include "host/package/font_obfuscation.h"
#include "tests/support/outside_tool.h"
#include "tests/support/road/workplace.h"
#include "tests/support/thrown.h"
#include "tests/support/ticket_builder.h"
#include "tests/support/xps/print_run.h"
#include "tests/xps/filter/filters/forms/freed_blocks.h"
#include "xps/filter/filters/formc/form_capture.h"
#include "xps/filter/framework/form/form_format.h"
#include "xps/filter/framework/form/white_background.h"
#include "xps/filter/framework/pipeline/xps_filter.h"

namespace orbelis::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Colours as Picture::At gives them, with red in the highest of three bytes.
constexpr unsigned kRed = 0xFF0000;
constexpr unsigned kGreen = 0x00FF00;
constexpr unsigned kBlue = 0x0000FF;

// Gives the filter another "UserSecurityToken" than the pipeline's.
class WithToken final : public CUnknownBase<IPrintPipelineFilter> {
public:
    WithToken(ComPtr<IPrintPipelineFilter> filter, const VARIANT& token) : filter_(std::move(filter)) {
        // token_ gets a copy of its own, so the caller's VARIANT need not live as long as the
        // filter.
        VariantCopy(&token_, const_cast<VARIANT*>(&token));
    }

    STDMETHODIMP InitializeFilter(IInterFilterCommunicator* communicator, IPrintPipelinePropertyBag* properties,
                                  IPrintPipelineManagerControl* control) override {
        // Has to come before the inner InitializeFilter, which would otherwise find the pipeline's
        // own token in the bag.
        properties->AddProperty(L"UserSecurityToken", &token_);
        return filter_->InitializeFilter(communicator, properties, control);
    }
    STDMETHODIMP ShutdownOperation() override { return filter_->ShutdownOperation(); }
    STDMETHODIMP StartOperation() override { return filter_->StartOperation(); }

private:
    ComPtr<IPrintPipelineFilter> filter_;
    Variant token_;
};

PrintRun PrintWithToken(const TestJob& job, const wchar_t* filter, const VARIANT& token) {
    std::vector<host::Filter> filters = BuiltFilters(filter);
    // Only the first filter is wrapped. The wrapper takes over the old object and then stands in
    // its place, so the pipeline has as many filters as before; at(0) throws if none was built.
    filters.at(0).object = MakeObject<WithToken>(std::move(filters[0].object), token);
    host::Pipeline pipeline(std::move(filters));
    return PrintRun(job, pipeline);
}

class Forms : public testing::Test {
protected:
    // The same file parameter serves for making and for printing a form; only the feature tells
    // the two apart.
    static TicketBuilder Ticket(const std::string& feature, const std::wstring& path) {
        return TicketBuilder::A4Job()
            .Set(Feature(feature, "ON"))
            .Set(Parameter("JobQVdmOverlayFileName", ToUtf8(path)));
    }
    TicketBuilder Creating() const { return Ticket("JobQVdmOverlayCreate", form); }
    TicketBuilder Printing() const { return Ticket("JobQVdmOverlayPrint", form); }

    static void Capture(const TestPage& page, const TicketBuilder& ticket) {
        // A capture uses up its job, so EndedByFilter is the sign that the form was made; a
        // capture that went wrong would give Failed.
        EXPECT_EQ(PrintRun(JobOf({page, NumberedPage(2)}, ticket.Xml()), L"D").Outcome(), JobOutcome::EndedByFilter);
    }

    // The captured page, as the form holds it.
    std::string FormMarkup() const {
        // The form file is a FormFileHeader with a zip archive right behind it. Cutting the header
        // off leaves an archive that unzip reads, and the pattern picks the entry of the page,
        // whose name begins with QVForm_RD_.
        WriteFileText(folder / L"form.zip", ReadFileText(form).substr(sizeof(FormFileHeader)));
        return ToolOutput({"unzip", "-p", UnixPath(folder / L"form.zip"), "QVForm_RD_*"});
    }

    // Stands before form, whose initialiser uses it: members are initialised in the order of their
    // declaration.
    TemporaryFolder folder;
    const std::wstring form = folder / L"form.QFO";
};

TEST_F(Forms, CapturedFormIsAnArchiveAndPrintsWithItsResources) {
    // The image is reached in two steps: the page refers to the dictionary, and the dictionary to
    // "Logo.png", which is relative to the dictionary's own part and so means /Shared/Logo.png.
    // Both have to get into the form.
    TestPage page = Page(R"(<FixedPage.Resources><ResourceDictionary Source="/Shared/d.dict"/></FixedPage.Resources>)"
                         R"(<Path Data="M 0,0 L 100,0 100,100 0,100 Z" Fill="{StaticResource b}"/>)" +
                         Text("A&amp;B", 200, 100));
    page.resources = {
        PngImage("/Shared/Logo.png", kGreen),
        Dictionary("/Shared/d.dict", R"(<ImageBrush x:Key="b" ImageSource="Logo.png" Viewbox="0,0,1,1" )"
                                     R"(Viewport="0,0,100,100" ViewboxUnits="Absolute" ViewportUnits="Absolute"/>)")};
    Capture(page, Creating().Orientation("Landscape").Set(Parameter("JobQVdmOverlayOverlayName", "Letterhead")));

    const std::string file = ReadFileText(form);
    const auto header = ByteReader(BytesOfText(file)).At<FormFileHeader>(0).value();  // as the preferences see it
    EXPECT_EQ(TextOf(header.ansiName), "Letterhead");
    // A4 is 210 by 297 millimetres, so the sizes are in tenths of a millimetre: 2100 by 2970.
    // Landscape does not swap them; the orientation has a field of its own.
    EXPECT_EQ(std::tuple(header.version, header.width, header.height, header.orientation),
              std::tuple(2, 2100, 2970, FormOrientation::Landscape));
    WriteFileText(folder / L"form.zip", file.substr(sizeof header));
    // Four parts: the page, the dictionary, the image and the font of the text. The list does not
    // count itself.
    EXPECT_THAT(ToolOutput({"unzip", "-p", UnixPath(folder / L"form.zip"), "parts.txt"}),
                testing::StartsWith("Count=4\r\n0=QVForm_RD_"));

    // D runs in front of E without a form to make, so it has to pass the pages on for E to print
    // the form on them.
    const PrintRun run(NumberedJob(2, Printing().Xml()), L"D,E");
    EXPECT_EQ(run.Render(2).At(50, 50), kGreen);
    EXPECT_THAT(run.Text()[1].Texts(), testing::SizeIs(2));
    EXPECT_NEAR(run.Text()[1].lines.front().originX, 200, 1);
    // The form is printed on two pages, but the job holds its image once.
    EXPECT_EQ(run.Output().PartsOfType("image/png").size(), 1u);
}

// The archive is copied into the form in pieces, whatever its size.
TEST_F(Forms, HoldResourcesOfAnySize) {
    // Bytes that deflate cannot shorten, so the archive stays larger than the 300000 bytes put in.
    // The generator wraps at 32 bits, as unsigned arithmetic does, and its fixed start gives the
    // same bytes in each run.
    std::string noise(300000, '\0');
    uint32_t state = 1;
    for (char& byte : noise) byte = static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
    TestPage page = Page(ImageRectangle(0, 0, 100, 100, "/Shared/Logo.png"));
    // No markup refers to Noise.png. It is captured all the same, because it is a resource of the
    // page.
    page.resources = {PngImage("/Shared/Logo.png", kGreen), {"/Shared/Noise.png", "image/png", noise}};
    Capture(page, Creating());

    const std::string file = ReadFileText(form);
    EXPECT_GT(file.size(), noise.size());
    WriteFileText(folder / L"form.zip", file.substr(sizeof(FormFileHeader)));
    const std::string zip = UnixPath(folder / L"form.zip");
    EXPECT_THAT(ToolOutput({"unzip", "-tq", zip}), HasSubstr("No errors detected"));
    const std::string entries = ToolOutput({"unzip", "-Z1", zip});
    // The page and two images are the three counted parts, and parts.txt itself makes the fourth
    // entry.
    EXPECT_EQ(std::ranges::count(entries, '\n'), 4) << entries;
    EXPECT_THAT(ToolOutput({"unzip", "-p", zip, "parts.txt"}), testing::StartsWith("Count=3\r\n"));

    const PrintRun run(NumberedJob(1, Printing().Xml()), L"E");
    EXPECT_EQ(run.Render(1).At(50, 50), kGreen);
}

// Images are never held whole, so that together they may be larger than all that a form's markup may hold.
TEST_F(Forms, PrintImagesLargerTogetherThanAllThatMarkupMayHold) {
    TestPage page = Page(ImageRectangle(0, 0, 100, 100, "/Shared/Logo.png"));
    page.resources = {PngImage("/Shared/Logo.png", kGreen)};
    // name[8] is the letter before ".png", so the three images have different bytes and cannot be
    // taken for one. Their size of 100000 is the mark by which the script below finds them, so no
    // other part may have it.
    for (const char* name : {"/Shared/A.png", "/Shared/B.png", "/Shared/C.png"})
        page.resources.push_back({name, "image/png", std::string(100000, name[8])});
    Capture(page, Creating());

    // Each grows to a third of the bound and more, in the archive as the capture wrote it.
    constexpr uint64_t kEach = 89 << 20;
    // Three times 89 MiB is 267 MiB, or 279969792 bytes. The assertion stops the build if the
    // bound is ever raised to that or more, as the test would then prove nothing.
    static_assert(3 * kEach > xps::kMaxFormSize);
    // Copies the archive and swaps each entry of 100000 bytes for one of kEach zero bytes, written
    // 1 MiB at a time in 89 pieces. The first 224 bytes are the header and are kept as they are,
    // so this number must stay equal to sizeof(FormFileHeader).
    ToolOutput({"python3", "-c",
                "import io, sys, zipfile\n"
                "data = open(sys.argv[1], 'rb').read()\n"
                "old = zipfile.ZipFile(io.BytesIO(data[224:]))\n"
                "new = io.BytesIO()\n"
                "with zipfile.ZipFile(new, 'w', zipfile.ZIP_DEFLATED) as archive:\n"
                "    for entry in old.infolist():\n"
                "        if entry.file_size != 100000:\n"
                "            archive.writestr(entry, old.read(entry))\n"
                "            continue\n"
                "        with archive.open(entry.filename, 'w') as image:\n"
                "            for piece in range(int(sys.argv[2]) >> 20): image.write(bytes(1 << 20))\n"
                "open(sys.argv[1], 'wb').write(data[:224] + new.getvalue())\n",
                UnixPath(form), std::to_string(kEach)});
    const PrintRun run(NumberedJob(1, Printing().Xml()), L"E");
    EXPECT_EQ(run.Render(1).At(50, 50), kGreen);
    // The printed file is a zip archive too. Its three largest entries must have the full size,
    // which shows that the images went through whole and were not left out.
    EXPECT_EQ(ToolOutput({"python3", "-c",
                          "import sys, zipfile\n"
                          "print(sorted(entry.file_size for entry in zipfile.ZipFile(sys.argv[1]).infolist())[-3:])",
                          UnixPath(run.OutputPath())}),
              Format("[%d, %d, %d]\n", kEach, kEach, kEach));
}

// Adds a part of zeros to the form's archive and lists it as an image `count` times: under one name, or, with `shared`,
// under names of their own that the archive's directory gives to the same bytes.
void AddZerosToForm(const std::wstring& form, int count, int mebibytes, bool shared) {
    // The script numbers the new list lines on from the old ones: after entries 0 and 1 the first
    // added is 2. With `shared` it then copies the directory record of the zeros for every further
    // name and leaves the offset in it alone, so that all point at the same local entry. This
    // needs names of equal length, which "z%05d.png" gives up to 99999, and the end record has 16
    // bits for the number of entries, so there may be at most 65535.
    ToolOutput(
        {"python3", "-c",
         "import io, struct, sys, zipfile\n"
         "data = open(sys.argv[1], 'rb').read()\n"
         "old = zipfile.ZipFile(io.BytesIO(data[224:]))\n"
         "count, shared = int(sys.argv[2]), sys.argv[4] == 'shared'\n"
         "names = [b'z%05d.png' % (i if shared else 0) for i in range(count)]\n"
         "new = io.BytesIO()\n"
         "with zipfile.ZipFile(new, 'w', zipfile.ZIP_DEFLATED) as archive:\n"
         "    for entry in old.infolist():\n"
         "        text = old.read(entry)\n"
         "        if entry.filename == 'parts.txt':\n"
         "            lines = text.decode().split('\\r\\n')[1:-1]\n"
         "            lines += ['%d=%s,0,image/png' % (len(lines) + i, n.decode()) for i, n in enumerate(names)]\n"
         "            text = ('Count=%d\\r\\n' % len(lines) + '\\r\\n'.join(lines) + '\\r\\n').encode()\n"
         "        archive.writestr(entry.filename, text)\n"
         "    with archive.open(names[0].decode(), 'w') as zeros:\n"
         "        for piece in range(int(sys.argv[3])): zeros.write(bytes(1 << 20))\n"
         "raw = new.getvalue()\n"
         "if shared:\n"
         "    end = raw.rfind(b'PK\\5\\6')\n"
         "    size, at = struct.unpack('<II', raw[end + 12:end + 20])\n"
         "    records, position = [], at\n"
         "    while position < at + size:\n"
         "        lengths = struct.unpack('<HHH', raw[position + 28:position + 34])\n"
         "        records.append(raw[position:position + 46 + sum(lengths)])\n"
         "        position += 46 + sum(lengths)\n"
         "    zeros = next(r for r in records if r[46:46 + len(names[0])] == names[0])\n"
         "    records += [zeros[:46] + n + zeros[46 + len(n):] for n in names[1:]]\n"
         "    directory = b''.join(records)\n"
         "    raw = raw[:at] + directory + b'PK\\5\\6' + struct.pack('<HHHHIIH', 0, 0, len(records), len(records),\n"
         "                                                          len(directory), at, 0)\n"
         "open(sys.argv[1], 'wb').write(data[:224] + raw)\n",
         UnixPath(form), std::to_string(count), std::to_string(mebibytes), shared ? "shared" : "same"});
}

// Read anew for each line, 4000 times 32 MiB would come to 125 GiB, while the form file stays
// small because zeros deflate well.
constexpr int kZerosListed = 4000;
constexpr int kZerosMiB = 32;

// A list that names one large part over and over has it read through once, as it is written into the job once: a
// hostile form must not keep the job from printing for days (which the test program's time limit would stop).
TEST_F(Forms, ReadAPartThatTheirListNamesOftenOnce) {
    TestPage page = Page(ImageRectangle(0, 0, 100, 100, "/Shared/Logo.png"));
    page.resources = {PngImage("/Shared/Logo.png", kGreen)};
    Capture(page, Creating());
    AddZerosToForm(form, kZerosListed, kZerosMiB, false);

    const PrintRun run(NumberedJob(1, Printing().Xml()), L"E");
    EXPECT_EQ(run.Render(1).At(50, 50), kGreen);
    // The logo and one part of zeros, for all the 4000 lines that name it.
    EXPECT_EQ(run.Output().PartsOfType("image/png").size(), 2u);
}

// An archive whose directory names the same bytes under a thousand names is damaged, and no bomb that fills the job.
TEST_F(Forms, WhoseEntriesShareTheirBytesAreDamaged) {
    Capture(Page(Rectangle(0, 0, 200, 200, "#FF0000")), Creating());
    AddZerosToForm(form, kZerosListed, kZerosMiB, true);
    WriteFileText(folder / L"form.zip", ReadFileText(form).substr(sizeof(FormFileHeader)));
    // Makes sure that the changed archive can still be listed and holds the last name, z03999.png.
    // Otherwise the form could be refused for a mistake in the script, and the test would pass for
    // the wrong reason.
    ASSERT_THAT(ToolOutput({"unzip", "-l", UnixPath(folder / L"form.zip")}),
                HasSubstr(Format("z%05d.png", kZerosListed - 1)));

    const PrintRun run(NumberedJob(1, Printing().Xml()), L"E");
    // The page comes out as it went in: the form is left out, and the job prints without it.
    EXPECT_EQ(run.Output().Page(1).markup, NumberedPage(1).markup);
}

TEST_F(Forms, KeepColourProfilesAndNamesBeyondTheCodePage) {
    // The profile is named only within a colour, and relative to the page: from /D/Pages/1.fpage,
    // ../Shared/Print.ICC is /D/Shared/Print.ICC. The capture has to find it there, and printing
    // has to put the new part name in its place.
    TestPage page = Page(R"(<Path Fill="ContextColor ../Shared/Print.ICC 1,0.5,0.25,0" Data="M 0,0 L 9,0 9,9 Z"/>)");
    page.resources = {{"/D/Shared/Print.ICC", "application/vnd.ms-color.iccprofile", "profile"}};
    struct Case {
        std::wstring name;
        std::string ansi;
        std::wstring wide;
    };
    const std::wstring cyrillic = L"\u0424\u043E\u0440\u043C\u0430 \U0001F600";
    // The code page has only a look-alike for the first letter, which would give another name.
    const std::wstring latvian = L"\u0100boli";
    // The wide name is filled only if the code page cannot hold the name. Otherwise it stays empty
    // and the narrow one is cut to its room, here 63 of the 70 letters. Each round overwrites the
    // same form, so the print below uses the last one.
    for (const auto& [name, ansi, wide] : std::vector<Case>{
             {cyrillic, "", cyrillic}, {latvian, "", latvian}, {std::wstring(70, L'n'), std::string(63, 'n'), L""}}) {
        Capture(page, Creating().Set(Parameter("JobQVdmOverlayOverlayName", ToUtf8(name))));
        const auto header = ByteReader(BytesOfText(ReadFileText(form))).At<FormFileHeader>(0).value();
        EXPECT_EQ(std::tuple(std::string(TextOf(header.ansiName)), std::wstring(TextOf(header.wideName))),
                  std::tuple(ansi, wide))
            << ToUtf8(name);
    }

    const PrintRun run(NumberedJob(2, Printing().Xml()), L"E");
    const auto profiles = run.Output().PartsOfType("application/vnd.ms-color.iccprofile");
    // Two pages use the profile, and one part serves both.
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(run.Output().Part(profiles[0]).bytes, "profile");
    EXPECT_THAT(run.Output().Page(2).markup, HasSubstr("ContextColor " + profiles[0] + " 1,0.5,0.25,0"));
}

// Such a font is mixed with the GUID of its file name, which it keeps for that reason.
TEST_F(Forms, KeepObfuscatedFontsUnderTheirOwnFileNames) {
    const std::string file = "0B1C2D3E-4F50-6172-8394-A5B6C7D8E9FA.odttf";
    std::string font = ReadFileText(LR"(\\?\unix\usr\share\fonts\truetype\liberation\LiberationSans-Regular.ttf)");
    host::ToggleFontObfuscation("/D/Resources/" + file, font);
    TestPage page = Page(R"(<Glyphs Fill="#000000" FontUri="../Resources/)" + file +
                         R"(" FontRenderingEmSize="40" OriginX="50" OriginY="100" UnicodeString="Hidden"/>)");
    page.resources = {{"/D/Resources/" + file, "application/vnd.ms-package.obfuscated-opentype", font}};
    Capture(page, Creating());
    WriteFileText(folder / L"form.zip", ReadFileText(form).substr(sizeof(FormFileHeader)));
    EXPECT_THAT(ToolOutput({"unzip", "-p", UnixPath(folder / L"form.zip"), "parts.txt"}),
                HasSubstr("/" + file + ",2,"));

    const PrintRun run(NumberedJob(2, Printing().Xml()), L"E");
    const auto fonts = run.Output().PartsOfType("application/vnd.ms-package.obfuscated-opentype");
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_THAT(fonts[0], testing::EndsWith("/" + file));
    EXPECT_NEAR(run.Text()[1].Line("Hidden").originX, 50, 1);
    // Ink at the text shows that the bytes still fit the name; the markup alone would look right
    // even with a font that cannot be read.
    EXPECT_TRUE(run.Render(2).Ink(Box{40, 60, 200, 110}));
}

// A form whose list has no dictionary is drawn through the brush of its page, which is then a part of the job.
TEST_F(Forms, ThatAreOnlyReferencedArePaintedThroughTheirBrush) {
    Capture(Page(Rectangle(0, 0, 200, 200, "#FF0000")), Creating());
    const std::string file = ReadFileText(form);
    WriteFileText(folder / L"form.zip", file.substr(sizeof(FormFileHeader)));
    ToolOutput({"unzip", "-q", UnixPath(folder / L"form.zip"), "-d", UnixPath(folder / L"")});
    std::string list = ReadFileText(folder / L"parts.txt");
    // Kind 3 marks the page's dictionary. With 7 in its place no entry of the list is a dictionary
    // any more, and the count of 1 makes sure that exactly one line was changed.
    ASSERT_EQ(ReplaceAll(list, ",3,", ",7,"), 1);
    WriteFileText(folder / L"parts.txt", list);
    // Skips the line break and "0=", three characters, and takes the name up to the next comma,
    // which is the archive entry of the page.
    const size_t start = list.find("\n0=") + 3;
    const std::wstring pageEntry = FromUtf8(list.substr(start, list.find(',', start) - start));
    // zip adds to an archive that exists, so the old one has to go first, or entries of it would
    // remain.
    ASSERT_EQ(DeleteFileW((folder / L"form.zip").c_str()), TRUE);
    ToolOutput({"zip", "-q", "-j", "-X", UnixPath(folder / L"form.zip"), UnixPath(folder / L"parts.txt"),
                UnixPath(folder / pageEntry)});
    WriteFileText(form, file.substr(0, sizeof(FormFileHeader)) + ReadFileText(folder / L"form.zip"));

    // and another job reads it at the same time
    const UniqueHandle reader(
        CreateFileW(form.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    // The form covers 0 to 200 and the page's rectangle 100 to 300 in both directions. At 50 only
    // the form is seen; at 150 the two overlap, and the colour there tells which lies on top: blue
    // for Back, red for Front.
    for (const auto& [placement, overlap] : {std::pair("Back", kBlue), std::pair("Front", kRed)}) {
        const PrintRun run(JobOf({Page(Rectangle(100, 100, 200, 200, "#0000FF"))},
                                 Printing().Set(Feature("JobQVdmOverlayPrintPlacement", placement)).Xml()),
                           L"E");
        EXPECT_THAT(run.Output().Page(1).markup, HasSubstr(R"(<ResourceDictionary Source="/Resource/Form/QVForm_RD_)"));
        const Picture picture = run.Render(1);
        EXPECT_EQ(std::tuple(picture.At(50, 50), picture.At(150, 150)), std::tuple(kRed, overlap)) << placement;
    }
}

TEST_F(Forms, StandWhereTheSettingsPutThem) {
    const std::wstring other = folder / L"other.QFO";
    Capture(Page(Rectangle(0, 0, 200, 200, "#FF0000")), Creating());
    Capture(Page(Rectangle(0, 0, 200, 200, "#00FF00")), Ticket("JobQVdmOverlayCreate", other));
    const TestPage page = Page(Rectangle(100, 100, 200, 200, "#0000FF"));
    struct Case {
        TicketSetting setting;
        // The colour at (50, 50) on each page in turn, white where no form is printed.
        std::vector<unsigned> forms;
        unsigned overlap;  // on the first page
    };
    // Without a placement the form lies at the back, so blue is expected at the overlap.
    // JobQVdmOtherOverlayPrint keeps the first form for page 1 and gives the other one to the
    // pages after it.
    for (const auto& [setting, forms, overlap] :
         std::vector<Case>{{Feature("JobQVdmOverlayPrintPlacement", "Front"), {kRed, kRed, kRed}, kRed},
                           {Feature("JobQVdmOverlayPrintPlacement", "FrontTransparent"), {kRed, kRed, kRed}, kRed},
                           {Feature("JobQVdmOverlayPrintPages", "1stPageOnly"), {kRed, kWhite, kWhite}, kBlue},
                           {Feature("JobQVdmOverlayPrintPages", "EvenPage"), {kWhite, kRed, kWhite}, kBlue},
                           {Feature("JobQVdmOverlayPrintPages", "OddPage"), {kRed, kWhite, kRed}, kBlue},
                           {Feature("JobQVdmOtherOverlayPrint", "ON"), {kRed, kGreen, kGreen}, kBlue},
                           {Property("QVdmOverlay", "Printer"), {kWhite, kWhite, kWhite}, kBlue}}) {
        SCOPED_TRACE(setting.name + " " + setting.option);
        TestJob job =
            JobOf({page}, Printing().Set(Parameter("JobQVdmOtherOverlayFileName", ToUtf8(other))).Set(setting).Xml());
        // The job has three pages, one in the first document and two in the second, and the page
        // numbers run through the whole job. EvenPage gives white, red, white, as page 2 is the
        // first page of the second document; counting anew in each document would give white,
        // white, red.
        job.documents.push_back({{page, page}, std::nullopt});
        const auto pictures = RenderPages(PrintRun(job, L"E").OutputPath(), 12);
        for (size_t i = 0; i < forms.size(); ++i) EXPECT_EQ(pictures.at(i).At(50, 50), forms[i]) << i;
        EXPECT_EQ(pictures[0].At(150, 150), overlap);
    }
    const PrintRun off(JobOf({page}, Printing().Set(Feature("JobQVdmOverlayPrint", "OFF")).Xml()), L"E");
    // Compared in full: with printing off, the markup must not be touched.
    EXPECT_EQ(off.Output().Page(1).markup, page.markup);
}

TEST_F(Forms, ReachPagesHoweverTheyAreWritten) {
    Capture(Page(Rectangle(0, 0, 200, 200, "#FF0000")), Creating());
    const std::string content = Rectangle(100, 100, 200, 200, "#0000FF");
    // The second page has "</FixedPage>" within a comment as well, so a plain search for the end
    // tag could stop at the wrong one. The third has resources, and the form must come behind
    // them, since they have to be the first child.
    std::vector pages{Page(content), Page(content + "<!-- </FixedPage> -->"),
                      Page(R"(<FixedPage.Resources><ResourceDictionary><SolidColorBrush x:Key="b" Color="#0000FF"/>)"
                           "</ResourceDictionary></FixedPage.Resources>" +
                           Rectangle(100, 100, 200, 200, "{StaticResource b}"))};
    // In UTF-16 a search for tags written in single bytes finds nothing.
    pages[0].markup = AsUtf16(pages[0].markup);
    for (const auto& [placement, overlap] : {std::pair("Back", kBlue), std::pair("Front", kRed)}) {
        const PrintRun run(JobOf(pages, Printing().Set(Feature("JobQVdmOverlayPrintPlacement", placement)).Xml()),
                           L"E");
        // (250, 250) lies outside the form and stays blue whatever the placement, which shows that
        // the page's own content came through.
        for (const Picture& page : RenderPages(run.OutputPath(), 12))
            EXPECT_EQ(std::tuple(page.At(50, 50), page.At(150, 150), page.At(250, 250)),
                      std::tuple(kRed, overlap, kBlue));
        EXPECT_THAT(run.Output().Page(3).markup, Not(HasSubstr("</Canvas><FixedPage.Resources>")));
    }
}

// Pages that are not plain UTF-8 markup are parsed, and must come out as if every page were.
TEST_F(Forms, AndWatermarksTakeEveryPageAsTheParserDoes) {
    Capture(Page(Text("Zo\u00EB", 50, 50)), Creating());
    Workplace workplace;
    const auto watermark =
        workplace.UseWatermark([](WatermarkRecord& mark) { CopyText(mark.szWmkStr, L"\u00C4rger"); });
    const auto print = [&](const TestPage& page, const wchar_t* filter) {
        // The markup check is turned off because the bad pages below have to reach the filter,
        // which must be the one to refuse them.
        host::JobRequest request{
            .ticket = filter == std::wstring_view(L"B") ? workplace.Ticket(watermark) : Printing().Xml(),
            .checkMarkup = false};
        return PrintRun(JobOf({page}), filter, request);
    };

    std::string latin = Page(Text("Caf\u00E9", 100, 300)).markup;
    // In ISO-8859-1 the letter is the single byte E9, which is not valid UTF-8 where it stands.
    // Only a reader that follows the declaration gets the text right.
    ReplaceAll(latin, "\u00E9", "\xE9");
    const TestPage declared{R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" + latin};
    for (const auto& [filter, added] : {std::pair(L"E", "Zo\u00EB"), std::pair(L"B", "\u00C4rger")}) {
        SCOPED_TRACE(ToUtf8(filter));
        EXPECT_THAT(print(declared, filter).Text().at(0).Texts(), testing::UnorderedElementsAre("Caf\u00E9", added));
        // An element left open, a prefix without a namespace, an entity that is not declared, and
        // the byte C3, which begins a UTF-8 sequence that the quote after it breaks off. A filter
        // that only pasted its markup into the text would pass them all on.
        for (const std::string_view content : {"<Canvas>", "<y:Path/>", R"(<Path Fill="&nbsp;" Data="M 0,0 L 9,9"/>)",
                                               "<Path Fill=\"\xC3\" Data=\"M 0,0 L 9,9\"/>"}) {
            EXPECT_EQ(print(Page(content), filter).Outcome(), JobOutcome::Failed) << content;
        }
    }
}

TEST_F(Forms, StandAloneOnAPageWithoutContent) {
    Capture(Page(Rectangle(0, 0, 200, 200, "#FF0000")), Creating());
    const std::string empty = Page("").markup;
    for (const char* placement : {"Back", "Front"}) {
        // One empty page is plain UTF-8 and the other UTF-16, so that both the direct and the
        // parsed way are covered.
        const PrintRun run(JobOf({{empty}, {AsUtf16(empty)}},
                                 Printing().Set(Feature("JobQVdmOverlayPrintPlacement", placement)).Xml()),
                           L"E");
        for (const int page : {1, 2}) {
            // With no content there is nothing to wrap, so two canvases must not open one right
            // after the other.
            EXPECT_THAT(run.Output().Page(page).markup, Not(HasSubstr("<Canvas><Canvas"))) << placement << page;
            EXPECT_EQ(run.Render(page).At(50, 50), kRed) << placement << page;
        }
    }
}

// Even with E_FAIL, which a damaged form would give: the page must not print without its form as if it had it.
TEST_F(Forms, ThatCannotJoinTheJobFailItWhateverTheFailure) {
    // The image gives the form a resource beside its page, so that printing it needs new parts in
    // the job.
    TestPage logo = Page(ImageRectangle(0, 0, 100, 100, "/Shared/Logo.png"));
    logo.resources = {PngImage("/Shared/Logo.png", kGreen)};
    Capture(logo, Creating());
    // A general failure and a full disk must end alike. DamagedFormLeavesThePagesAsTheyAre is the
    // contrast: there the form itself is bad, and the page prints without it.
    for (const HRESULT failure : {E_FAIL, STG_E_MEDIUMFULL}) {
        const PrintRun run(NumberedJob(2, Printing().Xml()), L"E",
                           {.observer = FailCall(1, PipelineCall::GetNewEmptyPart, failure)});
        EXPECT_EQ(run.Outcome(), JobOutcome::Failed) << failure;
    }
}

TEST_F(Forms, DamagedFormLeavesThePagesAsTheyAre) {
    Capture(Page(Text("FORM", 50, 50)), Creating());
    const std::string good = ReadFileText(form);
    // Works on a copy, with all bits of one byte turned over. The offset must lie within the file,
    // or replace throws std::out_of_range, so the 5000 used below needs a form longer than that.
    const auto flipped = [&](size_t at) { return std::string(good).replace(at, 1, 1, static_cast<char>(~good[at])); };
    // Writes into the last directory record, where the uncompressed size stands 24 bytes in. The
    // bytes are little-endian: F0 FF FF 7F is 0x7FFFFFF0, which claims almost 2 GiB for a small
    // part.
    const std::string huge = std::string(good).replace(good.rfind("PK\1\2") + 24, 4, "\xF0\xFF\xFF\x7F");
    // A part whose bytes read whole but whose CRC, as the archive's directory gives it, does not match them.
    const std::string badCrc = flipped(good.find("PK\1\2") + 16);
    // The cuts leave less than the header, the header alone (224 bytes) and half the file. The
    // flipped bytes lie in the header at 0 and 4, and behind it at 5000.
    for (const std::string& bad : {good.substr(0, 100), good.substr(0, 224), good.substr(0, good.size() / 2),
                                   flipped(0), flipped(4), flipped(5000), huge, badCrc}) {
        WriteFileText(form, bad);
        EXPECT_EQ(PrintRun(NumberedJob(1, Printing().Xml()), L"E").Output().Page(1).markup, NumberedPage(1).markup);
    }
    ASSERT_EQ(DeleteFileW(form.c_str()), TRUE);
    // A form that is not there is treated like a damaged one: the job prints, and its page is
    // unchanged.
    const PrintRun missing(NumberedJob(1, Printing().Xml()), L"E");
    EXPECT_EQ(std::tuple(missing.Outcome(), missing.Output().Page(1).markup),
              std::tuple(JobOutcome::Printed, NumberedPage(1).markup));
}

// Mends the cancelled job by which the filter said nothing of a form that it failed to make: nothing was printed, and
// the user heard of no fault.
TEST_F(Forms, FailedCaptureFailsTheJobNamingTheFormAndKeepsTheOldForm) {
    const auto failedCapture = [](const TestPage& page, const TicketBuilder& ticket) {
        const PrintRun run(JobOf({page, NumberedPage(2)}, ticket.Xml()), L"D");
        EXPECT_EQ(run.Outcome(), JobOutcome::Failed);
        return run.Result().message;
    };
    // Stands for a form from an earlier capture. No failed attempt may replace or empty it, which
    // the last look at the file checks after all that name it.
    WriteFileText(form, "old");
    const std::string named = "VELDRX_D at /D/Pages/1.fpage: the form \"" + ToUtf8(form) + "\" is not made; ";
    EXPECT_THAT(failedCapture(Page(ImageRectangle(0, 0, 9, 9, "/missing.png")), Creating()), StartsWith(named));
    EXPECT_THAT(failedCapture(NumberedPage(1), Creating().Remove("JobQVdmOverlayFileName")),
                HasSubstr("the form \"\" is not made: the form to be made has no file name"));
    // With QVdmOverlay set to Printer no form is made, though the feature is ON, and both pages
    // pass.
    EXPECT_EQ(
        PrintRun(NumberedJob(2, Creating().Set(Property("QVdmOverlay", "Printer")).Xml()), L"D").Output().PageCount(),
        2);
    EXPECT_EQ(ReadFileText(form), "old");

    // The folder of this form does not exist and must not be created for it.
    const std::wstring nowhere = folder / L"missing\\form.QFO";
    EXPECT_THAT(failedCapture(NumberedPage(1), Ticket("JobQVdmOverlayCreate", nowhere)),
                HasSubstr("the form \"" + ToUtf8(nowhere) + "\" is not made; "));
    EXPECT_EQ(GetFileAttributesW(nowhere.c_str()), INVALID_FILE_ATTRIBUTES);
}

// A variable of the user's environment, while the test runs; without a value it is not set.
class UserVariable {
public:
    // The name is kept as a pointer, so it has to outlive the object, as a literal does. An old
    // value is remembered only if there was one, so that the destructor can tell setting it back
    // from removing the variable, which a null value does.
    UserVariable(const wchar_t* name, const std::optional<std::wstring>& value) : name_(name) {
        wchar_t old[MAX_PATH] = {};
        if (GetEnvironmentVariableW(name, old, MAX_PATH)) old_ = old;
        SetEnvironmentVariableW(name, value ? value->c_str() : nullptr);
    }
    ~UserVariable() { SetEnvironmentVariableW(name_, old_ ? old_->c_str() : nullptr); }

private:
    const wchar_t* name_;
    std::optional<std::wstring> old_;
};

std::vector<std::wstring> FilesIn(const TemporaryFolder& folder) {
    std::vector<std::wstring> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().wstring());
    return names;
}

// The archive and the form are made beside each other in the user's temporary folder, and the form is moved from
// there; whether it could be or not, nothing of either stays behind.
TEST_F(Forms, AreMadeInTheUsersTemporaryFolderAndLeaveNothingThere) {
    // Declared before the variable that names it, so that TMP is set back before the folder goes.
    TemporaryFolder userTemp;
    const UserVariable tmp(L"TMP", userTemp.Path());
    Capture(Page(Rectangle(0, 0, 200, 200, "#FF0000")), Creating());
    EXPECT_EQ(ReadFileText(form).substr(0, 4), "QFO3");
    EXPECT_THAT(FilesIn(userTemp), testing::IsEmpty());

    const std::wstring nowhere = folder / L"missing\\form.QFO";
    // The page itself is good, so this fails only at the move into the missing folder, when the
    // temporary files have already been made.
    EXPECT_EQ(PrintRun(NumberedJob(1, Ticket("JobQVdmOverlayCreate", nowhere).Xml()), L"D").Outcome(),
              JobOutcome::Failed);
    EXPECT_THAT(FilesIn(userTemp), testing::IsEmpty());

    // A folder that the user names is where the files go, or nowhere.
    const UserVariable missing(L"TMP", userTemp / L"missing");
    const std::wstring other = folder / L"other.QFO";
    EXPECT_EQ(PrintRun(NumberedJob(1, Ticket("JobQVdmOverlayCreate", other).Xml()), L"D").Outcome(),
              JobOutcome::Failed);
    EXPECT_EQ(GetFileAttributesW(other.c_str()), INVALID_FILE_ATTRIBUTES);
}

// For a user without TMP, the profile folder takes its place, before the temporary folder of the process.
TEST_F(Forms, AreMadeInTheUsersProfileFolderWhenTheUserHasNoTemporaryFolder) {
    TemporaryFolder profile;
    const UserVariable noTmp(L"TMP", std::nullopt);
    {
        // In a scope of its own, so that the variable is set back before the good profile folder
        // is tried. A profile folder that is missing fails the capture; the temporary folder of
        // the process is not used instead.
        const UserVariable missing(L"USERPROFILE", profile / L"missing");
        EXPECT_EQ(PrintRun(NumberedJob(1, Creating().Xml()), L"D").Outcome(), JobOutcome::Failed);
        EXPECT_EQ(GetFileAttributesW(form.c_str()), INVALID_FILE_ATTRIBUTES);
    }
    const UserVariable userProfile(L"USERPROFILE", profile.Path());
    Capture(Page(Rectangle(0, 0, 200, 200, "#FF0000")), Creating());
    EXPECT_EQ(ReadFileText(form).substr(0, 4), "QFO3");
    EXPECT_THAT(FilesIn(profile), testing::IsEmpty());
}

// The list names the page first, then each resource once with its kind, and counts them all.
TEST_F(Forms, ListThePageFirstAndEachResourceWithItsKind) {
    // Captures a page, checks the list against the archive and gives back the kinds of the
    // resources without the page's own. They come as a multiset, so the order of the resources is
    // not part of the check.
    const auto kindsListed = [&](const TestPage& page) {
        Capture(page, Creating());
        WriteFileText(folder / L"form.zip", ReadFileText(form).substr(sizeof(FormFileHeader)));
        const std::string zip = UnixPath(folder / L"form.zip");
        const std::string list = ToolOutput({"unzip", "-p", zip, "parts.txt"});
        // The lines are views into `list`, which therefore has to stay as it is while they are
        // used. The list ends with a line break, so the last piece is empty and is taken off; the
        // others still end in '\r'.
        std::vector<std::string_view> lines = Split(list, '\n');
        EXPECT_EQ(lines.back(), "");
        lines.pop_back();
        // For a page with three resources there are five lines, the count and the entries 0 to 3,
        // so Count=4.
        EXPECT_EQ(lines.front(), Format("Count=%d\r", lines.size() - 1));
        EXPECT_THAT(
            std::string(lines.at(1)),
            testing::AllOf(StartsWith("0=QVForm_RD_"),
                           testing::EndsWith(".xml,3,application/vnd.ms-package.xps-resourcedictionary+xml\r")));
        std::multiset<std::string> kinds;
        for (size_t i = 2; i < lines.size(); ++i) {
            // The count takes the first line, so entry n stands in lines[n + 1]: lines[2] begins
            // with "1=".
            EXPECT_THAT(std::string(lines[i]), StartsWith(Format("%d=", i - 1)));
            kinds.emplace(Split(lines[i], ',').at(1));
        }
        const std::string entries = ToolOutput({"unzip", "-Z1", zip});
        // The lines have one more than the counted parts, for the count itself, and the archive
        // has one more, for parts.txt, so the two numbers are equal.
        EXPECT_EQ(std::ranges::count(entries, '\n'), static_cast<std::ptrdiff_t>(lines.size()))
            << entries;  // and the list
        return kinds;
    };
    EXPECT_THAT(kindsListed(Page(Rectangle(0, 0, 200, 200, "#FF0000"))), testing::IsEmpty());

    TestPage page = Page(ImageRectangle(0, 0, 100, 100, "/Shared/A.png") +
                         ImageRectangle(100, 0, 100, 100, "/Shared/B.png") + Text("Form", 50, 300));
    page.resources = {PngImage("/Shared/A.png", kGreen), PngImage("/Shared/B.png", kBlue)};
    // Two images of kind 0, and the font of the text with kind 1.
    EXPECT_EQ(kindsListed(page), (std::multiset<std::string>{"0", "0", "1"}));
}

// Where a part could not be passed on, the job fails: it would have printed without that page, as a success.
TEST_F(Forms, WithoutACaptureAPartThatCannotBePassedOnFailsTheJob) {
    // The job asks for no form, so D only passes parts on. The failure is put on sending page 2,
    // and the message has to name that page.
    const PrintRun run(NumberedJob(2), L"D", {.observer = [](host::PipelineCall call, std::string_view part) {
                           return call == host::PipelineCall::SendPart && part.ends_with("/2.fpage") ? E_FAIL : S_OK;
                       }});
    EXPECT_EQ(run.Outcome(), JobOutcome::Failed);
    EXPECT_THAT(run.Result().message, StartsWith("VELDRX_D at /D/Pages/2.fpage: "));
}

// A form is made of the first page alone, and nothing of its job goes on, though every part is read; without a form to
// make, every part goes on in its order, the package just before the sequence.
TEST_F(Forms, TakeTheFirstPageAloneAndSendNothingOfTheirJob) {
    const auto run = [](const TicketBuilder& ticket, std::vector<std::string>& sent) {
        TestJob job = NumberedJob(2, ticket.Xml());
        // The same document again, whose pages then come as 3 and 4.
        job.documents.push_back(job.documents[0]);
        int partsRead = 0;
        const PrintRun printed(job, L"D", {.observer = [&](host::PipelineCall call, std::string_view part) {
                                   if (call == host::PipelineCall::SendPart) sent.emplace_back(part);
                                   if (call == host::PipelineCall::GetXpsPart) ++partsRead;
                                   return S_OK;
                               }});
        return std::pair(printed.Outcome(), partsRead);
    };
    std::vector<std::string> passed;
    // The run without a form gives the number of parts that a full reading takes. The capture has
    // to reach the same number, though it needs only page 1.
    const auto [printed, partsOfJob] = run(TicketBuilder::A4Job(), passed);
    EXPECT_EQ(printed, JobOutcome::Printed);
    EXPECT_THAT(passed, testing::ElementsAre("/", "/Job.fdseq", "/D/Doc1.fdoc", "/D/Pages/1.fpage", "/D/Pages/2.fpage",
                                             "/D/Doc2.fdoc", "/D/Pages/3.fpage", "/D/Pages/4.fpage"));

    std::vector<std::string> sent;
    EXPECT_EQ(run(Creating(), sent), std::pair(JobOutcome::EndedByFilter, partsOfJob));
    EXPECT_THAT(sent, testing::IsEmpty());
    EXPECT_THAT(FormMarkup(), testing::AllOf(HasSubstr("PAGE-1"), Not(HasSubstr("PAGE-2"))));
}

// The process could read and write the form itself, but it works for the user, and as no one else.
TEST_F(Forms, AreReadAndWrittenAsTheUserOrNotAtAll) {
    Capture(Page(Rectangle(0, 0, 200, 200, "#FF0000")), Creating());
    const UniqueHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    // A valid handle, but to an event and not to a token, so no user can be impersonated by it.
    // The other value, a text, is not even a handle.
    const Variant noToken(HandleToLong(event.Get()));
    const Variant text(L"token");

    // Printing takes the two differently: with a useless handle the form cannot be read, and the
    // page comes out without it, white at (50, 50); with a text the job fails.
    const PrintRun printed = PrintWithToken(NumberedJob(1, Printing().Xml()), L"E", noToken);
    EXPECT_EQ(printed.Render(1).At(50, 50), kWhite);
    EXPECT_EQ(PrintWithToken(NumberedJob(1, Printing().Xml()), L"E", text).Outcome(), JobOutcome::Failed);

    const std::wstring other = folder / L"other.QFO";
    // A capture fails with either value, and no file may appear under the rights of the process.
    for (const VARIANT* token : {&noToken, &text}) {
        const auto outcome = PrintWithToken(NumberedJob(1, Ticket("JobQVdmOverlayCreate", other).Xml()), L"D", *token);
        EXPECT_EQ(outcome.Outcome(), JobOutcome::Failed);
        EXPECT_EQ(GetFileAttributesW(other.c_str()), INVALID_FILE_ATTRIBUTES);
    }
}

TEST_F(Forms, SlidesLoseTheirWhiteBackgroundOnRequest) {
    // The white path carries an identity matrix as a child element, so it has to go together with
    // its children: neither its colour nor "Matrix" may be left.
    const TestPage slide = Page(R"(<Path Fill="#ffffff" Data="M 0,0 L 700,0 700,900 0,900 Z"><Path.RenderTransform>)"
                                R"(<MatrixTransform Matrix="1,0,0,1,0,0"/></Path.RenderTransform></Path>)" +
                                Rectangle(0, 0, 9, 9));
    const auto from = [](TicketBuilder ticket, const char* program) {
        return ticket.Set(Feature("JobQVdmOverlayRemoveWBGonPPT", "ON"))
            .Set(Property("QVdmParentProcessName", program));
    };
    const auto printed = [&](const char* program) {
        return PrintRun(JobOf({slide}, from(Printing(), program).Xml()), L"E").Output().Page(1).markup;
    };
    Capture(slide, from(Creating(), "powerpnt.exe"));
    EXPECT_THAT(printed("powerpnt.exe"), Not(testing::AnyOf(HasSubstr("#ffffff"), HasSubstr("Matrix"))));
    // Only the name of the program differs, and the background stays.
    EXPECT_THAT(printed("editor.exe"), HasSubstr("#ffffff"));
}

// The brush is as large as the page, and keeps nothing of the page's own attributes.
TEST_F(Forms, HoldThePageAsABrushOfItsSize) {
    TestPage page = Page(R"(<FixedPage.Resources><ResourceDictionary><SolidColorBrush x:Key="b" Color="#FF0000"/>)"
                         R"(</ResourceDictionary></FixedPage.Resources>)" +
                             Rectangle(0, 0, 9, 9, "{StaticResource b}"),
                         500.5, 300.25);
    // The count of 1 makes sure that the attributes were really put in; otherwise the checks for
    // their absence below would pass on a page that never had them.
    ASSERT_EQ(ReplaceAll(page.markup, R"(xml:lang="en")", R"(xml:lang="de" Name="Sheet" ContentBox="0,0,9,9")"), 1);
    Capture(page, Creating());
    const std::string markup = FormMarkup();
    // The size comes out with six decimals, 500.5 as 500.500000. The page element turns into a
    // plain Canvas and its resources into Canvas.Resources, since the visual of a brush cannot be
    // a FixedPage.
    EXPECT_THAT(markup, HasSubstr(R"(<VisualBrush x:Key="QVFormKey" Viewbox="0,0,500.500000,300.250000" )"
                                  R"(Viewport="0,0,500.500000,300.250000" ViewportUnits="Absolute" )"
                                  R"(ViewboxUnits="Absolute" TileMode="None"> <VisualBrush.Visual> )"
                                  R"(<Canvas><Canvas.Resources><ResourceDictionary>)"));
    EXPECT_THAT(markup, Not(testing::AnyOf(HasSubstr("xml:lang"), HasSubstr("Sheet"), HasSubstr("ContentBox"),
                                           HasSubstr("FixedPage"))));
}

// Only at the start of the page, where the program paints it, and only a path that is a plain white rectangle; version
// 12 paints its tiles among the rest.
TEST_F(Forms, LeaveOutOnlyTheSlidesOwnBackground) {
    // This and the next path are the upper and the lower half of a background, written in two
    // ways: with six or eight digits of colour, and without or with the fill rule F1.
    const std::string white = R"(<Path Fill="#ffffff" Data="M 0,0 L 700,0 700,450 0,450 Z"/>)";
    const std::string below = R"(<Path Fill="#FFFFFFFF" Data="F1 M 0,450 L 700,450 700,900 0,900 Z"/>)";
    const std::string text = Text("Slide", 50, 50);
    struct Case {
        std::string content;
        std::string version;
        int whitesLeft;
    };
    // Text between the halves ends the start of the page, so version 11 leaves the lower half (1)
    // while version 12 removes it too (0). An Opacity attribute, even of 1, makes a path more than
    // plain. A canvas with an identity transform is looked into, one with a Clip is not.
    for (const auto& [content, version, whitesLeft] : std::vector<Case>{
             {white + below + text, "11.0.8173.0", 0},
             {white + text + below, "11.0.8173.0", 1},
             {white + text + below, "12.0.6211.1000", 0},
             {R"(<Path Fill="#ffffff" Opacity="1" Data="M 0,0 L 700,0 700,450 0,450 Z"/>)" + text, "11.0.8173.0", 1},
             {R"(<Canvas RenderTransform="1,0,0,1,0,0">)" + white + text + "</Canvas>", "11.0.8173.0", 0},
             {R"(<Canvas Clip="M 0,0 L 700,0 700,900 Z">)" + white + text + "</Canvas>", "11.0.8173.0", 1},
         }) {
        Capture(Page(content), Creating()
                                   .Set(Feature("JobQVdmOverlayRemoveWBGonPPT", "ON"))
                                   .Set(Property("QVdmParentProcessName", "POWERPNT.EXE"))
                                   .Set(Property("QVdmParentProcessVersion", version)));
        std::string markup = FormMarkup();
        // Counts the backgrounds that are left: ReplaceAll gives the number of places changed, and
        // the two spellings are added up.
        EXPECT_EQ(ReplaceAll(markup, "#ffffff", "") + ReplaceAll(markup, "#FFFFFFFF", ""), whitesLeft)
            << content << " " << version;
        EXPECT_THAT(markup, HasSubstr("Slide"));
    }
}

// Captures the first page in this program, where every free is watched, and ends the job as the form's filter does.
class CapturingFilter final : public xps::CXpsFilter {
public:
    explicit CapturingFilter(HRESULT& result) : result_(result) {}

private:
    void OnFixedPage(IFixedPage& page) override {
        // GuardResult turns an exception of the capture into its HRESULT, so it does not reach the
        // pipeline, and the test can read it after the run.
        result_ = GuardResult([&] { xps::CapturePage(page, xps::BackgroundRemoval::Off); });
        throw CXDException(xps::kJobCancelled);
    }

    HRESULT& result_;
};

// What a capture had made of the page's markup when the markup failed it was freed twice, which under load corrupted
// the heap of the application that was printing.
TEST(FormCapture, ThatFailsPartWayFreesWhatItMadeOnce) {
    // Taken before the run, because the count may already stand above zero; only its growth during
    // this capture matters.
    const long freedTwice = BlocksFreedTwice();
    HRESULT captured = S_OK;
    std::vector<host::Filter> filters(1);
    filters[0].object = MakeObject<CapturingFilter>(captured);
    host::Pipeline pipeline(std::move(filters));
    // The missing image is what makes the capture fail once it has begun on the markup.
    const PrintRun run(JobOf({Page(ImageRectangle(0, 0, 9, 9, "/missing.png"))}), pipeline);
    EXPECT_EQ(run.Outcome(), JobOutcome::EndedByFilter);
    EXPECT_EQ(captured, E_INVALIDARG);
    EXPECT_EQ(BlocksFreedTwice(), freedTwice);
}

TEST(WhiteBackground, IsOnlyWhatContinuesTheTiling) {
    xps::CWhiteBackgroundDetector detector;
    // One detector sees all rows in turn, so their order matters. The first is refused for its
    // slanting edge; the next two stack up to cover 0,0 to 9,18; 3,3 to 5,5 lies within what is
    // covered; 9,0 to 18,5 opens a second column. There 9,5 to 18,12 is refused and 9,5 to 18,9
    // taken, which also shows that a refused path leaves the detector where it was.
    for (const auto& [data, found] : std::vector<std::pair<std::wstring, bool>>{{L"M 0,0 L 9,1 9,9 0,9 Z", false},
                                                                                {L"F1 M 0,0 L 9,0 9,9 0,9 Z", true},
                                                                                {L"M 0,9 L 9,9 9,18 0,18 Z", true},
                                                                                {L"M 3,3 L 5,3 5,5 3,5 Z", false},
                                                                                {L"M 9,0 L 18,0 18,5 9,5 Z", true},
                                                                                {L"M 9,5 L 18,5 18,12 9,12 Z", false},
                                                                                {L"M 9,5 L 18,5 18,9 9,9 Z", true}}) {
        EXPECT_EQ(detector.Test(L"#FFFFFFFF", data), found) << data;
    }
    // An empty colour or empty data is a wrong call and not a path that fails to match, so it
    // throws.
    EXPECT_EQ(THROWN(detector.Test(L"", L"M 0,0 L 9,0 9,9 0,9 Z")), E_INVALIDARG);
    EXPECT_EQ(THROWN(detector.Test(L"#FFFFFF", L"")), E_INVALIDARG);
}

TEST(WhiteBackground, IsRemovedAllOverThePageInVersion12) {
    // Four numbers are needed, the first written exactly as 12: neither "012" nor the short "12.0"
    // will do. A dot or a space may part them, and 99999999999 is refused, being more than 32 bits
    // hold.
    for (const auto& [version, is12] : std::vector<std::pair<std::wstring, bool>>{{L"12.0.6211.1000", true},
                                                                                  {L"12 0 1 2", true},
                                                                                  {L"12", false},
                                                                                  {L"12.0", false},
                                                                                  {L"11.0.1.1", false},
                                                                                  {L"012.0.1.1", false},
                                                                                  {L"12.0.99999999999.1", false},
                                                                                  {L"", false}}) {
        EXPECT_EQ(xps::IsPresentationVersion12(version), is12) << version;
    }
}

TEST(PartsList, EndsWithItsTextAndRefusesNamesOutsideTheForm) {
    // The count claims two billion entries, but the list is read only as far as its text goes.
    // "../x" and its escaped form "%2E%2E/x" lead out of the form, and "bad" is no entry, so
    // "page" and "a/b.odttf" are left, the latter although its number 3 comes after 4.
    const auto entries = xps::ReadPartsList(
        "COUNT=2000000000\r\n0=page,3,t\r\n1=../x,0,t\r\nbad\r\n4=%2E%2E/x,0,t\r\n3=a/b.odttf,2,t\r\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, L"a/b.odttf");
    // An empty list still gives one entry, form.xml.
    EXPECT_EQ(xps::ReadPartsList("").at(0).name, L"form.xml");
    // A list that counts two but gives only one usable entry is refused as a whole.
    EXPECT_EQ(THROWN(xps::ReadPartsList("Count=2\r\n0=page,3,t\r\nbad\r\n")), E_FAIL);
}

}  // namespace
}  // namespace orbelis::test
