/*
 * Each test writes a base and a delta in the short form, merges them with
 * MergeAndValidatePrintTicket and compares the short form of the result. As ShortForm prints nodes
 * in the order they hold in the XML, the expected texts check positions as well as contents. What
 * the short form can't show, such as other attributes or namespace declarations, is sought in the
 * merged ticket's XML instead.
 */
#include "xps/filter/framework/ticket/ticket_merge.h"

#include <gmock/gmock.h>

#include "base/format.h"
#include "base/xml_namespaces.h"
#include "tests/support/thrown.h"
#include "tests/xps/filter/framework/ticket/ticket_text.h"

namespace orbelis::xps {
namespace {

using testing::HasSubstr;

// The delta's settings are matched by kind and name at each level. A match is changed in its own
// place and anything new goes after the children already there, which is why the order within
// `merged` matters. The options of a feature are different: an option of another name takes the
// place of the old one with all its properties, so x with W gives way to y with H alone.
TEST(TicketMerge, TheDeltaWins) {
    const struct {
        const char *what, *base, *delta, *merged;
    } cases[] = {
        {"both empty", "", "", ""},
        {"empty base", "", "F(k:A O(k:x))", "F(k:A O(k:x))"},
        {"a new feature goes last", "F(k:A O(k:x))", "F(k:B O(k:y S(k:W V(1))))",
         "F(k:A O(k:x)) F(k:B O(k:y S(k:W V(1))))"},
        {"another option, in the feature's place", "F(k:A O(k:x S(k:W V(1)))) F(k:B)", "F(k:A O(k:y S(k:H V(2))))",
         "F(k:A O(k:y S(k:H V(2)))) F(k:B)"},
        {"the same option keeps its other properties", "F(k:A O(k:x S(k:W V(1)) S(k:H V(2))))",
         "F(k:A O(k:x S(k:W V(9)) S(k:D V(3))))", "F(k:A O(k:x S(k:W V(9)) S(k:H V(2)) S(k:D V(3))))"},
        {"an option without a name is any option", "F(k:A O(k:x S(k:W V(1))))", "F(k:A O(- S(k:W V(2))))",
         "F(k:A O(k:x S(k:W V(2))))"},
        {"nested features", "F(d:A O(d:ON) F(d:B O(d:x)) F(d:C O(d:x)))", "F(d:A F(d:C O(d:y)))",
         "F(d:A O(d:ON) F(d:B O(d:x)) F(d:C O(d:y)))"},
        {"kinds keep equal names apart", "I(d:A V(1)) P(d:A V(2))", "P(d:A V(3))", "I(d:A V(1)) P(d:A V(3))"},
        {"an option for a feature that had none", "F(k:A F(k:B O(k:x)))", "F(k:A O(k:y))",
         "F(k:A F(k:B O(k:x)) O(k:y))"},
        {"a reference replaces a value", "F(k:A O(k:x S(k:W V(1))))", "F(k:A O(k:x S(k:W R(k:P))))",
         "F(k:A O(k:x S(k:W R(k:P))))"},
        {"a value replaces a reference", "F(k:A O(k:x S(k:W R(k:P))))", "F(k:A O(k:x S(k:W V(1))))",
         "F(k:A O(k:x S(k:W V(1))))"},
        {"the last of a delta's duplicates", "F(k:Z)", "F(k:A O(k:x)) F(k:A O(k:y)) F(k:A O(k:z))",
         "F(k:Z) F(k:A O(k:z))"},
        {"quotes in a name mean nothing", "F(k:A O(k:x))", "F(k:\"]|//*[\" O(k:y))",
         "F(k:A O(k:x)) F(k:\"]|//*[\" O(k:y))"},
    };
    for (const auto& [what, baseText, deltaText, merged] : cases) {
        const CFilterTicket base = Ticket(baseText);
        EXPECT_EQ(ShortForm(MergeAndValidatePrintTicket(base, Ticket(deltaText), TicketScope::Job)), merged) << what;
        // The merge must leave its base untouched. This also holds the table to the exact spacing
        // that ShortForm prints: one space between elements and none at the ends.
        EXPECT_EQ(ShortForm(base), baseText) << what;
    }
}

// The base is written as XML because the short form has no way to give a Value an attribute of its
// own. The `extra` attribute then tells whether the base's element survived or the delta's took
// its place.
TEST(TicketMerge, AValueIsItsTextAndItsType) {
    const std::string base = Format(R"(<psf:PrintTicket xmlns:psf="%s" xmlns:xsi="%s" xmlns:xsd="%s" xmlns:k="%s">)"
                                    R"(<psf:ParameterInit name="k:A"><psf:Value xsi:type="xsd:string" extra="kept">1)"
                                    R"(</psf:Value></psf:ParameterInit></psf:PrintTicket>)",
                                    xmlns::kFramework, xmlns::kSchemaInstance, xmlns::kSchema, xmlns::kKeywords);
    const auto merged = [&](const char* delta) {
        return MergeAndValidatePrintTicket(Parse(base), Ticket(delta), TicketScope::Job).Xml();
    };
    EXPECT_THAT(merged("I(k:A V(1))"), HasSubstr(R"(extra="kept")"));
    // A different text brings in the delta's whole Value element, so the attribute goes with the
    // old one.
    EXPECT_THAT(merged("I(k:A V(2))"), testing::Not(HasSubstr(R"(extra="kept")")));
}

// The scope in a name is its first word after the prefix. At Document the Job names go and
// DocumentB stays; at Page both go. JobBare has no prefix and survives at both scopes. JobE sits
// inside a feature of the delta, so pruning has to reach nested nodes and the delta's share too.
TEST(TicketMerge, PrunesWhatBelongsToOuterScopes) {
    const CFilterTicket base = Ticket("F(k:JobA) F(k:DocumentB) F(JobBare) I(d:JobC V(1))");
    const CFilterTicket delta = Ticket("F(k:PageD O(k:x) F(d:JobE))");
    EXPECT_EQ(ShortForm(MergeAndValidatePrintTicket(base, delta, TicketScope::Document)),
              "F(k:DocumentB) F(JobBare) F(k:PageD O(k:x))");
    EXPECT_EQ(ShortForm(MergeAndValidatePrintTicket(base, delta, TicketScope::Page)), "F(JobBare) F(k:PageD O(k:x))");
    // An empty delta adds nothing, yet the base is still pruned.
    EXPECT_EQ(ShortForm(MergeAndValidatePrintTicket(base, Ticket(""), TicketScope::Page)), "F(JobBare)");
}

// The delta binds d and k the other way round, so its d:A is the base's k:A. Names must therefore
// match by URI and not by prefix. Values that are QNames need the same respelling: d:A4 has to
// come out as k:A4 or it would change its meaning.
TEST(TicketMerge, SpellsTheDeltaWithTheBasesPrefixes) {
    const CFilterTicket base = Ticket("F(k:A O(k:x)) F(d:B O(d:x))");
    const CFilterTicket swapped = Ticket("F(d:A O(d:y)) F(k:B O(k:y S(k:N V(d:A4)) S(xk:M V(xk:z))))",
                                         "xmlns:d='KEYWORDS' xmlns:k='DEVMODE' xmlns:xk='urn:x'");
    const auto merged = MergeAndValidatePrintTicket(base, swapped, TicketScope::Job);
    EXPECT_EQ(ShortForm(merged), "F(k:A O(k:y)) F(d:B O(d:y S(d:N V(k:A4)) S(xk:M V(xk:z))))");
    // The base has no prefix for this URI, so the delta's own is kept and its declaration has to
    // come along.
    EXPECT_THAT(merged.Xml(), HasSubstr(R"(xmlns:xk="urn:x")"));
}

// Both tickets use v, but for different URIs, so these are two features and the second can't keep
// its prefix. The base already holds ns0000, which makes ns0001 the first free one.
TEST(TicketMerge, APrefixThatIsTakenMovesToAFreshOne) {
    const auto merged = MergeAndValidatePrintTicket(Ticket("F(v:A)", "xmlns:v='urn:one' xmlns:ns0000='urn:taken'"),
                                                    Ticket("F(v:A)", "xmlns:v='urn:two'"), TicketScope::Job);
    EXPECT_EQ(ShortForm(merged), "F(v:A) F(ns0001:A)");
    EXPECT_THAT(merged.Xml(), HasSubstr(R"(xmlns:ns0001="urn:two")"));
}

// The base uses qvdm for a foreign URI, so its own A is no private setting and the lookup finds
// nothing. The merged ticket is parsed again before it is asked, so that the answer rests on the
// declarations in the XML and not on what the merge left in memory.
TEST(TicketMerge, PrivateSettingsThatOnlyTheDeltaDeclaresStayReadable) {
    const CFilterTicket base = Ticket("F(qvdm:A O(qvdm:foreign))", "xmlns:qvdm='urn:other'");
    const auto merged = MergeAndValidatePrintTicket(
        base, Ticket("F(ns0000:A O(ns0000:ours))", "xmlns:ns0000='DEVMODE'"), TicketScope::Job);
    EXPECT_EQ(base.GetFeatureOption(L"A"), std::nullopt);
    EXPECT_EQ(Parse(merged.Xml()).GetFeatureOption(L"A"), L"ours");
}

// Unlike an option, which may lack a name and then fits any option, a scored property without one
// is refused.
TEST(TicketMerge, ASettingWithoutANameFails) {
    EXPECT_EQ(
        THROWN(MergeAndValidatePrintTicket(Ticket("F(k:A)"), Ticket("F(k:B O(k:x S(- V(1))))"), TicketScope::Job)),
        E_INVALIDARG);
}

}  // namespace
}  // namespace orbelis::xps
