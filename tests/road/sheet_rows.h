// Rows of settings that a user makes on the printing preferences, each printed through the plug-in's ticket and all
// eleven filters and looked for on the sheets and in the job commands.
//
//   const Row rows[] = {
//       {"offset", On(IDD_BASIC, [](auto& page) { page.Click(IDC_OFFSET); }), NumberedJob(1),
//        Sends("qv:JobOffset", "qv:On")},
//   };
//   ExpectPrinted(host::kTarvosC450, rows);
#pragma once

#include <windows.h>
#include <gmock/gmock.h>
#include <prsht.h>

#include <functional>
#include <map>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/road/workplace.h"

namespace orbelis::test {

using testing::AnyOf;
using testing::Each;
using testing::HasSubstr;
using testing::Matcher;
using testing::Not;
using testing::ResultOf;
using Sheets = std::vector<std::string>;

// The texts of each sheet in the order of the markup, such as "PAGE-1 PAGE-2".
inline Sheets SheetsOf(const PrintRun& run) {
    Sheets sheets;
    for (const PageText& sheet : run.Text()) {
        std::string& joined = sheets.emplace_back();
        for (const std::string& text : sheet.Texts()) joined += (joined.empty() ? "" : " ") + text;
    }
    return sheets;
}

inline std::vector<std::string> TicketsOf(const PrintRun& run) {
    const XpsFile& output = run.Output();
    std::vector<std::optional<std::string>> tickets{output.JobTicket()};
    for (int number = 1; number <= output.DocumentCount(); ++number) tickets.push_back(output.DocumentTicket(number));
    for (int number = 1; number <= output.PageCount(); ++number) tickets.push_back(output.Page(number).ticket);
    std::vector<std::string> present;
    for (auto& ticket : tickets) {
        if (ticket) present.push_back(std::move(*ticket));
    }
    return present;
}

inline auto HasNoPrivateSetting() {
    return Not(AnyOf(HasSubstr(":PageQVdm"), HasSubstr(":JobQVdm"), HasSubstr(":QVdm")));
}

inline Matcher<const PrintRun&> SheetsAre(Matcher<const Sheets&> sheets) {
    return ResultOf("the texts of the sheets", SheetsOf, sheets);
}

inline DialogUser ShowPage(HWND sheet, int templateId) {
    PropSheet_SetCurSelByID(sheet, templateId);
    return DialogUser(PropSheet_GetCurrentPageHwnd(sheet));
}

// What a ticket says: each feature's option or each property's value, by its name.
inline std::map<std::string, std::string> SettingsOf(const std::string& ticket) {
    static const std::regex kSetting(R"re(name="([^"]+)"><psf:(?:Option name="([^"]+)"|Value[^>]*>([^<]*)<))re");
    std::map<std::string, std::string> settings;
    for (auto found = std::sregex_iterator(ticket.begin(), ticket.end(), kSetting); found != std::sregex_iterator();
         ++found) {
        settings.emplace((*found)[1], (*found)[2].matched ? (*found)[2] : (*found)[3]);
    }
    return settings;
}

inline std::string SettingIn(const std::optional<std::string>& ticket, const std::string& name) {
    const auto settings = SettingsOf(ticket.value_or(""));
    const auto found = settings.find(name);
    return found == settings.end() ? std::string("(none)") : found->second;
}

// The job commands tell the device `name`: `value`.
inline Matcher<const PrintRun&> Sends(std::string name, Matcher<const std::string&> value) {
    return ResultOf(
        "the job command " + name, [name](const PrintRun& run) { return SettingIn(run.Output().JobTicket(), name); },
        value);
}

// So does the ticket of one sheet, counted from 1.
inline Matcher<const PrintRun&> SheetSends(int sheet, std::string name, Matcher<const std::string&> value) {
    return ResultOf(
        "the command " + name + " of sheet " + std::to_string(sheet),
        [=](const PrintRun& run) { return SettingIn(run.Output().Page(sheet).ticket, name); }, value);
}

using Steps = std::function<void(HWND sheet)>;

// A setting made on one tab of the sheet.
inline Steps On(int templateId, std::function<void(const DialogUser&)> use) {
    return [=](HWND sheet) { use(ShowPage(sheet, templateId)); };
}

// Opens the popup of a button of `page` and runs `script` there.
inline void Through(const DialogUser& page, int buttonId, const std::function<void(DialogUser)>& script) {
    InPopup(
        [&] {
            page.Click(buttonId);
            return 0;
        },
        script);
}

inline void TypeNumber(const DialogUser& dialog, int editId, const std::wstring& number) {
    dialog.Type(editId, number);
    dialog.Leave(editId);
}

struct Row {
    const char* what;
    Steps steps;
    TestJob job;
    Matcher<const PrintRun&> printed;
    /// What the user has before the sheet opens.
    std::function<void(Workplace&)> prepare = [](Workplace&) {};
};

// Each row sets something on the sheet as a user would, presses OK and prints the job with the settings left.
inline void ExpectPrinted(const host::PrinterModel& model, std::span<const Row> rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Workplace workplace(model);
        row.prepare(workplace);
        const MessageBoxes agree(IDYES);
        const PrintRun run = workplace.Print(row.job, workplace.SetInPreferences(row.steps));
        EXPECT_THAT(run, row.printed);
        if (run.Outcome() == JobOutcome::Printed) {
            EXPECT_THAT(TicketsOf(run), Each(HasNoPrivateSetting()));
        }
    }
}

}  // namespace orbelis::test
