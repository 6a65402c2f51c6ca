// The language in which the tables of rules and placeholders are written. A Choice picks words for a job: for a group,
// the names of the entries to write; for a placeholder, the pieces of its value, in UTF-8.
//
//   {"JobOffset", If(DOC_FIELD(bJobOffset), "JobOffsetON", "JobOffsetOFF")}
//   {"CP_PatSize", By(DOC_FIELD(nPatternSize), {{1, "NORMAL"}, {3, "LARGE"}}, "SMALL")}
//
// Each word is handed on as soon as it is picked, so a later choice sees what writing it has changed.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "cps/umode/job/job.h"

namespace orbelis::render {

/// A whole number that depends on the job: a field of its settings, a figure of its model, or any function.
class Number {
public:
    Number(DocField field);
    Number(int FeatureSettings::*figure);

    template <class Function>
    requires std::is_invocable_r_v<int, Function, const Job&> Number(Function function) : read_(std::move(function)) {}

    int operator()(const Job& job) const { return read_(job); }

private:
    std::function<int(const Job&)> read_;
};

/// A field holds when it is not 0, or is a text that is not empty; a switch of the model, when it is on.
class Condition {
public:
    Condition(DocField field);
    Condition(bool FeatureSettings::*capability);

    template <std::predicate<const Job&> Function>
    Condition(Function function) : holds_(std::move(function)) {}

    bool operator()(const Job& job) const { return holds_(job); }

private:
    std::function<bool(const Job&)> holds_;
};

Condition All(std::vector<Condition> conditions);
Condition Any(std::vector<Condition> conditions);
Condition Not(Condition condition);
Condition Is(Number number, int value);
Condition IsOneOf(Number number, std::vector<int> values);
Condition IsAbove(Number number, int value);
Condition Option(std::string_view option, std::string_view value);
Condition UiVariant(std::string_view key);

using WordSink = std::function<void(std::string_view)>;

class Choice {
public:
    /// Picks nothing.
    Choice() = default;
    Choice(const char* word);

    /// Picks from each in turn.
    Choice(std::initializer_list<Choice> sequence);

    template <std::invocable<Job&, const WordSink&> Function>
    Choice(Function function) : pick_(std::move(function)) {}

    /// Picks the word that the function answers.
    template <class Function>
    requires std::is_invocable_r_v<std::string_view, Function, Job&> ||
        std::is_invocable_r_v<std::string, Function, Job&>
        Choice(Function function) : pick_([function](Job& job, const WordSink& sink) { sink(function(job)); }) {}

    void Pick(Job& job, const WordSink& sink) const;

    /// All its words, with `separator` between them.
    std::string Join(Job& job, std::string_view separator = {}) const;

private:
    std::function<void(Job&, const WordSink&)> pick_;
};

struct Case {
    Case(int value, Choice choice);
    Case(std::initializer_list<int> values, Choice choice);

    std::vector<int> values;
    Choice choice;
};

Choice If(Condition condition, Choice then, Choice otherwise = {});
Choice By(Number number, std::vector<Case> cases, Choice otherwise = {});

/// The stem with "ON" or "OFF" behind it.
Choice OnOff(Condition condition, std::string_view stem = {});

/// Each of its words with something before and behind it. The views must last.
Choice Affixed(std::string_view prefix, Choice choice, std::string_view suffix = {});

/// Picks nothing, but stores a value in the settings.
Choice Assign(DocField field, Number value);

/// Picks nothing, but lets the per-page values that follow read the user's per-page list.
Choice UsingPerPageList();

// Choices that both rules and placeholders make.

/// By a binding position, which must not be automatic.
Choice BindingSide(Number position, Choice left, Choice right, Choice top, Choice bottom);
int JobBindingPosition(const Job& job);

/// Whether the device is to print on both sides. A booklet that it makes itself is not asked for that way.
bool PrintsDuplex(const Job& job);

/// Whether the device has the copy security of the second generation or later.
bool HasCopySecurity(const Job& job);

}  // namespace orbelis::render
