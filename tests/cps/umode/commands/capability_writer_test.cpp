/*
 * Hands small lists of command entries to WriteCapabilities and compares the text that comes out.
 * The entries are templates whose placeholders draw on the model, on the options stored with the
 * printer and on its default paper, so a test changes those first and writes afterwards. Where a
 * test alters the model's own tables, a ScopeExit puts them back. The last test feeds entries of
 * the same form to ListCommandElements, which names the elements that they would make.
 */
#include "cps/umode/capabilities/capability_writer.h"

#include "base/format.h"
#include "base/owner.h"
#include "common/paper/paper_codes.h"
#include "cps/umode/document/command_elements.h"
#include "platform/spooler.h"
#include "tests/cps/umode/commands/job_fixture.h"

namespace orbelis::test {
namespace {

using namespace render;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class CapabilityWriterTest : public JobFixture {
protected:
    std::string Write(std::vector<JobCommandEntry> entries) {
        return WriteCapabilities({{"Group", std::move(entries)}}, model, printer.Handle(), prefixes);
    }

    // PC_02 takes the option and PC_04 closes it, so these two and the value between them are
    // repeated for each option, while the brackets are written once: "(" A3 end tag, A4 end tag
    // and so on, then ")".
    std::string Loop(std::string option, std::string value) {
        return Write(
            {{"PC_01", "("}, {"PC_02", option}, {"PC_03", value}, {"PC_04", "</%s{NS(mspsf)}Option>"}, {"PC_05", ")"}});
    }
};

TEST_F(CapabilityWriterTest, LoopsRunOverTheModelsOptions) {
    const std::string papers = Loop("%s{PaperSize(Name)}", "=%s{PaperSize(SizeWidth)}");
    EXPECT_THAT(papers, StartsWith("(psk:ISOA3=297000</psf:Option>psk:ISOA4=210000</psf:Option>"));
    EXPECT_THAT(papers, testing::Not(HasSubstr("CustomMediaSize")));
    EXPECT_THAT(Loop("%s{PIBackCoverTray(Name)}", ""), EndsWith("qv:InserterTray2</psf:Option>)"));

    // Index 1 is CustomMedia02. Its name loses the "(&R)" at the end, and the ampersand that
    // remains is escaped, which gives R&amp;D.
    CopyText(devOption.CustomMediaList[1].name, L"R&D(&R)");
    CopyText(devOption.CustomMediaList[2].name, L"Mine");
    // Write passes on the printer and not devOption, so the names count only once they are stored.
    WriteDevOptionRecord(printer.Handle(), devOption);
    const std::string media = Loop("%s{MediaType(PJLValue)}", "=%s{DN(MediaType),}/%s{MediaType(Weight)}");
    EXPECT_THAT(media, HasSubstr("qv:CustomMedia02=R&amp;D/Undefined<"));
    EXPECT_THAT(media, HasSubstr("qv:CustomMedia01=Custom Paper 1/"));  // not named by the user
    EXPECT_THAT(media, HasSubstr("qv:CustomMedia03Side2=Mine (Side 2)/"));
}

// The printable area of the printer's default paper, turned with it.
TEST_F(CapabilityWriterTest, TheImageableAreaTurnsWithThePaper) {
    // Margins that differ, so that each value shows which one it took.
    PaperSizeEntry& a4 = const_cast<PaperSizeEntry&>(*FindPaperSizeEntry(*model.pCapabilities, DMPAPER_A4));
    // The margins are copied into kept here, before the next line overwrites them.
    const ScopeExit restore([&, kept = a4.margins] { a4.margins = kept; });
    a4.margins = {.left = 10, .top = 20, .right = 30, .bottom = 40};
    const auto [left, top, right, bottom] = a4.margins;
    const int w = a4.nWidth, h = a4.nLength;
    const std::string_view area =
        "%s{ImageableSize(ImageableSizeWidth)} %s{ImageableSize(ImageableSizeHeight)} "
        "%s{ImageableSize(OriginWidth)} %s{ImageableSize(OriginHeight)} "
        "%s{ImageableSize(ExtentWidth)} %s{ImageableSize(ExtentHeight)}";
    const auto write = [&](short orientation) {
        // Only members whose bits are in dmFields count in a DEVMODE, so both bits have to be set
        // for the paper and the orientation to be taken.
        DEVMODEW defaults{.dmSize = sizeof(DEVMODEW), .dmFields = DM_PAPERSIZE | DM_ORIENTATION};
        defaults.dmPaperSize = DMPAPER_A4;
        defaults.dmOrientation = orientation;
        EXPECT_TRUE(WriteDefaultDevMode(printer.Handle(), DefaultDevModeOwner::Everyone, defaults));
        return Write({{"PC_01", std::string(area)}});
    };
    // Lengths are tenths of a millimetre in the model and thousandths in the output: a margin of
    // 10 becomes 1000. The last space is cut off because the template has none at its end.
    const auto hundredfold = [](std::initializer_list<int> tenths) {
        std::string text;
        for (const int tenth : tenths) text += Format("%d ", tenth * 100);
        return text.substr(0, text.size() - 1);
    };
    EXPECT_EQ(write(DMORIENT_PORTRAIT), hundredfold({w, h, left, top, w - right - left, h - bottom - top}));
    // Width and height change places, and the origin is now bottom and left: 4000 1000, where
    // portrait has 1000 2000.
    EXPECT_EQ(write(DMORIENT_LANDSCAPE), hundredfold({h, w, bottom, left, h - bottom - top, w - right - left}));
}

// The spooler's forms, which the printer is set to offer: each is named by its number in the spooler's list.
TEST_F(CapabilityWriterTest, TheFormsFollowTheModelsPapers) {
    devOption.UseServerForm = 1;
    WriteDevOptionRecord(printer.Handle(), devOption);
    const std::string papers = Loop("%s{PaperSize(Name)}", "=%s{PaperSize(SizeWidth)}x%s{PaperSize(SizeHeight)}");
    EXPECT_THAT(papers, StartsWith("(psk:ISOA3=297000x420000</psf:Option>"));
    // Number 1 is the Letter form, 215.9 by 279.4 mm. It comes behind the model's papers, which
    // still open the list.
    EXPECT_THAT(papers, HasSubstr("</psf:Option>qvdm:UserForm1=215900x279400</psf:Option>"));
}

TEST_F(CapabilityWriterTest, MediaAttributesAreWrittenAsInTheJobsCommands) {
    // The model's own command file, with attributes that its media types do not have; as it was again at the end.
    auto& plain = const_cast<JobCommandGroup&>(*FindCommandGroup(LoadCommandFile(model).beginPage, "Plain"));
    const ScopeExit restore([&, kept = plain.entries] { plain.entries = kept; });
    // One entry for each conversion: two backslashes become a line break, 200 characters are cut
    // to 128, and the ANSI byte E9 goes out as the two UTF-8 bytes C3 A9.
    plain.entries.insert(plain.entries.end(),
                         {{"Lines", R"(a\\b)"}, {"Long", std::string(200, 'x')}, {"Accent", "caf\xE9"}});

    EXPECT_THAT(Loop("%s{MediaType(PJLValue)}", "=%s{MediaType(Lines)}|%s{MediaType(Long)}|%s{MediaType(Accent)}"),
                HasSubstr("psk:Plain=a\r\nb|" + std::string(128, 'x') + "|caf\xC3\xA9<"));
}

TEST_F(CapabilityWriterTest, ATemplateWithoutAValueIsLeftOut) {
    // An unknown feature takes its whole template with it, the word before it included. "Other" is
    // not the name of a template, and PT_01 ends the list, so PC_04 behind it is not written.
    EXPECT_EQ(Write({{"PC_01", "%s{PD(UserPaper_Width),MinValue} "},
                     {"PC_02", "lost %s{NoSuchFeature(Name)}"},
                     {"Other", "lost"},
                     {"PC_03", "%s{DN(Staple),TwoStaplesTop}"},
                     {"PT_01", ""},
                     {"PC_04", "lost"}}),
              "90000 2 at the Top");
}

TEST_F(CapabilityWriterTest, NumberedBlocksRunFromZero) {
    // PC_02 opens the block and PC_03 belongs to it although FeatureName does not list it. MAX 1
    // gives the numbers 0 and 1, hence a0bc and a1bc; PC_05 follows once.
    EXPECT_EQ(Write({{"FeatureName", "PC_02,X,PC_05"},
                     {"MAX", "1"},
                     {"PC_02", "a%s{UI(Index),1,,}b"},
                     {"PC_03", "c"},
                     {"PC_05", "d"},
                     {"PT_01", ""}}),
              "a0bca1bcd");
}

// A count before the first template makes blocks, and a pass of an option loop repeats its whole block; a count behind
// it is no count, and a pass repeats from the template that took the option.
TEST_F(CapabilityWriterTest, APassRepeatsItsBlockOrItsTemplates) {
    const auto write = [&](std::vector<JobCommandEntry> count) {
        std::vector<JobCommandEntry> entries{{"FeatureName", "PC_01"}};
        entries.insert(entries.end(), count.begin(), count.end());
        // The MAX behind PT_01 is there in both calls, so the second one shows that it has no
        // effect.
        entries.insert(entries.end(), {{"PC_01", "("},
                                       {"PC_02", "%s{PIBackCoverTray(Name)}"},
                                       {"PC_03", "</%s{NS(mspsf)}Option>"},
                                       {"PC_04", ")"},
                                       {"PT_01", ""},
                                       {"MAX", "1"}});
        return Write(entries);
    };
    EXPECT_EQ(write({{"MAX", "1"}}), "(qv:InserterTray1</psf:Option>(qv:InserterTray2</psf:Option>)");
    EXPECT_EQ(write({}), "(qv:InserterTray1</psf:Option>qv:InserterTray2</psf:Option>)");
}

// Each placeholder by itself: a "%" that opens none leaves the rest of its template as it stands, and the end tag of an
// option, outside a loop, is a template like any other.
TEST_F(CapabilityWriterTest, PlaceholdersOutsideALoop) {
    // An unknown namespace gives an empty text and keeps its template, unlike an unknown feature.
    // A placeholder that is never closed empties the whole template.
    const NamespacePrefixes withSchema{.framework = L"psf:", .schemaInstance = L"xsi:", .schema = L"xsd:"};
    const struct {
        std::string_view text, expected;
    } cases[] = {
        {"%s{NS(w3xsq)}|%s{NS(w3xsi)}|%s{NS(other)}|", "xsd:|xsi:||"},
        {"100% %s{NS(mspsf)}", "100% %s{NS(mspsf)}"},
        {"%s{PD(UserPaper_Width)}", "0"},
        {"%s{MediaType(Weight)}/%s{MediaType(Colour)}", "Undefined/None"},
        {"</%s{NS(mspsf)}Option>", "</psf:Option>"},
        {"%s{DN(Staple),TwoStaplesTop", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(WriteCapabilities({{"Group", {{"PC_01", std::string(text)}}}}, model, printer.Handle(), withSchema),
                  expected)
            << text;
    }
}

TEST(CommandElements, ARepeatCountServesOnlyTheFirstElementOfItsOwnGroup) {
    const JobCommandEntry a{"PT_01", R"("<psf:Feature name=\"qv:A%s{UI(N),1,,}\">")"};
    const JobCommandEntry b{"PT_02", R"("<psf:Property name=\"psk:B\">")"};
    const NamedElement onlyB{Vocabulary::Keywords, L"B", L"Property"};
    // A holds a number and is listed for 0 and for 1; B holds none and is listed once.
    EXPECT_EQ(
        ListCommandElements({{"Embeded_2", {{"FeatureName", "PT_01,PT_02"}, a, b}}}, 1),
        (NamedElements{{Vocabulary::Product, L"A0", L"Feature"}, {Vocabulary::Product, L"A1", L"Feature"}, onlyB}));
    // With B in front, A is not listed at all, and the MAX of the group "Unused" does not help it.
    EXPECT_EQ(
        ListCommandElements({{"Unused", {{"MAX", "5"}}}, {"Reversed", {{"FeatureName", "PT_02,PT_01"}, a, b}}}, 0),
        NamedElements{onlyB});
}

}  // namespace
}  // namespace orbelis::test
