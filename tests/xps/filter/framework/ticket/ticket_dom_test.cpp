/*
 * Checks the XML layer beneath the ticket settings: finding features, options and values by
 * namespace, and writing changes back without disturbing the rest. Tickets are written in a
 * shorthand, where "-" is an option without a name, or as XML where prefixes and declarations
 * matter. Searches go by namespace and not by prefix, so the prefixes here differ from those of a
 * new ticket. Rewriting is checked by parsing the output again.
 */
#include "xps/filter/framework/ticket/ticket_dom.h"

#include <gmock/gmock.h>

#include "base/encoding.h"
#include "base/format.h"
#include "base/xml_namespaces.h"
#include "tests/support/thrown.h"
#include "tests/support/ticket_builder.h"
#include "tests/xps/filter/framework/ticket/ticket_text.h"

namespace orbelis::xps {
namespace {

using std::nullopt;

TEST(TicketDom, FindsOptions) {
    const CFilterTicket ticket = Ticket(
        "F(k:Public O(k:x) F(d:Inner O(d:first))) F(d:Outer O(d:ON) F(d:Middle F(d:Inner O(d:second)))) F(d:Keyword "
        "O(k:y)) "
        "F(d:ByValue O(- S(d:OptionName V(d:Letter)))) F(d:ByProperty S(d:OptionName V(d:A4))) F(d:Twice) F(d:Twice "
        "O(d:z)) F(d:Empty O(-))");
    // The search goes down into other features and takes the first match in the ticket, here the
    // one inside k:Public.
    EXPECT_EQ(ticket.GetFeatureOption(L"Inner"), L"first");
    // Looks below Outer at any depth, so the "Middle" in between, which has no option, does not
    // stop it.
    EXPECT_EQ(ticket.GetSubFeatureOption(L"Outer", L"Inner"), L"second");
    EXPECT_EQ(ticket.GetSubFeatureOption(L"Keyword", L"Inner"), nullopt);
    // An option loses the prefix of the private namespace that is searched, but one from another
    // namespace keeps its own, so that "k:y" is not mistaken for "y".
    EXPECT_EQ(ticket.GetFeatureOption(L"Keyword"), L"k:y");
    // A nameless option can be named by an OptionName property, either inside the option or, as in
    // ByProperty, directly in the feature.
    EXPECT_EQ(ticket.GetFeatureOption(L"ByValue"), L"Letter");
    EXPECT_EQ(ticket.GetFeatureOption(L"ByProperty"), L"A4");
    // The first feature of this name has no option and is passed over for the second.
    EXPECT_EQ(ticket.GetFeatureOption(L"Twice"), L"z");
    EXPECT_EQ(ticket.GetFeatureOption(L"Public"), nullopt);
    EXPECT_EQ(ticket.GetFeatureOptionOfKind(NamespaceKind::Keywords, L"Public"), L"x");
    // An option that nothing names is an error to the reader, while HasFeatureOption simply
    // answers no, so callers can ask first.
    EXPECT_EQ(THROWN(ticket.GetFeatureOption(L"Empty")), E_INVALIDARG);
    EXPECT_FALSE(ticket.HasFeatureOption(L"Empty"));
}

// An option without a name is named by its text, and either loses its prefix.
TEST(TicketDom, ReadsAnOptionOfAGivenNamespaceByItsNameOrElseByItsText) {
    const CFilterTicket ticket = Parse(Format(
        "<f:PrintTicket xmlns:f='%s' xmlns:k='%s' xmlns:d='%s'><f:Feature name='k:Named'><f:Option>k:Spelt</f:Option>"
        "</f:Feature><f:Feature name='d:Own'><f:Option name='d:x'/></f:Feature></f:PrintTicket>",
        xmlns::kFramework, xmlns::kKeywords, xmlns::kDevmode));
    EXPECT_EQ(ticket.GetFeatureOptionOfKind(NamespaceKind::Keywords, L"Named"), L"Spelt");
    EXPECT_EQ(ticket.GetFeatureOptionOfKind(NamespaceKind::Product, L"Named"), nullopt);
    EXPECT_EQ(ticket.GetFeatureOptionOfKind(NamespaceKind::Keywords, L"Own"), nullopt);
    EXPECT_EQ(ticket.GetFeatureOptionOfKind(NamespaceKind::Devmode, L"Own"), L"x");
    EXPECT_EQ(THROWN(ticket.GetFeatureOptionOfKind(NamespaceKind::Devmode, L"")), E_INVALIDARG);
    EXPECT_EQ(THROWN(ticket.GetPropertyString(NamespaceKind::Devmode, L"")), E_INVALIDARG);
}

TEST(TicketDom, FindsValues) {
    const CFilterTicket ticket = Ticket(
        "F(d:A O(- S(d:Ref R(d:ARef)) S(d:Lost R(d:Gone)) S(d:Blank V()) S(d:Word V(x1)))) I(d:ARef V(-12mm)) P(k:Name "
        "R(d:ARef)) P(d:Own V(v))");
    // The property refers to a parameter, whose value "-12mm" is read as far as its digits go.
    // Text that does not start with a number, like "x1", gives 0.
    EXPECT_EQ(ticket.GetScoredPropertyInt(L"A", L"Ref"), -12);
    EXPECT_EQ(ticket.GetScoredPropertyInt(L"A", L"Word"), 0);
    // An empty value is still a value. A reference to a parameter that does not exist gives
    // nullopt instead.
    EXPECT_EQ(ticket.GetScoredPropertyString(L"A", L"Blank"), L"");
    EXPECT_EQ(ticket.GetScoredPropertyString(L"A", L"Lost"), nullopt);
    EXPECT_EQ(ticket.GetPropertyString(NamespaceKind::Keywords, L"Name"), L"-12mm");
    EXPECT_EQ(ticket.GetDevmodePropertyString(L"Own"), L"v");
    EXPECT_EQ(ticket.GetDevmodePropertyString(L"Name"), nullopt);
}

TEST(TicketDom, KeepsTheTextOfAValueThroughEveryRewrite) {
    const CFilterTicket ticket =
        Parse(test::TicketBuilder().Set(test::Property("Text", " <\"a\">\t&\n\n\u65E5\U0001F600 ")).Xml());
    // Spaces at the ends, the tab and the double line break are the parts that a parser or writer
    // would easily trim or merge.
    EXPECT_EQ(Parse(ticket.Xml()).GetDevmodePropertyString(L"Text"), L" <\"a\">\t&\n\n\u65E5\U0001F600 ");
}

// A user's text, with references, characters beyond ASCII and every kind of line end, wherever it falls in the
// ticket: at the start, and on either side of the blocks that readers take.
TEST(TicketDom, ReadsTheTextOfAValueAsItWasWrittenWhereverItFalls) {
    constexpr size_t kOffsets[] = {0, 1, 2047, 2048, 2049, 4095, 4096, 4097, 65535, 65536, 65537};
    // An XML parser turns a bare CR or CR LF into LF, so the second text comes back whole only if
    // its CRs were written as references. The third holds what look like references but are the
    // user's own letters, and must not be decoded.
    for (const std::string text : {" <\"\u00E4120&\u65E5>", "a\nb\r\nc\rd\t", "\u65E5&amp;&#13;"}) {
        for (const size_t offset : kOffsets) {
            // The padding moves the text along by one character at a time around 2048, 4096 and
            // 65536, so that it starts just before, at and just after each of them.
            const std::string xml = test::TicketBuilder()
                                        .Set(test::Property("Padding", std::string(offset, 'x')))
                                        .Set(test::Property("Text", text))
                                        .Xml();
            EXPECT_EQ(Parse(xml).GetDevmodePropertyString(L"Text"), FromUtf8(text)) << "after " << offset;
        }
    }
}

TEST(TicketDom, WritesInTheTicketsOwnPrefixesAndKeepsForeignElements) {
    CFilterTicket ticket =
        Parse(Format("<f:PrintTicket xmlns:f='%s' version='1'><o:Extra xmlns:o='urn:o'>t</o:Extra></f:PrintTicket>",
                     xmlns::kFramework));
    ticket.AppendToRoot(ticket.CreateNamed(NodeKind::ParameterInit, KeywordName(L"N"), ticket.CreateValue(5)));
    // The elements take the prefix f that the ticket has for the framework. It has none for the
    // keywords, so the name gets psk.
    EXPECT_THAT(ticket.Xml(),
                testing::EndsWith(R"(<o:Extra xmlns:o="urn:o">t</o:Extra><f:ParameterInit name="psk:N">)"
                                  R"(<f:Value xsi:type="xsd:integer">5</f:Value></f:ParameterInit></f:PrintTicket>)"));
    EXPECT_NE(Parse(ticket.Xml()).FindNode(NodeKind::ParameterInit, KeywordName(L"N")), nullptr);
}

TEST(TicketDom, DeclaresTheOtherNamespacesOnlyWhenItIsWritten) {
    const std::string head =
        Format("<f:PrintTicket xmlns:f=\"%s\" version=\"1\" xmlns:k=\"%s\"", xmlns::kFramework, xmlns::kKeywords);
    CFilterTicket ticket = Parse(head + "/>");
    const std::string privateNamespaces =
        Format(" xmlns:qv=\"%s\" xmlns:qvdm=\"%s\"", xmlns::kProduct, xmlns::kDevmode);
    // Checked before a value is added: the declarations for xsi and xsd appear only with the typed
    // value that needs them.
    EXPECT_THAT(ticket.Xml(), testing::HasSubstr(head + privateNamespaces + "></f:PrintTicket>"));
    ticket.AppendToRoot(ticket.CreateNamed(NodeKind::ParameterInit, KeywordName(L"N"), ticket.CreateValue(5)));
    EXPECT_THAT(ticket.Xml(),
                testing::HasSubstr(head + privateNamespaces +
                                   Format(" xmlns:xsi=\"%s\" xmlns:xsd=\"%s\"><f:ParameterInit name=\"k:N\">",
                                          xmlns::kSchemaInstance, xmlns::kSchema)));

    // As the pipeline expects a new ticket part.
    EXPECT_EQ(CFilterTicketDom().Xml(),
              Format(R"(<?xml version="1.0" encoding="utf-8"?><psf:PrintTicket xmlns:psf="%s" xmlns:xsi="%s" )"
                     R"(xmlns:xsd="%s" version="1" xmlns:psk="%s" xmlns:qvdm="%s" xmlns:qv="%s"></psf:PrintTicket>)",
                     xmlns::kFramework, xmlns::kSchemaInstance, xmlns::kSchema, xmlns::kKeywords, xmlns::kDevmode,
                     xmlns::kProduct));
}

TEST(TicketDom, EditingACopyLeavesTheOriginal) {
    const CFilterTicket original = Ticket("F(d:A O(d:x)) F(k:B F(d:A)) F(d:A) P(d:A)");
    CFilterTicket copy = original;
    // The features named A are in the devmode namespace, so the product name matches none of them,
    // and the copy stays equal to the original.
    EXPECT_FALSE(copy.RemoveFeatures(ProductName(L"A")));
    EXPECT_TRUE(copy.IsSameAs(original));
    EXPECT_EQ(copy.GetFeatureOption(L"A"), L"x");

    copy.SetFeature(DevmodeName(L"A"), DevmodeName(L"y"));
    // Setting a feature first takes away those of the same name, at the root and inside k:B, and
    // then adds the new one at the end. The property of that name is no feature and stays.
    EXPECT_EQ(ShortForm(copy), "F(k:B) P(d:A) F(d:A O(d:y))");
    EXPECT_EQ(copy.GetFeatureOption(L"A"), L"y");
    EXPECT_EQ(original.GetFeatureOption(L"A"), L"x");
}

// A ticket that makes the framework its default namespace and gives it a prefix as well is read through the prefix.
TEST(TicketDom, AFrameworkThatIsAlsoTheDefaultIsReadThroughItsPrefix) {
    const CFilterTicket ticket = Parse(Format(
        "<f:PrintTicket xmlns='%s' xmlns:f='%s' xmlns:d='%s'><f:Feature name='d:A'><f:Option name='d:x'/></f:Feature>"
        "</f:PrintTicket>",
        xmlns::kFramework, xmlns::kFramework, xmlns::kDevmode));
    // The prefix comes with its colon, ready to be put before a name.
    EXPECT_EQ(ticket.GetNamespacePrefix(NamespaceKind::Framework), L"f:");
    EXPECT_EQ(ticket.GetFeatureOption(L"A"), L"x");
    EXPECT_EQ(Parse(ticket.Xml()).GetFeatureOption(L"A"), L"x");
}

TEST(TicketDom, RefusesWhatIsNoUsableTicket) {
    std::string tooDeep = Format("<f:PrintTicket xmlns:f='%s'>", xmlns::kFramework);
    // A parser that calls itself for each level could run out of stack here; the ticket has to end
    // in an ordinary error.
    for (int depth = 0; depth < 100000; ++depth) tooDeep += "<a>";
    for (const std::string& xml : {std::string("no XML"), std::string("<f:PrintTicket xmlns:f='urn:other'/>"), tooDeep,
                                   Format("<PrintTicket xmlns='%s'/>", xmlns::kFramework),
                                   Format("<f:PrintCapabilities xmlns:f='%s'/>", xmlns::kFramework)}) {
        // The deep ticket is some 300,000 characters long, so a failure shows just the start of
        // it.
        EXPECT_EQ(THROWN(Parse(xml)), E_FAIL) << xml.substr(0, 40);
    }
}

}  // namespace
}  // namespace orbelis::xps
