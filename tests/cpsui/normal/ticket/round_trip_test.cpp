/*
 * Runs a model's stored settings through a print ticket and compares what comes back, with each
 * sample model in turn. The fixture picks the features that have a settings field and are on offer
 * and gives them values that depend on a turn number; the tests then write, read and rewrite
 * tickets through the provider bound to that model. Whole documents are compared by their element
 * names, as multisets, so that a duplicate counts and the order does not.
 */
#include <gtest/gtest.h>

#include "common/stores/watermark_store.h"
#include "tests/cpsui/normal/ticket/bound_provider.h"
#include "tests/support/files.h"
#include "tests/support/outside_tool.h"

namespace orbelis::test {
namespace {

using namespace plugin;

// Successive rounds give a feature successive turns, so a list of n entries is covered whole while
// n is at most this number.
constexpr int kRounds = 32;  // more than any model has papers

class EachModel : public testing::TestWithParam<host::PrinterModel>, protected BoundProvider {
protected:
    EachModel() : BoundProvider(GetParam()) {}

    // Climbs from the feature to its outermost parent; one ancestor that is not offered withdraws
    // what lies below it. An empty parent name ends the climb.
    bool IsOffered(const FeatureInfo& feature) const {
        return feature.available && feature.listed && (feature.parent.empty() || IsOffered(catalog[feature.parent]));
    }

    // Rows without a settings field are left out, as there would be nothing to compare. The order
    // of groups and rows is kept, and the round trip takes a feature's turn from its place in it.
    std::vector<const FeatureInfo*> StoredFeatures() const {
        std::vector<const FeatureInfo*> features;
        for (const auto group : FeatureGroups()) {
            for (const FeatureRow& row : group) {
                if (row.field && IsOffered(catalog[row.name])) features.push_back(&catalog[row.name]);
            }
        }
        return features;
    }

    // Over the rounds a feature takes each of its values, and neighbours do not move in step.
    // What a ticket's option name stands for: the first value of that name, but a blank cover is the one of whoever
    // makes this model's covers.
    int ValueOfName(const FeatureInfo& feature, std::string_view name) const {
        const int value = feature.FindByName(name)->value;
        const char* maker = feature.field == DOC_FIELD(nFrontCoverMode) ? "FCoverPrint" : "BCoverPrint";
        const bool byDevice = !catalog.Device().IsValue(maker, "Driver");
        return feature.treatment == Treatment::CoverMode && value == kCoverBlank && byDevice ? kCoverBlankByDevice
                                                                                             : value;
    }

    // A font name is dealt with before the general text, which would give it something other than
    // a listed face.
    void Vary(const FeatureInfo& feature, int turn, DocDMode& settings) {
        const auto [least, greatest, usual] = feature.limits.range;
        if (feature.treatment == Treatment::FontName) {
            const auto& faces = fonts_.GetFontOptions();
            feature.field.SetText(settings, std::get<std::wstring>(faces[turn % faces.size()].properties[0].value));
        } else if (feature.kind == FeatureKind::Text) {
            // Quote, markup characters and letters beyond ASCII test the escaping; the turn tells
            // the texts of different rounds apart.
            feature.field.SetText(settings, Format(L" <\"\u00E4%d&\u65E5>", turn));
        } else if (feature.kind == FeatureKind::Number) {
            const int first = feature.treatment == Treatment::ImageShift ? 0 : least;
            // At most 101 values are used, counted from the first. With limits 1 and 999 the
            // divisor is min(999, 101) - 1 + 1 = 101, so turn 205 gives 1 + 3 = 4. The greatest
            // value must not lie below the first, or the divisor could be 0.
            feature.field.Set(settings, first + turn % (std::min(greatest, 100 + first) - first + 1));
        } else if (feature.entries.empty()) {
            // The round trip stores a single shared watermark, so position 0 is the one that
            // exists.
            feature.field.Set(settings, feature.treatment == Treatment::WatermarkList ? 0 : turn);
        } else {
            const OptionEntry& option = feature.entries[turn % feature.entries.size()];
            const bool isCustomColor = feature.treatment == Treatment::WatermarkColor && option.value == -1;
            feature.field.Set(settings, isCustomColor ? 0xFF123456 : ValueOfName(feature, option.name));
        }
    }

    void ExpectWellFormed(const Document& document) {
        const TemporaryFolder folder;
        const std::string xml = XmlOf(document);
        WriteFileText(folder / L"document.xml", xml);
        const ToolResult lint = RunTool({"xmllint", "--noout", UnixPath(folder / L"document.xml")});
        EXPECT_EQ(lint.status, 0);
        EXPECT_EQ(lint.errors, "");
        EXPECT_EQ(xml.find("%s{"), xml.npos);
        // The search for '>' starts at the first xmlns, which skips the end of an XML declaration
        // and stops at the end of the root's start tag.
        ExpectDeclared(ReadSchemaElements(*document.Get()), xml.substr(0, xml.find('>', xml.find("xmlns"))));
    }

