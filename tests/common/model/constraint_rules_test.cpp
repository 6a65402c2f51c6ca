/*
 * Builds a small constraint rule file in memory, breaks or shortens it in various ways, and checks
 * which rules the loader makes of its bytes. RuleFile is both the sample and its own layout, and
 * Load passes its bytes, or just the first of them, through DataFileReader to LoadConstraintRules.
 * The tests tell two kinds of trouble apart: counts that contradict each other give no rules at
 * all, while records beyond the end of the image read as zeros and the rules stay.
 */
#include "common/model/constraint_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "base/bytes.h"
#include "common/datafile/data_file.h"
#include "common/datafile/rule_layout.h"

namespace orbelis::test {
namespace {

using testing::ElementsAre;

// Three rules with 2, 0 and 1 conditions.
struct RuleFile {
    // The offsets are those of the members themselves, so the table positions follow when a member
    // is added or resized. The counts are written by hand and must match the array lengths below.
    qpd::ConstraintRuleHeader header{.rows = {3, offsetof(RuleFile, rows)},
                                     .conditions = {3, offsetof(RuleFile, conditions)},
                                     .postfixWords = {6, offsetof(RuleFile, postfix)},
                                     .actions = {2, offsetof(RuleFile, actions)},
                                     .kind = "Ver_Cst",
                                     .version = "2.5"};
    // Rows hold counts but no positions, so a row's records begin where those of the rows before
    // it end. The counts add up to the header's: 2+0+1 conditions, 4+0+2 postfix words, 1+0+1
    // actions.
    qpd::RuleRow rows[3] = {
        {.group = 1022, .conditionCount = 2, .postfixCount = 4, .target = {u"Staple"}, .actionCount = 1},
        {.group = 1023},
        {.group = 1025, .conditionCount = 1, .postfixCount = 2, .value = {u"Nup", u"NupOFF"}, .actionCount = 1}};
    qpd::RuleTerm conditions[3] = {{u"PaperSize", u"A5", 1005}, {u"Copies", u"9", 1010}, {u"Zoom", u"ZoomAuto", 1006}};
    // The first four words belong to the first rule: conditions 0 and 1, then 1003 for "and" and
    // 1017 for the end. The last two belong to the third rule, whose operand numbers start again
    // at 0.
    uint32_t postfix[6] = {0, 1, 1003, 1017, 0, 1017};
    qpd::RuleActionItem actions[2] = {{1029, 7}, {1031, 8}};
};

// A smaller size keeps only the leading bytes, as if the file had been cut there. The header still
// names the full tables.
ConstraintRuleBase Load(const RuleFile& file, size_t size = sizeof(RuleFile)) {
    const ByteView bytes = BytesOfRecord(file).first(size);
    return LoadConstraintRules(
        DataFileReader::FromImage(Bytes(bytes.begin(), bytes.end()), L"", SectionFormat::None).value());
}

TEST(ConstraintRules, RowsTakeTheirRecordsInTurn) {
    const ConstraintRuleBase base = Load({});
    EXPECT_EQ(base.version, "2.5");
    ASSERT_EQ(base.rules.size(), 3u);
    EXPECT_EQ(base.rules[0].target.feature, "Staple");
    EXPECT_EQ(base.rules[0].conditions.at(1).comparison, RuleComparison::Greater);
    EXPECT_THAT(base.rules[0].postfix, ElementsAre(0, 1, kPostfixAnd, kPostfixEnd));
    EXPECT_TRUE(base.rules[1].conditions.empty());

    // The rows before it used two conditions and one action, so this rule must get conditions[2]
    // and actions[1]. A loader that started from the first record for each row would give it "A5"
    // and argument 7.
    const ConstraintRule& last = base.rules[2];
    EXPECT_EQ(last.group, RuleGroup::PerPage);
    EXPECT_EQ(last.value.option, "NupOFF");
    EXPECT_EQ(last.conditions.at(0).option, "ZoomAuto");
    EXPECT_EQ(last.actions.at(0).code, RuleActionCode::StopIcon);
    EXPECT_EQ(last.actions.at(0).argument, 8);
}

// Under any other kind than the whole-file mark, the file holds its models in a directory.
TEST(ConstraintRules, TheVersionIsTakenUnderTheMarkInAnyCase) {
    const struct {
        const char* kind;
        const char* version;
    } cases[] = {{"VER_CST", "2.5"}, {"ver_cst", "2.5"}, {"Ver_Cst2", ""}, {"Rules", ""}};
    for (const auto& test : cases) {
        RuleFile rules;
        // Clears the default kind first, because the copy below brings no terminator: "Rules"
        // written over "Ver_Cst" would otherwise read "Rulesst".
        std::ranges::fill(rules.header.kind, '\0');
        std::memcpy(rules.header.kind, test.kind, std::strlen(test.kind));
        // The image is an empty default block, one model record, then a wrapper block around the
        // rules. A block's size includes its own head, so this one has no content, and the
        // record's offset leads to the wrapper.
        const qpd::BlockHead defaultBlock{0, sizeof(qpd::BlockHead)};
        const qpd::ModelRecord record{.mark = qpd::kModelRecordMark,
                                      .blockOffset = sizeof defaultBlock + sizeof(qpd::ModelRecord),
                                      .hardwareId = u"MODEL-1"};
        const qpd::BlockHead wrapper{qpd::kWrapperTag, sizeof(qpd::BlockHead) + sizeof rules};
        Bytes image;
        for (const ByteView part :
             {BytesOfRecord(defaultBlock), BytesOfRecord(record), BytesOfRecord(wrapper), BytesOfRecord(rules)}) {
            image.insert(image.end(), part.begin(), part.end());
        }
        // The name differs in case from the record's "MODEL-1" and must still find it.
        const auto file = DataFileReader::FromImage(std::move(image), L"model-1", SectionFormat::None);
        ASSERT_TRUE(file) << test.kind;
        const ConstraintRuleBase base = LoadConstraintRules(*file);
        EXPECT_EQ(base.version, test.version) << test.kind;
        EXPECT_EQ(base.rules.size(), 3u) << test.kind;
    }
}

// Each fault makes the rows and the header disagree. For example, one condition for the second row
// makes 2+1+1 = 4 where the header has 3. The postfix count 0x40000000 times 4 bytes is 2^32,
// which would wrap to 0 in 32 bits and slip past a check on byte sizes.
TEST(ConstraintRules, AnInconsistentFileGivesNoRules) {
    const std::function<void(RuleFile&)> faults[] = {
        [](RuleFile& file) { file.header.rows.count = 0xFFFFFFFF; },
        [](RuleFile& file) { file.header.actions.count = 1; },
        [](RuleFile& file) { file.rows[1].conditionCount = 1; },
        [](RuleFile& file) { file.rows[2].postfixCount = 0x40000000; },
    };
    for (size_t index = 0; index < std::size(faults); ++index) {
        RuleFile file;
        faults[index](file);
        EXPECT_TRUE(Load(file).rules.empty()) << index;
    }
}

TEST(ConstraintRules, WhatAFileCutShortLacksReadsAsZeros) {
    // The actions are the last member, so this cut removes just the second one. Its rule still
    // lists one action, with code and argument zero.
    const ConstraintRuleBase withoutLastAction = Load({}, offsetof(RuleFile, actions[1]));
    ASSERT_EQ(withoutLastAction.rules.size(), 3u);
    EXPECT_EQ(withoutLastAction.rules[0].actions.at(0).code, RuleActionCode::ChangeMessage);
    EXPECT_EQ(withoutLastAction.rules[2].actions.at(0).code, RuleActionCode{0});
    EXPECT_EQ(withoutLastAction.rules[2].actions.at(0).argument, 0);
    EXPECT_EQ(withoutLastAction.rules[2].conditions.at(0).option, "ZoomAuto");

    // The header ends before the version and the rows lie beyond the end: three rules of nothing.
    const ConstraintRuleBase headerOnly = Load({}, offsetof(qpd::ConstraintRuleHeader, version));
    EXPECT_EQ(headerOnly.version, "");
    ASSERT_EQ(headerOnly.rules.size(), 3u);
    for (const ConstraintRule& rule : headerOnly.rules) {
        EXPECT_EQ(rule.group, RuleGroup{0});
        EXPECT_TRUE(rule.conditions.empty() && rule.postfix.empty() && rule.actions.empty());
        EXPECT_EQ(rule.target.feature, "");
    }

    RuleFile conditionsBeyondTheEnd;
    // The second condition would start at 0xFFFFFFF0 plus the size of one term, which is more than
    // 16 bytes. Added up in 32 bits, that wraps to a small offset inside the file and would pick
    // up unrelated bytes instead of zeros.
    conditionsBeyondTheEnd.header.conditions.first = 0xFFFFFFF0;
    const ConstraintRuleBase base = Load(conditionsBeyondTheEnd);
    ASSERT_EQ(base.rules.size(), 3u);
    ASSERT_EQ(base.rules[0].conditions.size(), 2u);
    EXPECT_EQ(base.rules[0].conditions[1].feature, "");
    EXPECT_EQ(base.rules[0].conditions[1].comparison, RuleComparison{0});
    EXPECT_EQ(base.rules[0].target.feature, "Staple");
}

}  // namespace
}  // namespace orbelis::test
