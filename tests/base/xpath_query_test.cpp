#include "base/xpath_query.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/thrown.h"

namespace orbelis {
namespace {

CXPathQuery Query() {
    return CXPathQuery(L"f:");
}

TEST(XPathQuery, StepsAccumulate) {
    EXPECT_EQ(
        Query().AddFeature(L"d:", L"A").AddOptionNamed(L"k:", L"B").AddScoredProperty(L"", L"C").AddValue().GetQuery(),
        LR"(//f:Feature[@name = "d:A"]/f:Option[@name = "k:B"]//f:ScoredProperty[@name = "C"]/f:Value)");
    EXPECT_EQ(Query().AddParameterDefContaining(L"d:", L"Page").GetQuery(),
              LR"(//f:ParameterDef[contains(@name, "d:Page")])");
    EXPECT_EQ(
        Query().AddFeature(L"d:", L"A").AddOptionValue(L"d:").GetQuery(),
        LR"(//f:Feature[@name = "d:A"]/f:Option | //f:Feature[@name = "d:A"]/f:ScoredProperty[@name = "d:OptionName"]/f:Value)");
    EXPECT_EQ(CXPathQuery(L"psf:").AddFeature(L"", L"A").AddScoredProperty(L"d:", L"C").GetQuery(),
              LR"(//psf:Feature[@name = "A"]//psf:ScoredProperty[@name = "d:C"])");
    EXPECT_EQ(CXPathQuery(L"psf:").AddOptionValue(L"").GetQuery(),
              LR"(/psf:Option | /psf:ScoredProperty[@name = "OptionName"]/psf:Value)");
}

TEST(XPathQuery, RefusedStepsLeaveTheQueryAlone) {
    EXPECT_EQ(THROWN(CXPathQuery(L"").AddOption()), E_FAIL);
    // Without a framework prefix no step can name its element, and none leaves a part of itself behind.
    const std::function<void(CXPathQuery&)> steps[] = {
        [](CXPathQuery& q) { q.AddFeature(L"d:", L"A"); },      [](CXPathQuery& q) { q.AddProperty(L"d:", L"A"); },
        [](CXPathQuery& q) { q.AddScoredProperty(L"", L"A"); }, [](CXPathQuery& q) { q.AddParameterInit(L"d:", L"A"); },
        [](CXPathQuery& q) { q.AddOptionValue(L"d:"); },
    };
    for (const auto& step : steps) {
        CXPathQuery unprefixed(L"");
        EXPECT_EQ(THROWN(step(unprefixed)), E_FAIL);
        EXPECT_EQ(unprefixed.GetQuery(), L"");
    }

    CXPathQuery query = Query();
    EXPECT_EQ(THROWN(query.AddFeature(L"d:", LR"(A" or "1"="1)")), E_INVALIDARG);
    EXPECT_EQ(query.GetQuery(), L"");
}

}  // namespace
}  // namespace orbelis