    // xmllint does not know that these are qualified names.
    void ExpectDeclared(const SchemaElement& element, const std::string& rootTag) {
        const bool isQName = !element.attributes.empty() && element.attributes[0].value.ends_with(L":QName");
        const std::wstring& name = isQName ? element.text : element.name;
        if (const size_t colon = name.find(L':'); colon != name.npos) {
            // For psk:Landscape the root tag has to hold xmlns:psk=. A failure ends this call
            // alone, so siblings are still checked.
            ASSERT_NE(rootTag.find(Format("xmlns:%s=", name.substr(0, colon))), rootTag.npos) << ToUtf8(name);
        }
        for (const SchemaElement& child : element.children) ExpectDeclared(child, rootTag);
    }

private:
    FontList fonts_;
};

std::multiset<std::wstring> NamesIn(const SchemaElement& element) {
    std::multiset<std::wstring> names{element.name};
    for (const SchemaElement& child : element.children) names.merge(NamesIn(child));
    return names;
}

std::multiset<std::wstring> NamesIn(const Document& document) {
    return NamesIn(ReadSchemaElements(*document.Get()));
}

TEST_P(EachModel, EveryFeatureComesBackFromItsTicket) {
    const auto features = StoredFeatures();
    // A floor, so that an almost empty list cannot let the loops pass without comparing much.
    ASSERT_GT(features.size(), 170u);
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        DocDMode chosen = Defaults();
        // In round 3 the third feature gets turn 3 + 2 = 5.
        for (int place = 0; const FeatureInfo* feature : features) Vary(*feature, round + place++, chosen);
        // The printer's list holds the chosen watermark alone, so the provider finds the same
        // record at position 0 and has no stale copy to replace.
        ASSERT_TRUE(WritePrinterWatermarks(printer.Name(), {&chosen.WmkInfo, 1}));

        // The job commands complete some fields, such as those of the user's box.
        host::DevMode devMode = DevModeOf(chosen);
        const Document ticket = provider.EmptyTicket();
        provider.WriteTicket(devMode, ticket.Get());
        // Taken after the write, which may have changed the record; the reading is compared with
        // this and not with `chosen`.
        const DocDMode written = devMode.PluginRecord<DocDMode>();
        const DocDMode read = Read(ticket);

        ASSERT_TRUE(VerifyDocDModeChecksum(written));
        ASSERT_TRUE(VerifyDocDModeChecksum(read));
        for (const FeatureInfo* feature : features) {
            // Where there are overlay modes, the mode alone says whether a form is printed.
            if (feature->treatment == Treatment::OverlayPrint && catalog.Device().HasOverlayModes()) continue;
            const DocField field = feature->field;
            EXPECT_EQ(field.Get(read), field.Get(written)) << feature->name << " in round " << round;
            EXPECT_EQ(field.WideText(read), field.WideText(written)) << feature->name << " in round " << round;
        }
    }
}

TEST_P(EachModel, ATicketThatIsWrittenAgainKeepsNothingOfTheFirstSettings) {
    DocDMode first = Defaults();
    for (const FeatureInfo* feature : StoredFeatures()) Vary(*feature, 7, first);
    const Document ticket = Write(first);
    ExpectWellFormed(ticket);

    host::DevMode second = DevModeOf(Defaults());
    // Writes into the document that already holds the first settings; a fresh one could not show
    // leftovers.
    provider.WriteTicket(second, ticket.Get());
    // What the tab papers measure is the model's, not the settings': without a per-page list it is left as it was.
    ASSERT_TRUE(first.CoverMFP.bUsePerPageSet);
    ASSERT_FALSE(Defaults().CoverMFP.bUsePerPageSet);
    plugin::CPrintTicketDom rewritten(*ticket.Get());
    for (const char* tabPaper :
         {"JobQVdmPerPageTabSizeA4PaperInfoForFilter", "JobQVdmPerPageTabSize8PaperInfoForFilter"}) {
        EXPECT_TRUE(rewritten.Find(plugin::ElementKind::Feature, rewritten.PrivateName(tabPaper))) << tabPaper;
        rewritten.RemoveFeature(tabPaper);
    }
    // The removal has to reach the document first, since NamesIn reads that and not `rewritten`.
    rewritten.Save();
    EXPECT_EQ(NamesIn(ticket), NamesIn(Write(Defaults())));
}

TEST_P(EachModel, CapabilitiesOfferEveryFeatureOnceHoweverOftenTheyAreCompleted) {
    const Document capabilities = provider.Capabilities();
    ExpectWellFormed(capabilities);
    const auto names = NamesIn(capabilities);
    for (const FeatureInfo* feature : StoredFeatures()) {
        if (feature->treatment == Treatment::FormList) continue;  // the user has no forms
        const std::wstring name = Format(L"ns0000:%s", feature->name);
        EXPECT_EQ(names.count(name), 1u) << feature->name;
        EXPECT_EQ(names.count(name + L"Ref"), feature->IsParameter() ? 2u : 0u) << feature->name;
    }
    EXPECT_TRUE(names.contains(L"ns0000:JobQVdmPerPageSettingListElement20TabTextFontName"));
    EXPECT_FALSE(names.contains(L"ns0000:JobQVdmPerPageSettingListElement21"));

    // Completing a document that is already complete must add no second copy of a feature.
    EXPECT_EQ(provider.Provider().CompletePrintCapabilities(nullptr, capabilities.Get()), S_OK);
    EXPECT_EQ(NamesIn(capabilities), names);
}

INSTANTIATE_TEST_SUITE_P(Ticket, EachModel, testing::ValuesIn(host::kSampleModels),
                         [](const auto& each) { return ToUtf8(each.param.hardwareId); });

}  // namespace
}  // namespace orbelis::test
