/*
 * Checks what the element writer makes of parameter definitions, options and colours, in tickets
 * and in capabilities. A test wraps a document in a CPrintTicketDom and hands that DOM to an
 * ElementWriter. Features come back as return values and join the ticket when a test appends them,
 * while parameter definitions and parameter values go straight into the DOM, where the tests look
 * them up. Save carries the DOM into the document, so tests of the saved result read it through a
 * second DOM.
 */
#include "cpsui/normal/ticket/schema/element_writer.h"

#include <gtest/gtest.h>

#include "cpsui/normal/ticket/converter/feature_catalog.h"
#include "tests/cpsui/normal/ticket/bound_provider.h"

namespace orbelis::test {
namespace {

using plugin::ElementKind;
using plugin::SchemaElement;

// One feature in two spellings: plain, as the writer takes it, and qualified, as the elements
// carry it. They have to change together, since the colour test writes under the first and
// searches under the second.
constexpr std::string_view kColorFeature = "PageQVdmWatermarkTextFontColor";
constexpr std::wstring_view kQualifiedColorFeature = L"ns0000:PageQVdmWatermarkTextFontColor";

// Looks at direct children alone and keeps their order and any duplicates, so comparing the result
// with a list checks the order as well as the presence of the names. No match gives an empty list.
std::vector<std::wstring> NamesOf(const SchemaElement& element, ElementKind kind) {
    std::vector<std::wstring> names;
    for (const SchemaElement& child : element.children) {
        if (child.kind == kind) names.push_back(child.name);
    }
    return names;
}

// A text or a unit that is empty states nothing, so its property is left out; the others keep their order.
TEST(ElementWriter, AParameterDefinitionStatesOnlyWhatItIsGiven) {
    // The first row states both unit and text and expects six properties. The second empties both
    // and loses psf:DefaultValue and psf:UnitType, while the length limits stay although they are
    // 0. The number row gives no text and still expects psf:DefaultValue, because a number's
    // default comes from its range, here the last 1 of {1, 999, 1}.
    const struct {
        plugin::FeatureKind kind;
        plugin::ParameterLimits limits;
        std::vector<std::wstring> properties;
    } cases[] = {
        {plugin::FeatureKind::Text,
         {{0, 30, 0}, "Characters", "_Undefined_"},
         {L"psf:DataType", L"psf:DefaultValue", L"psf:MaxLength", L"psf:MinLength", L"psf:UnitType", L"psf:Mandatory"}},
        {plugin::FeatureKind::Text,
         {{0, 0, 0}, "", ""},
         {L"psf:DataType", L"psf:MaxLength", L"psf:MinLength", L"psf:Mandatory"}},
        {plugin::FeatureKind::Number,
         {{1, 999, 1}, ""},
         {L"psf:DataType", L"psf:DefaultValue", L"psf:MaxValue", L"psf:MinValue", L"psf:Multiple", L"psf:Mandatory"}},
    };
    // Declared ahead of the documents so that it is destroyed after them: COM pointers have to be
    // released before their apartment closes.
    const ComApartment apartment;
    for (const auto& [kind, limits, properties] : cases) {
        SCOPED_TRACE(limits.unit);
        // A new document for each row, because the rows all define the same name; in a shared one
        // the search could find the definition of an earlier row.
        const Document document = TicketOf("");
        plugin::CPrintTicketDom capabilities(*document.Get());
        plugin::ElementWriter writer(capabilities);
        writer.WriteParameterDefinition("X", kind, limits);
        // The name "X" comes back as "ns0000:XRef": the writer adds the prefix and the suffix Ref,
        // by which a ParameterRef finds its definition.
        const plugin::SchemaElement* definition = capabilities.Find(ElementKind::ParameterDef, L"ns0000:XRef");
        ASSERT_TRUE(definition);
        EXPECT_EQ(NamesOf(*definition, ElementKind::Property), properties);
    }
}

// Such an option could not be selected by its name, so capabilities do not offer it; a ticket that holds it names none.
TEST(ElementWriter, AnOptionWithoutANameHasNoNameAttribute) {
    const ComApartment apartment;
    const Document document = TicketOf("");
    plugin::CPrintTicketDom ticket(*document.Get());
    plugin::ElementWriter writer(ticket);
    // The nameless option still has a value, 258, so it is the missing name that decides how it is
    // treated, not an option that is blank throughout.
    const plugin::OptionEntry options[] = {{"Plain", 257}, {"", 258}};

    const plugin::SchemaElement offered = writer.WriteCapabilitiesOptions("PageQVdmMediaType", options);
    EXPECT_EQ(NamesOf(offered, ElementKind::Option), std::vector<std::wstring>{L"ns0000:Plain"});

    ticket.AppendToRoot(writer.WriteTicketFeature("PageQVdmMediaType", options[1]));
    ticket.Save();
    // Read back from the document rather than from the DOM that wrote it, so the checks cover what
    // Save stored.
    const plugin::CPrintTicketDom written(*document.Get());
    const plugin::SchemaElement* option = written.FindSelectedOption(L"ns0000:PageQVdmMediaType");
    ASSERT_TRUE(option);
    EXPECT_TRUE(option->name.empty());
    // An attribute with an empty value could also read as an empty name; the empty attribute list
    // shows that none was written at all.
    EXPECT_TRUE(option->attributes.empty());
}

// A Feature that offers nothing states no way of choosing among its options either.
TEST(ElementWriter, OnlyAFeatureWithOptionsStatesHowOneIsSelected) {
    const ComApartment apartment;
    const Document document = TicketOf("");
    plugin::CPrintTicketDom capabilities(*document.Get());
    plugin::ElementWriter writer(capabilities);
    const plugin::OptionEntry plain[] = {{"Plain", 257}};

    // The Feature itself is still returned under its qualified name; what it lacks is children.
    const SchemaElement empty = writer.WriteCapabilitiesOptions("PageQVdmMediaType", {});
    EXPECT_EQ(empty.name, L"ns0000:PageQVdmMediaType");
    EXPECT_TRUE(empty.children.empty());
    EXPECT_EQ(NamesOf(writer.WriteCapabilitiesOptions("PageQVdmMediaType", plain), ElementKind::Property),
              std::vector<std::wstring>{L"psf:SelectionType"});
}

// What the user reads comes first in an offered option, then the standard option that it stands for, with the
// document's own prefix in place of the macro.
TEST(ElementWriter, AnOfferedOptionShowsItsTextAndTheStandardOptionItStandsFor) {
    const ComApartment apartment;
    const Document document = TicketOf("");
    plugin::CPrintTicketDom capabilities(*document.Get());
    plugin::ElementWriter writer(capabilities);
    const plugin::OptionEntry options[] = {
        {.name = "Plain", .schemaName = "%s{NS(mspsk)}Plain", .displayText = L"Plain paper"}};

    const SchemaElement feature = writer.WriteCapabilitiesOptions("PageQVdmMediaType", options);
    const SchemaElement* option = feature.FindChild(ElementKind::Option);
    ASSERT_TRUE(option);
    // With exactly two children, front() is the display text and back() the standard option. A
    // further child would shift what back() means, so the count is asserted first.
    ASSERT_EQ(option->children.size(), 2u);
    const SchemaElement& text = option->children.front();
    EXPECT_EQ(text.kind, ElementKind::Property);
    EXPECT_EQ(text.name, L"psk:DisplayName");
    ASSERT_TRUE(text.FindChild(ElementKind::Value));
    EXPECT_EQ(text.FindChild(ElementKind::Value)->text, L"Plain paper");
    const SchemaElement& standard = option->children.back();
    EXPECT_EQ(standard.name, L"ns0000:QVDevicePrintTicketName");
    const SchemaElement* value = standard.FindChild(ElementKind::Value);
    ASSERT_TRUE(value);
    // The macro part of "%s{NS(mspsk)}Plain" has become "psk:", which leaves "psk:Plain". Such a
    // value is a qualified name, hence the type xsd:QName on it below.
    EXPECT_EQ(value->text, L"psk:Plain");
    ASSERT_EQ(value->attributes.size(), 1u);
    EXPECT_EQ(value->attributes.front().value, L"xsd:QName");
}

// The filters read a custom colour from the parameters that its scored properties refer to, one for each level, and a
// named colour from its scored properties themselves.
TEST(ElementWriter, ACustomColourRefersToAParameterForEachLevel) {
    const ComApartment apartment;
    const Document document = TicketOf("");
    plugin::CPrintTicketDom ticket(*document.Get());
    plugin::ElementWriter writer(ticket);
    // The expected levels of 0x0000FF: the lowest byte is red, so R is 255 while G and B are 0.
    // Both forms of the colour below are checked against this table.
    const struct {
        const wchar_t* level;
        std::wstring value;
    } levels[] = {{L"R", L"255"}, {L"G", L"0"}, {L"B", L"0"}};

    // Both options hold the same colour and differ in the flag alone: true gives the custom form,
    // false the named one.
    const plugin::OptionEntry custom{.name = "Custom", .properties = plugin::ColorProperties(0x0000FF, true)};
    const SchemaElement customFeature = writer.WriteTicketFeature(kColorFeature, custom);
    const plugin::OptionEntry red{.name = "Red", .properties = plugin::ColorProperties(0x0000FF, false)};
    const SchemaElement redFeature = writer.WriteTicketFeature(kColorFeature, red);
    for (const auto& [level, value] : levels) {
        SCOPED_TRACE(level);
        // For R this ends in "ColorR", the scored property of the named colour. The custom one
        // appends "Custom" to it, and its parameter "CustomRef".
        const std::wstring property = std::wstring(kQualifiedColorFeature).append(level);
        const SchemaElement* scored = customFeature.FindDescendant(ElementKind::ScoredProperty, property + L"Custom");
        ASSERT_TRUE(scored);
        ASSERT_TRUE(scored->FindChild(ElementKind::ParameterRef));
        EXPECT_EQ(scored->FindChild(ElementKind::ParameterRef)->name, property + L"CustomRef");
        EXPECT_FALSE(scored->FindChild(ElementKind::Value));
        // The number of a custom level is not inside the returned Feature. WriteTicketFeature has
        // already put it into the ticket as a parameter value, which is why it can be read
        // although customFeature is never appended.
        EXPECT_EQ(ticket.ReadParameterInit(property + L"CustomRef"), value);

        const SchemaElement* named = redFeature.FindDescendant(ElementKind::ScoredProperty, property);
        ASSERT_TRUE(named);
        EXPECT_FALSE(named->FindChild(ElementKind::ParameterRef));
        ASSERT_TRUE(named->FindChild(ElementKind::Value));
        EXPECT_EQ(named->FindChild(ElementKind::Value)->text, value);
    }

    const Document offer = TicketOf("");
    plugin::CPrintTicketDom capabilities(*offer.Get());
    plugin::ElementWriter offering(capabilities);
    const plugin::OptionEntry offered[] = {{.name = "Custom", .properties = plugin::ColorProperties(0, true)}};
    // The returned Feature is not needed here, as the definitions land in the DOM. The one range
    // 0..255 and the unit "RGB" serve all three levels.
    offering.WriteCapabilitiesOptions(kColorFeature, offered, {{0, 255, 0}, "RGB"});
    for (const auto& [level, value] : levels) {
        SCOPED_TRACE(level);
        const std::wstring parameter = std::wstring(kQualifiedColorFeature).append(level).append(L"CustomRef");
        const SchemaElement* definition = capabilities.Find(ElementKind::ParameterDef, parameter);
        ASSERT_TRUE(definition);
        // Seven properties, where the number without a unit in the first test has six: "RGB" adds
        // psf:UnitType between psf:MinValue and psf:Multiple.
        EXPECT_EQ(NamesOf(*definition, ElementKind::Property),
                  (std::vector<std::wstring>{L"psf:DataType", L"psf:DefaultValue", L"psf:MaxValue", L"psf:MinValue",
                                             L"psf:UnitType", L"psf:Multiple", L"psf:Mandatory"}));
    }
}

// A removal that finds nothing leaves the caller's document as it was, down to its comments, which a rewritten document
// no longer holds; one that finds the feature takes its parameter with it.
TEST(ElementWriter, RemovingAFeatureThatIsNotThereLeavesTheDocumentAlone) {
    const ComApartment apartment;
    const std::string content = "<!-- kept -->" + PrivateParameter("PageQVdmCopies", "2");
    const struct {
        std::string_view feature;
        bool removes;
    } cases[] = {
        {"PageQVdmMediaType", false},
        {"JobQVdmPerPageSettingListElement", false},
        {"PageQVdmCopies", true},
    };
    for (const auto& [feature, removes] : cases) {
        SCOPED_TRACE(feature);
        const Document document = TicketOf(content);
        // Taken from the loaded document and not from the content string, so both sides of the
        // comparison are written out in the same way.
        const std::string before = XmlOf(document);
        {
            plugin::CPrintTicketDom ticket(*document.Get());
            ticket.RemoveFeature(feature);
            ticket.RemoveFeaturesStartingWith(feature);
            // Save runs in each case, so an unchanged text also shows that Save writes nothing
            // back when no removal found anything.
            ticket.Save();
        }
        EXPECT_EQ(XmlOf(document) == before, !removes);
        const plugin::CPrintTicketDom written(*document.Get());
        EXPECT_EQ(written.ReadParameterInit(L"ns0000:PageQVdmCopiesRef").has_value(), !removes);
    }
}

}  // namespace
}  // namespace orbelis::test
