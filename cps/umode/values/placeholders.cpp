#include "cps/umode/values/placeholders.h"

#include <unordered_map>

#include "common/commands/namespace_macros.h"

namespace orbelis::render {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kLineBreakMark = "\\\\";
constexpr std::string_view kNotSet = "NOSET";

}  // namespace

const Placeholder* FindPlaceholder(std::string_view name) {
    static const auto kPlaceholders = [] {
        std::unordered_map<std::string_view, Placeholder> placeholders;
        for (const auto table : {JobPlaceholders, MiddleServerPlaceholders, PaperPlaceholders, FinishingPlaceholders,
                                 PerPagePlaceholders, StampPlaceholders, ColorPlaceholders}) {
            for (Placeholder& row : table()) placeholders.emplace(row.name, std::move(row));
        }
        return placeholders;
    }();
    const auto found = kPlaceholders.find(name);
    return found == kPlaceholders.end() ? nullptr : &found->second;
}

Choice Decimal(Number number) {
    return [number](const Job& job) { return std::to_string(number(job)); };
}

Choice WideText(DocField field) {
    return [field](const Job& job) { return ToUtf8(field.WideText(job.settings)); };
}

std::string WithLineBreaks(std::string_view ansi) {
    std::string text = ToUtf8(FromAnsi(ansi));
    ReplaceAll(text, kLineBreakMark, kLineBreak);
    return text;
}

std::string WithoutLineBreaks(std::string text) {
    ReplaceAll(text, kLineBreak, kLineBreakMark);
    return text;
}

Choice MediaNames(std::function<const PaperTypeInfo*(const Job&)> media) {
    return [media](Job& job, const WordSink& sink) {
        const PaperTypeInfo* paper = media(job);
        const auto pick = [&](const auto& options, int value) {
            sink(paper ? RemoveNamespaceMacros(NameOfOption(options, value, kNotSet)) : std::string(kNotSet));
        };
        const PaperTypeInfo values = paper ? *paper : PaperTypeInfo{};
        pick(job.capabilities.pMediaTypeList, values.nPaperType2);
        pick(job.capabilities.pMediaWeightList, values.nPaperWeight);
        pick(job.capabilities.pMediaColorList, values.nPaperColor);
    };
}

Choice StaplePosition(Number position, Choice otherwise) {
    return By(position, {{3, "LEFT1POINT"}, {4, "RIGHT1POINT"}, {{5, 6, 7}, "ANY2POINT"}}, otherwise);
}

Choice HoleCount(Number punchType) {
    return By(std::move(punchType), {{{1, 4, 5, 6}, "2"}, {{2, 7, 8, 9}, "3"}, {{3, 10, 11, 12}, "4"}}, "OFF");
}

}  // namespace orbelis::render
