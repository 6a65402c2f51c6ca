/*
 * Feeds faulty sources to the compiler and checks that it refuses them with a message that gives
 * the file, line, column and reason. The helper asks the same three things of each run: exit
 * status 1, the expected text among the errors, and no output. One test takes faults that a single
 * source can show, the other takes faults that come from the family file or from several files,
 * folders or models together.
 */
#include "tests/tools/qpdc/compiler_run.h"

namespace orbelis::test {
namespace {

using testing::HasSubstr;

// The message is sought as a substring, so neither the temporary folder in front of it nor the
// earlier place that some messages end with has to be known.
void ExpectRefused(const CompilerRun& run, const std::string& message) {
    EXPECT_EQ(run.Result().status, 1) << message;
    EXPECT_THAT(run.Result().errors, HasSubstr(message));
    EXPECT_FALSE(run.WroteAnything()) << message;
}

TEST(CompilerMistakes, NameFilePlaceAndReason) {
    const std::string paper = "papers:\n  $margin: 4\n  A: {code: 9, size: 1 x 2, text: A, schema: A}\n";
    // The place is often the key at fault: in "choices: {A: text}" the A is the 11th character,
    // hence 1:11. Faults inside a rule's expression are reported where the rule or its "when"
    // begins, not at the character within. The strings of 32 characters are the shortest that
    // break the limit of 31.
    const std::pair<std::string, std::string> cases[] = {
        {"choices:\n  A: {B: [}\n", "2:11: illegal flow end"},
        {"choices: &a {B: *a}", "1:14: an anchor contains itself"},
        {"choises: {}", "1:1: 'choises' is not known here; expected settings, options"},
        {"choices: {A: text}", "1:11: 'A' must be a map"},
        {"choices:\n  A:\n    Key: x\n    KEY: y", "4:5: 'KEY' is already given at "},
        {"choices: {Zoom: {}}\nranges: {zoom: {}}", "2:10: section 'zoom' is already given at "},
        {"choices: {A: {$default: C, B: x}}", "1:15: the list has no item 'C'"},
        {"choices: {A: {Größe: x}}", "1:15: 'Größe' must be printable ASCII"},
        {"settings: {A: {" + std::string(32, 'k') + ": x}}", "1:16: '" + std::string(32, 'k') + "' has 32 characters"},
        {"options: {Staple: {A: {value: 1, text: " + std::string(32, 't') + "}}}",
         "1:20: '" + std::string(32, 't') + "' has 32 characters; the limit is 31"},
        {"options: {A: {B: {text: x}}}", "1:15: 'B' needs 'value'"},
        {"options: {A: {B: {text: x, value: 1st}}}", "1:28: '1st' is not a whole number"},
        {"options: {MediaType2: {B: {text: x, value: 0}}}", "1:24: a value of 0 would end this list"},
        {"switches: {A: yes}", "1:12: 'A' must be true or false"},
        {"messages: {HintStr: {1000: x}}", "1:22: a message number lies in 0..999"},
        {"messages: {HintStr: {5 x: x}}", "1:22: 'x' is no name: a capital letter, then letters and digits"},
        {"messages: {HintStr: {5 Two Words: x}}", "1:22: 'Two Words' is no name"},
        {"messages: {HintStr: {5x: x}}", "1:22: '5x' is not a whole number"},
        {"messages: {HintStr: {5 Delete: x, 6 Delete: y}}", "1:35: 'Delete' names message 5 at "},
        {"ranges: {A: {values: 1..9, default: 10}}", "1:28: the default lies outside the range"},
        {paper + "  B: {code: 9, size: 1 x 2, text: B, schema: B}", "4:3: 'A' has the same code"},
        {paper + "  B: {code: 8, size: 1x2, text: B, schema: B}", "4:16: a size reads like"},
        {paper + "  B: {code: 8, size: 1 x 2, text: B, schema: B, half: C}", "4:49: there is no paper 'C'"},
        {"rules:\n  - when: A == B", "2:5: a rule needs 'force', 'forbid' or 'hint'"},
        {"rules:\n  - when: A = B\n    hint: x", "2:5: expected a comparison but found '='"},
        {"rules:\n  - hint: x\n    when: (A == B or C == D", "3:5: expected ')' but found the end"},
        {"rules:\n  - hint: x\n    when: A == B C == D", "3:5: expected the end but found 'C'"},
        {"device_options: {Op: {$text: x, A: y}}\nrules:\n  - {when: Op == B, hint: x}", "3:5: 'Op' has no value 'B'"},
        {"commands: {BeginPage: {A: {B: " + std::string(512, 'x') + "}}}", "1:28: 'B' takes 512 bytes"},
    };
    // A single source is stored as base/a.yaml, so each expected message starts with that path.
    for (const auto& [source, message] : cases) ExpectRefused(CompilerRun(source), "/base/a.yaml:" + message);
}

TEST(CompilerMistakes, BetweenFiles) {
    const std::string first = "settings: {S: {Key: 1}}";
    // Files of one folder rank equally, so a key given twice is refused even across files.
    ExpectRefused(CompilerRun(Sources{{L"base/a.yaml", first}, {L"base/b.yaml", "settings: {S: {Key: 2}}"}}),
                  "/base/b.yaml:1:16: 'Key' is already given at ");
    // A later folder may override a key, but only in the same spelling; here the case differs.
    ExpectRefused(CompilerRun(Sources{{L"base/a.yaml", first}, {L"special/a.yaml", "settings: {S: {KEY: 2}}"}}),
                  "/special/a.yaml:1:16: 'KEY' is spelt 'Key' at ");
    // Hardware IDs are compared without regard to case, so a and A clash. The place is the first
    // key of the second model.
    ExpectRefused(CompilerRun(Sources{{L"family.yaml", "models:\n- {hardware_id: a}\n- {hardware_id: A}"}}),
                  "/family.yaml:3:4: another model has this hardware ID");
    // The header of the names serves every model.
    ExpectRefused(CompilerRun(Sources{{L"family.yaml",
                                       "models:\n- {name: A, hardware_id: a, sources: [base]}\n"
                                       "- {name: B, hardware_id: b, sources: [special]}"},
                                      {L"base/a.yaml", "messages: {MessageStr: {5 Delete: x}}"},
                                      {L"special/a.yaml", "messages: {MessageStr: {5 Remove: x}}"}}),
                  "/special/a.yaml:1:25: message 5 is named 'Delete' at ");
    // CompilerRun creates only base and special, so this folder does not exist. Column 30 is the
    // item in the list, not the key "sources".
    ExpectRefused(CompilerRun(Sources{{L"family.yaml", "models:\n- {hardware_id: a, sources: [lost]}"}}),
                  "/family.yaml:2:30: there is no folder ");
}

}  // namespace
}  // namespace orbelis::test
