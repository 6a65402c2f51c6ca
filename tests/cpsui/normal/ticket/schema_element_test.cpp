#include "cpsui/normal/ticket/schema/schema_element.h"

#include <gtest/gtest.h>

#include "tests/cpsui/normal/ticket/bound_provider.h"

namespace orbelis::test {
namespace {

using plugin::ElementKind;
using plugin::SchemaElement;

// Where a text falls in the ticket's markup: at the start, and on either side of the blocks that readers take.
constexpr size_t kOffsets[] = {0, 1, 2047, 2048, 2049, 4095, 4096, 4097, 65535, 65536, 65537};

// A user's text, with references, characters beyond ASCII and every kind of line end, and one that reads as markup.
TEST(SchemaElements, ATextComesBackAsItWasWrittenWhereverItFalls) {
    const ComApartment apartment;
    for (const std::wstring text : {L" <\"\u00E4120&\u65E5>", L"a\nb\r\nc\rd\t", L"\u65E5&amp;&#13;"}) {
        for (const size_t offset : kOffsets) {
            SchemaElement root{.tag = L"psf:PrintTicket"};
            root.attributes.push_back({L"xmlns:psf", std::wstring(xmlns::kFramework)});
            root.Add({.kind = ElementKind::Value, .text = std::wstring(offset, L'x')});
            root.Add({.kind = ElementKind::Value, .text = text});
            // As the provider holds its tickets.
            const Document document = CreateDomDocument();
            ASSERT_EQ(document->put_preserveWhiteSpace(VARIANT_TRUE), S_OK);
            plugin::WriteSchemaElements(root, L"psf:", *document.Get());

            const SchemaElement read = plugin::ReadSchemaElements(*document.Get());
            ASSERT_EQ(read.children.size(), 2u);
            EXPECT_EQ(read.children.back().text, text) << "after " << offset;
        }
    }
}

}  // namespace
}  // namespace orbelis::test
