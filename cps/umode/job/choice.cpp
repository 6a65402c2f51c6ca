#include "cps/umode/job/choice.h"

#include <algorithm>

#include "common/model/ui_variants.h"
#include "common/paper/binding.h"

namespace orbelis::render {

Number::Number(DocField field) : read_([field](const Job& job) { return field.Get(job.settings); }) {}

Number::Number(int FeatureSettings::*figure) : read_([figure](const Job& job) { return job.capabilities.*figure; }) {}

Condition::Condition(DocField field)
    : holds_(
          [field](const Job& job) { return field.Get(job.settings) != 0 || !field.WideText(job.settings).empty(); }) {}

Condition::Condition(bool FeatureSettings::*capability)
    : holds_([capability](const Job& job) { return job.capabilities.*capability; }) {}

Condition All(std::vector<Condition> conditions) {
    return [=](const Job& job) { return std::ranges::all_of(conditions, [&](auto& holds) { return holds(job); }); };
}

Condition Any(std::vector<Condition> conditions) {
    return [=](const Job& job) { return std::ranges::any_of(conditions, [&](auto& holds) { return holds(job); }); };
}

Condition Not(Condition condition) {
    return [=](const Job& job) { return !condition(job); };
}

Condition Is(Number number, int value) {
    return [=](const Job& job) { return number(job) == value; };
}

Condition IsOneOf(Number number, std::vector<int> values) {
    return [=](const Job& job) { return std::ranges::count(values, number(job)) > 0; };
}

Condition IsAbove(Number number, int value) {
    return [=](const Job& job) { return number(job) > value; };
}

Condition Option(std::string_view option, std::string_view value) {
    return [=](const Job& job) { return job.OptionIs(option, value); };
}

Condition UiVariant(std::string_view key) {
    return [=](const Job&) { return IsUiVariantKey(key); };
}

Choice::Choice(const char* word) : pick_([word](Job&, const WordSink& sink) { sink(word); }) {}

Choice::Choice(std::initializer_list<Choice> sequence)
    : pick_([choices = std::vector(sequence)](Job& job, const WordSink& sink) {
          for (const Choice& choice : choices) choice.Pick(job, sink);
      }) {}

void Choice::Pick(Job& job, const WordSink& sink) const {
    if (pick_) pick_(job, sink);
}

std::string Choice::Join(Job& job, std::string_view separator) const {
    std::string joined;
    std::string_view before;
    Pick(job, [&](std::string_view word) { joined.append(std::exchange(before, separator)).append(word); });
    return joined;
}

Case::Case(int value, Choice choice) : Case({value}, std::move(choice)) {}

Case::Case(std::initializer_list<int> values, Choice choice) : values(values), choice(std::move(choice)) {}

Choice If(Condition condition, Choice then, Choice otherwise) {
    return [=](Job& job, const WordSink& sink) { (condition(job) ? then : otherwise).Pick(job, sink); };
}

Choice By(Number number, std::vector<Case> cases, Choice otherwise) {
    return [=](Job& job, const WordSink& sink) {
        const int value = number(job);
        const auto found =
            std::ranges::find_if(cases, [&](auto& c) { return std::ranges::count(c.values, value) > 0; });
        (found == cases.end() ? otherwise : found->choice).Pick(job, sink);
    };
}

Choice OnOff(Condition condition, std::string_view stem) {
    return Affixed(stem, If(std::move(condition), "ON", "OFF"));
}

Choice Affixed(std::string_view prefix, Choice choice, std::string_view suffix) {
    return [=](Job& job, const WordSink& sink) {
        choice.Pick(job, [&](std::string_view word) { sink(std::string(prefix).append(word).append(suffix)); });
    };
}

Choice UsingPerPageList() {
    return [](Job& job, const WordSink&) { job.UsePerPageList(); };
}

Choice Assign(DocField field, Number value) {
    return [=](Job& job, const WordSink&) { field.Set(job.settings, value(job)); };
}

Choice BindingSide(Number position, Choice left, Choice right, Choice top, Choice bottom) {
    return By(position,
              {{{kBindingLongEdgeRight, kBindingShortEdgeRight, kBindingRight}, right},
               {{kBindingLongEdgeTop, kBindingShortEdgeTop, kBindingTop}, top},
               {{kBindingLongEdgeBottom, kBindingShortEdgeBottom}, bottom}},
              left);
}

int JobBindingPosition(const Job& job) {
    return GetBindingPosition(job.capabilities, job.settings.nOrientation, job.settings);
}

bool PrintsDuplex(const Job& job) {
    const int duplex = job.settings.nDuplex;
    return IsBookletDuplex(duplex) ? job.capabilities.bBookletPrint : duplex != kDuplexOneSided;
}

bool HasCopySecurity(const Job& job) {
    return job.capabilities.nCopyProtect == 2 || job.capabilities.nCopyProtect == 3;
}

}  // namespace orbelis::render
