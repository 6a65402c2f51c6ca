#include "cpsui/normal/ticket/schema/element_writer.h"

#include <gtest/gtest.h>

#include "tests/cpsui/normal/ticket/bound_provider.h"

namespace orbelis::test {
namespace {

using plugin::ElementKind;
using plugin::SchemaElement;

std::vector<std::wstring> NamesOf(const SchemaElement& element, ElementKind kind) {
    std::vector<std::wstring> names;
    for (const SchemaElement& child : element.children) {
        if (child.kind == kind) names.push_back(child.name);
    }
    return names;
}

// A text or a unit that is empty states nothing, so its property is left out; the others keep their order.
TEST(ElementWriter, AParameterDefinitionStatesOnlyWhatItIsGiven) {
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
    const ComApartment apartment;
    for (const auto& [kind, limits, properties] : cases) {
        SCOPED_TRACE(limits.unit);
        const Document document = TicketOf("");
        plugin::CPrintTicketDom capabilities(*document.Get());
        plugin::ElementWriter writer(capabilities);
        writer.WriteParameterDefinition("X", kind, limits);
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
    const plugin::OptionEntry options[] = {{"Plain", 257}, {"", 258}};

    const plugin::SchemaElement offered = writer.WriteCapabilitiesOptions("PageQVdmMediaType", options);
    EXPECT_EQ(NamesOf(offered, ElementKind::Option), std::vector<std::wstring>{L"ns0000:Plain"});

    ticket.AppendToRoot(writer.WriteTicketFeature("PageQVdmMediaType", options[1]));
    ticket.Save();
    const plugin::CPrintTicketDom written(*document.Get());
    const plugin::SchemaElement* option = written.FindSelectedOption(L"ns0000:PageQVdmMediaType");
    ASSERT_TRUE(option);
    EXPECT_TRUE(option->name.empty());
    EXPECT_TRUE(option->attributes.empty());
}

// A Feature that offers nothing states no way of choosing among its options either.
TEST(ElementWriter, OnlyAFeatureWithOptionsStatesHowOneIsSelected) {
    const ComApartment apartment;
    const Document document = TicketOf("");
    plugin::CPrintTicketDom capabilities(*document.Get());
    plugin::ElementWriter writer(capabilities);
    const plugin::OptionEntry plain[] = {{"Plain", 257}};

    const SchemaElement empty = writer.WriteCapabilitiesOptions("PageQVdmMediaType", {});
    EXPECT_EQ(empty.name, L"ns0000:PageQVdmMediaType");
    EXPECT_TRUE(empty.children.empty());
    EXPECT_EQ(NamesOf(writer.WriteCapabilitiesOptions("PageQVdmMediaType", plain), ElementKind::Property),
              std::vector<std::wstring>{L"psf:SelectionType"});
}

}  // namespace
}  // namespace orbelis::test
