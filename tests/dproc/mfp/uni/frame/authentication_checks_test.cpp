/*
 * Checks which device option counts as selected in a list box, how names of key sources are
 * parsed, and which message belongs to the outcome of a verification. The option and message tests
 * work on the attached sample model, which has to exist before the list window is built, since the
 * window fills itself from the current model. The messages are compared by their number in that
 * model's texts, so no wording is fixed here.
 */
#include "dproc/mfp/uni/frame/authentication_checks.h"

#include "base/owner.h"
#include "common/model/capabilities/device_options.h"
#include "common/model/model_context.h"
#include "resources/dialogs/device_options.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {
namespace {

using namespace ui;

// A window with the device-option list, which holds each option of the model as a page lists them.
class OptionListWindow {
public:
    // The list box gets the control ID that the checks look for and is filled in model order
    // without sorting, so an entry's index equals its position in the model's list. The position
    // is stored as item data too.
    OptionListWindow()
        : window_(CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr),
                  DestroyWindow) {
        list_ = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 150, window_.get(),
                                reinterpret_cast<HMENU>(IDC_DEVICE_OPTION_LIST), nullptr, nullptr);
        const DeviceOptionList& options = *CurrentModel().pDeviceOptions;
        for (size_t position = 0; position < options.size(); ++position) {
            const auto item =
                SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(options[position].szText.c_str()));
            SendMessageW(list_, LB_SETITEMDATA, item, position);
        }
    }

    HWND Window() const { return window_.get(); }

    // Turns the option into its position by pointer difference. An option that the model lacks
    // gives -1, which clears the selection.
    void Select(std::string_view option) const {
        const DeviceOptionList& options = *CurrentModel().pDeviceOptions;
        const auto* entry = FindOption(options, option);
        SendMessageW(list_, LB_SETCURSEL, entry ? entry - options.data() : -1, 0);
    }

private:
    // Destroying this window destroys its child list as well, so list_ needs no owner.
    std::shared_ptr<HWND__> window_;
    HWND list_;
};

TEST(AuthenticationChecks, KnowTheSelectedDeviceOption) {
    const AttachedModel model;
    const OptionListWindow window;
    // Nothing is selected yet, and neither check may claim an option.
    EXPECT_FALSE(IsAuthOptionSelected(window.Window()) || IsPublicUserOptionSelected(window.Window()));

    const std::tuple<std::string_view, bool, bool> cases[] = {
        {"DevUserAuthentication", true, false},
        {"DevAccountTrack", true, false},
        {"DevPublicUser", false, true},
        {"OpHDD", false, false},
    };
    for (const auto& [option, authentication, publicUser] : cases) {
        window.Select(option);
        EXPECT_EQ(IsAuthOptionSelected(window.Window()), authentication) << option;
        EXPECT_EQ(IsPublicUserOptionSelected(window.Window()), publicUser) << option;
    }
    EXPECT_FALSE(IsAuthOptionSelected(nullptr));
}

TEST(AuthenticationChecks, NameTheKeySource) {
    EXPECT_EQ(ParseSourceTypeName("factorydefault"), KeySourceType::FactoryDefault);
    EXPECT_EQ(ParseSourceTypeName("UserDefined"), KeySourceType::UserDefined);
    EXPECT_EQ(ParseSourceTypeName("Unidentified"), KeySourceType::Unidentified);
    // Case is ignored but the whole name must match, so one extra letter gives Unknown. Unknown is
    // a value apart from Unidentified, which is a name of its own.
    EXPECT_EQ(ParseSourceTypeName("UserDefinedX"), KeySourceType::Unknown);
    EXPECT_EQ(ParseSourceTypeName(nullptr), KeySourceType::Unknown);
}

TEST(AuthenticationChecks, TellTheOutcomeOfAVerification) {
    const AttachedModel model;
    // Reads the current model at each call, so it also sees the text that is emptied further down.
    const auto text = [&](int number) { return CurrentModel().texts.MessageStr[number]; };
    EXPECT_EQ(FindAuthErrorText(3, "AuthServerBusy"), text(433));
    EXPECT_EQ(FindAuthErrorText(3, "authservererrortrack"), text(424));
    EXPECT_EQ(FindAuthErrorText(6, ""), text(424));
    // With code 3 the name decides, and a name that is not recognised falls back to text 422. With
    // code 0 the name does not matter.
    EXPECT_EQ(FindAuthErrorText(3, "AuthSomethingElse"), text(422));
    EXPECT_EQ(FindAuthErrorText(0, "AuthServerBusy"), text(420));

    model->texts.MessageStr.Set(433, L"");
    // Once text 433 is empty, the same arguments give text 424 instead of an empty message.
    EXPECT_EQ(FindAuthErrorText(3, "AuthServerBusy"), text(424));

    EXPECT_EQ(GetAuthErrorText(8), text(8));
    EXPECT_EQ(GetAuthErrorText(350), text(350));
    EXPECT_EQ(GetAuthErrorText(2), L"") << "not a text of the verification";
    for (const int signOnAnswer : {287, 448}) {
        // Makes sure that the model has this text, so that the empty answer below comes from the
        // choice of numbers and not from a missing text.
        ASSERT_FALSE(text(signOnAnswer).empty());
        EXPECT_EQ(GetAuthErrorText(signOnAnswer), L"") << signOnAnswer << " answers a single sign-on at job start";
    }
}

}  // namespace
}  // namespace orbelis::test
