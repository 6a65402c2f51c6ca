// What an acquisition's answers do to the device options: the values of options, the media of trays, the machine.
#include <gmock/gmock.h>

#include <cstring>

#include "base/text.h"
#include "common/device/device_acquisition.h"
#include "common/model/option_table.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {
namespace {

// The struct starts zeroed, so a field left out is an empty text, which stands for a device that
// reported nothing there.
TrayMediaStatus Answer(std::string_view size, std::string_view type, std::string_view weight = {}) {
    TrayMediaStatus answer{};
    CopyText(answer.size, size);
    CopyText(answer.mediaType, type);
    CopyText(answer.weight, weight);
    return answer;
}

class AcquisitionRecord : public testing::Test {
protected:
    // The keyword has to be one that the model lists, because the result is dereferenced without a
    // check.
    int ValueOf(const std::vector<MediaTypeItem>& list, std::string_view keyword) const {
        return FindOption(list, keyword)->nValue;
    }

    // Members are initialised in the order of their declaration, and the two below read from the
    // model, so it has to come first.
    AttachedModel model_;
    const MediaTypeLists& media_ = *model_->pMediaTypes;
    DevOption current_ = model_->DevOptionDefault;
};

TEST_F(AcquisitionRecord, TraysTakeTheReportedMediaAndTheModelsDefaultForWhatIsLeftEmpty) {
    ModelCapabilities& capabilities = *model_->pCapabilities;
    const DevOption& defaults = model_->DevOptionDefault;
    // Tray 1 gets a type of its own so that the return to the model's default shows; tray 2 gets a
    // known size that the unknown answer must leave alone.
    current_.Trays[1].PaperType = static_cast<int16_t>(ValueOf(media_.type, "Thick1"));
    current_.Trays[2].PaperSize = static_cast<int16_t>(ValueOf(media_.size, "OutA4"));
    capabilities.bMediaWeight = false;
    const TrayMediaStatus answers[] = {
        Answer("outa4", "PlainPaper2nd", "Weight62_71"),  // any case; the weight is not shown
        Answer("OutA4", ""),                              // no type: the model's
        Answer("NoSuchSize", "Thick1"),                   // an unknown size stays
    };
    EXPECT_TRUE(ApplyAcquiredTrayMedia(answers, capabilities, media_, defaults, current_));
    EXPECT_EQ(current_.Trays[0].PaperSize, ValueOf(media_.size, "OutA4"));
    EXPECT_EQ(current_.Trays[0].PaperType, ValueOf(media_.type, "PlainPaper2nd"));
    EXPECT_EQ(current_.Trays[0].PaperWeight, defaults.Trays[0].PaperWeight);
    EXPECT_EQ(current_.Trays[1].PaperType, defaults.Trays[1].PaperType);
    EXPECT_EQ(current_.Trays[2].PaperSize, ValueOf(media_.size, "OutA4"));

    capabilities.bMediaWeight = true;
    // Everything else has been taken over already, so the weight alone makes this call report a
    // change; repeated with the same answers it reports none.
    EXPECT_TRUE(ApplyAcquiredTrayMedia(answers, capabilities, media_, defaults, current_));
    EXPECT_EQ(current_.Trays[0].PaperWeight, ValueOf(media_.weight, "Weight62_71"));
    EXPECT_FALSE(ApplyAcquiredTrayMedia(answers, capabilities, media_, defaults, current_)) << "nothing new";
}

TEST_F(AcquisitionRecord, AnotherMachineIsNoticedAndTheResetKeepsHowTheDeviceIsReached) {
    DeviceOptionList& options = *model_->pDeviceOptions;
    // The reference stays valid when a value is added, since that grows the machine's own list and
    // not the option list.
    DeviceOptionEntry& machine = *FindOption(options, "OpMachine");
    machine.pValues.push_back({.szKeyword = "OpMachine2", .nValue = 2, .szText = L"Tarvos C550"});
    DeviceAcquisitionRecord record;
    PrepareAcquisitionRecord(record, *model_->pCapabilities, options, current_);
    ASSERT_EQ(record.options.size(), options.size());
    EXPECT_TRUE(IsOpMachineUnchanged(record.options, options, current_)) << "nothing reported";
    // The record's options and OptionIndex run parallel to the option list, so one index serves
    // all three.
    const size_t at = static_cast<size_t>(&machine - options.data());
    CopyText(record.options[at].option, "opmachine1");
    EXPECT_TRUE(IsOpMachineUnchanged(record.options, options, current_));
    CopyText(record.options[at].option, "OpMachine2");
    EXPECT_FALSE(IsOpMachineUnchanged(record.options, options, current_));
    const uint32_t chosen = current_.OptionIndex[at];
    // 99 lies beyond the machine's values and so selects none of them; the real index is put back
    // for the steps that follow.
    current_.OptionIndex[at] = 99;
    EXPECT_TRUE(IsOpMachineUnchanged(record.options, options, current_)) << "no machine chosen to differ from";
    current_.OptionIndex[at] = chosen;

    EXPECT_TRUE(ApplyAcquiredOptionValues(record.options, options, current_));
    // The index is the position of the value in its list, 1, not its nValue of 2.
    EXPECT_EQ(current_.OptionIndex[at], 1u);
    current_.AutoAcquisition = 1;
    current_.CustomAcquisition = kAddressStored;
    CopyText(current_.IPAddress, L"192.0.2.9");
    current_.Trays[0].PaperSize = 1;
    ResetDeviceOptionsToDefaults(model_->DevOptionDefault, current_);
    EXPECT_EQ(current_.OptionIndex[at], 0u);
    EXPECT_EQ(current_.Trays[0].PaperSize, model_->DevOptionDefault.Trays[0].PaperSize);
    EXPECT_EQ(current_.AutoAcquisition, 1);
    EXPECT_EQ(TextOf(current_.IPAddress), L"192.0.2.9");
}

TEST_F(AcquisitionRecord, TheVersionOfTheAcquiredOptionsIsThatOfTheMachineThatTheDeviceNamed) {
    DeviceOptionList& options = *model_->pDeviceOptions;
    FindOption(options, "OpMachine")->pValues.push_back({"OpMachine2", 1, L"Tarvos C550"});
    options.push_back({{"OpMachinePhase"}, {{"Phase1", 0}, {"Phase2", 1}}});
    // The new option's index is the old count, which requires OptionCount to have matched the
    // length of the list before.
    const size_t phase = current_.OptionCount++;
    // A machine's versions stand in the order of its phases: Phase2 is at index 1 and picks
    // VERSION_6_3, hence 6.3 below.
    model_->pCapabilities->pMachineInfoList = {{"OpMachine1", {{"OAPIVersion", "VERSION_6_0"}}},
                                               {"OpMachine2", {{"OAPIVersion", "VERSION_5_0, VERSION_6_3"}}}};
    // The options select the first machine, in the second phase.
    current_.OptionIndex[phase] = 1;
    DeviceAcquisitionRecord record;
    PrepareAcquisitionRecord(record, *model_->pCapabilities, options, current_);
    // Looked up only now, because adding an option above may have moved the list and made earlier
    // pointers into it invalid.
    const size_t machine = static_cast<size_t>(FindOption(options, "OpMachine") - options.data());
    // Both fields are written at each call, so an empty text clears what the call before reported.
    const auto versionOf = [&](std::string_view reportedMachine, std::string_view reportedPhase) {
        CopyText(record.options[machine].option, reportedMachine);
        CopyText(record.options[phase].option, reportedPhase);
        return GetOAPIVersionFromOptionList(record.options, *model_->pCapabilities, options);
    };
    EXPECT_EQ(versionOf("opmachine2", "Phase2"), 6.3);
    EXPECT_EQ(versionOf("OpMachine2", ""), 5.0) << "no phase named: the machine's first";
    EXPECT_EQ(versionOf("OpMachine2", "Phase9"), 5.0) << "a phase that the model lacks: the machine's first";
    // Falling back to the selected OpMachine1 would bring in its VERSION_6_0 instead.
    EXPECT_EQ(versionOf("", "Phase2"), 0.0) << "no machine named, whatever the options select";
    EXPECT_EQ(versionOf("OpMachine9", ""), 0.0) << "a machine that the model lacks";
}

}  // namespace
}  // namespace orbelis::test
