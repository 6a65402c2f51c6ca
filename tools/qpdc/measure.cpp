#include "tools/qpdc/measure.h"

#include <cmath>
#include <regex>

namespace orbelis::qpdc {
namespace {

Length ToLength(const std::string& number, bool inches) {
    return {std::llround(std::stod(number) * (inches ? Length::kInch : 1000))};
}

}  // namespace

Length ParseLength(const Node& node) {
    static const std::regex kLength(R"((\d{1,4}(?:\.\d{1,4})?)( in)?)");
    std::smatch match;
    if (!std::regex_match(node.Text(), match, kLength)) {
        node.Fail("a length reads like '4.2' (millimetres) or '0.25 in'");
    }
    return ToLength(match[1], match[2].matched);
}

Size ParseSize(const Node& node) {
    static const std::regex kSize(R"((\d{1,4}(?:\.\d{1,4})?) x (\d{1,4}(?:\.\d{1,4})?)( in)?)");
    std::smatch match;
    if (!std::regex_match(node.Text(), match, kSize)) {
        node.Fail("a size reads like '210 x 297' (millimetres) or '8.5 x 11 in'");
    }
    return {ToLength(match[1], match[3].matched), ToLength(match[2], match[3].matched)};
}

}  // namespace orbelis::qpdc
