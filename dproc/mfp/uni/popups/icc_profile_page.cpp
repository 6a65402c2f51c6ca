// The ICC profile page: the source and destination profiles of each object, and the job's simulation. A profile is
// one of the model's, or one that the user has listed as resident in the printer.
#include <algorithm>
#include <array>

#include "base/format.h"
#include "common/dialogs/controls.h"
#include "common/records/option_values.h"
#include "common/stores/profile_store.h"
#include "dproc/mfp/uni/constraints/adjusted_object.h"
#include "dproc/mfp/uni/frame/child_pages.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/color_adjust_pages.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/color_adjust.h"

namespace orbelis::ui {
namespace {

constexpr size_t kProfileNameLength = 40;

// The values of the profiles of one object, which the page edits.
struct ObjectProfiles {
    int16_t rgb;
    int16_t destination;
};

// The lists that the page offers: the model's profiles, then the resident ones.
struct ProfileChoices {
    std::array<OptionTable, 3> lists;  // by ProfileList
};

enum ProfileList { kRgbList, kDestinationList, kSimulationList };

struct ListFacts {
    TableName table;
    ProfileKind kind;
    int base;  // the value of the first resident profile
};

const ListFacts kLists[] = {
    {"ColAdj_RGBProf", ProfileKind::RgbSource, 256},
    {"ColAdj_DestinationProf", ProfileKind::Destination, 128},
    {"ColAdj_SimulationProf", ProfileKind::Simulation, 128},
};

// The fields of one object's profile of one kind.
struct ProfileFields {
    int16_t& value;
    ResidentProfileRecord& record;
};

ProfileFields FieldsOf(DocDMode& settings, ProfileList list, int object) {
    switch (list) {
        case kRgbList:
            if (object == kObjectPhoto) return {settings.nImageRGBColor, settings.ImageRGBSc};
            if (object == kObjectFigure) return {settings.nGraphicsRGBColor, settings.GraphRGBSc};
            return {settings.nCharRGBColor, settings.CharRGBSc};
        case kDestinationList:
            if (object == kObjectPhoto) return {settings.nImageDestColor, settings.ImageDestSc};
            // Beside the source profile's field, figures keep this one under their own name.
            if (object == kObjectFigure) return {settings.nGraphDestColor, settings.GraphDestSc};
            return {settings.nCharDestColor, settings.CharDestSc};
        case kSimulationList: return {settings.nSimProfileMode, settings.SimProfile};
    }
    return {settings.nSimProfileMode, settings.SimProfile};
}

const std::vector<ResidentProfileRecord>& ResidentOf(Dialog& page, ProfileList list) {
    return LoadSheetLists(page.Context()).profiles[static_cast<size_t>(kLists[list].kind)];
}

std::wstring LocationText(Dialog& page, int32_t location) {
    for (const OptionRecord& option : page.Capabilities().pProf_LocationList) {
        if (option.nValue == location) return option.szText;
    }
    return {};
}

std::wstring ResidentText(Dialog& page, const ResidentProfileRecord& record) {
    const std::wstring file(RECORD_FIELD(ResidentProfileRecord, szDownloadName).WideText(record));
    const std::wstring name(RECORD_FIELD(ResidentProfileRecord, szProfileName).WideText(record));
    const std::wstring location = LocationText(page, record.dwSrcType);
    return name.empty() ? Format(std::wstring_view(L"%s %s"), file, location)
                        : Format(std::wstring_view(L"%s (%s) %s"), file, name, location);
}

// The model's profiles without the slots of downloaded ones; on the plug-in's pages the resident ones behind them.
void FillChoices(Dialog& page) {
    ProfileChoices& choices = page.Local<ProfileChoices>();
    for (const ProfileList list : {kRgbList, kDestinationList, kSimulationList}) {
        OptionTable& table = choices.lists[list];
        table.clear();
        for (const OptionRecord& option : page.Model().options[kLists[list].table]) {
            if (!option.bSpecial) table.push_back(option);
        }
        if (IsKind0Page(page.Context())) continue;
        int value = kLists[list].base;
        for (const ResidentProfileRecord& record : ResidentOf(page, list)) {
            table.push_back({.szKeyword = "Resident", .nValue = value++, .szText = ResidentText(page, record)});
        }
    }
}

OptionSource ChoicesOf(ProfileList list) {
    return [list](Dialog& page) { return OptionList(page.Local<ProfileChoices>().lists[list]); };
}

// A resident profile is copied whole; a value beyond the list clears the record; the model's own profile names it.
void SetProfile(Dialog& page, ProfileList list, int object, int value) {
    ProfileFields fields = FieldsOf(page.Settings(), list, object);
    fields.value = static_cast<int16_t>(value);
    fields.record = ResidentProfileRecord{};
    const int base = kLists[list].base;
    if (value >= base) {
        const auto& resident = ResidentOf(page, list);
        if (static_cast<size_t>(value - base) < resident.size()) fields.record = resident[value - base];
    } else {
        for (const OptionRecord& option : page.Model().options[kLists[list].table]) {
            if (option.nValue != value || option.bSpecial) continue;
            RECORD_FIELD(ResidentProfileRecord, szProfileName)
                .SetText(fields.record, std::wstring_view(option.szText).substr(0, kProfileNameLength));
            break;
        }
    }
}

// The profiles of text also hold for photos and figures where the model keeps copies of them.
void SetObjectProfile(Dialog& page, ProfileList list, int value) {
    const int object = ProfileObject(page.Settings());
    SetProfile(page, list, object, value);
    if (object != kObjectText || !KeepsTextCopies(page.Capabilities())) return;
    SetProfile(page, list, kObjectPhoto, value);
    SetProfile(page, list, kObjectFigure, value);
}

int FirstValue(Dialog& page, ProfileList list) {
    const OptionTable& table = page.Local<ProfileChoices>().lists[list];
    return table.empty() ? 0 : table.front().nValue;
}

ObjectProfiles& LocateWork(Dialog& page) {
    return page.Local<ObjectProfiles>();
}

// Every object shows the first profile of each list while all objects are adjusted alike.
void LoadWork(Dialog& page) {
    ObjectProfiles& work = page.Working<ObjectProfiles>();
    DocDMode& settings = page.Settings();
    if (!AdjustsEachObject(settings)) {
        work = {static_cast<int16_t>(FirstValue(page, kRgbList)),
                static_cast<int16_t>(FirstValue(page, kDestinationList))};
        return;
    }
    const int object = ProfileObject(settings);
    work = {FieldsOf(settings, kRgbList, object).value, FieldsOf(settings, kDestinationList, object).value};
}

void DefaultWork(Dialog& page, ObjectProfiles& work) {
    DocDMode defaults = page.Defaults().settings;
    const int object = ProfileObject(page.Settings());
    work = {FieldsOf(defaults, kRgbList, object).value, FieldsOf(defaults, kDestinationList, object).value};
}

bool IsEditable(Dialog& page) {
    return AdjustsEachObject(page.Settings());
}

Action StoreObjectProfile(ProfileList list) {
    return [list](Dialog& page) {
        if (!IsEditable(page)) return;
        const ObjectProfiles& work = page.Working<ObjectProfiles>();
        const int value = list == kRgbList ? work.rgb : work.destination;
        const int object = ProfileObject(page.Settings());
        if (FieldsOf(page.Settings(), list, object).value == value && list != kSimulationList) {
            // Unchanged: the record stays as it is, with what the device reported.
            if (object != kObjectText || !KeepsTextCopies(page.Capabilities())) return;
        }
        SetObjectProfile(page, list, value);
    };
}

// A stored value that no entry has any more takes the first entry's.
Action TakeFirstProfile(ProfileList list) {
    return [list](Dialog& page) {
        if (!IsEditable(page)) return;
        const int value = FirstValue(page, list);
        ObjectProfiles& work = page.Working<ObjectProfiles>();
        (list == kRgbList ? work.rgb : work.destination) = static_cast<int16_t>(value);
        SetObjectProfile(page, list, value);
    };
}

// So do the job's simulation and its CMYK/gray simulation, which the page keeps without showing them.
void TakeFirstSimulation(Dialog& page) {
    if (IsEditable(page)) SetProfile(page, kSimulationList, 0, FirstValue(page, kSimulationList));
}

void TakeFirstGraySimulation(Dialog& page) {
    const OptionTable& options = page.Model().options["ColAdj_Simu_CMYKGray"];
    if (IsEditable(page) && !options.empty())
        page.Settings().nSimCMYKGray = static_cast<int16_t>(options.front().nValue);
}

void Refresh(Dialog& page) {
    FillChoices(page);
    LoadWork(page);
    page.Update();
}

bool Never(Dialog&) {
    return false;
}

Rows ProfileRows() {
    return {
        Combo(IDC_RGB_PROFILE, "ColAdj_RGBProf", RECORD_FIELD(ObjectProfiles, rgb), ChoicesOf(kRgbList))
            .IconItems()
            .Label(IDC_RGB_PROFILE_LABEL)
            .StopIcon(IDC_RGB_PROFILE_STOP)
            .IfAbsent(TakeFirstProfile(kRgbList))
            .DefaultsIf(IsEditable)
            .OnStored(StoreObjectProfile(kRgbList))
            .EnabledIf(IsEditable)
            .Help(6330),
        Combo(IDC_DESTINATION_PROFILE, "ColAdj_DestinationProf", RECORD_FIELD(ObjectProfiles, destination),
              ChoicesOf(kDestinationList))
            .IconItems()
            .Label(IDC_DESTINATION_PROFILE_LABEL)
            .StopIcon(IDC_DESTINATION_PROFILE_STOP)
            .IfAbsent(TakeFirstProfile(kDestinationList))
            .DefaultsIf(IsEditable)
            .OnStored(StoreObjectProfile(kDestinationList))
            .EnabledIf(IsEditable)
            .Help(6331),
        // The job's simulation is kept here and chosen elsewhere.
        Combo(IDC_SIMULATION_PROFILE, "ColAdj_SimulationProf", DOC_FIELD(nSimProfileMode), ChoicesOf(kSimulationList))
            .Label(IDC_SIMULATION_PROFILE_LABEL)
            .StopIcon(IDC_SIMULATION_PROFILE_STOP)
            .IfAbsent(TakeFirstSimulation)
            .OnStored([](Dialog& page) {
                if (IsEditable(page)) SetProfile(page, kSimulationList, 0, page.Settings().nSimProfileMode);
            })
            .ShownIf(Never)
            .DefaultsIf(IsEditable)
            .Help(6332),
        Check(IDC_MATCH_PAPER_COLOR, "ColAdj_MatchPaperColor", DOC_FIELD(bMatchPaperColor))
            .StopIcon(IDC_MATCH_PAPER_COLOR_STOP)
            .ShownIf(Never)
            .DefaultsIf(IsEditable)
            .Help(6333),
        Combo(IDC_SIMULATION_GRAY, "ColAdj_Simu_CMYKGray", DOC_FIELD(nSimCMYKGray),
              ModelOptions("ColAdj_Simu_CMYKGray"))
            .Label(IDC_SIMULATION_GRAY_LABEL)
            .StopIcon(IDC_SIMULATION_GRAY_STOP)
            .IfAbsent(TakeFirstGraySimulation)
            .ShownIf(Never)
            .DefaultsIf(IsEditable)
            .Help(6334),
        Caption(IDC_PROFILE_PAGE_FRAME, {}).ShownIf(Never),
    };
}

}  // namespace

const DialogDescriptor& IccProfilePage() {
    static const DialogDescriptor page{
        .kind = DialogKind::ChildPage,
        .id = IDD_ICC_PROFILE_PAGE,
        .texts = "ColAdj_IccProf",
        .rows = ProfileRows(),
        .records = {Working(LocateWork, DefaultWork)},
        .opening = {.hint = false},
        .pageAnswers = {.onActivated = Refresh},
        .extendedCombos = false,
        .onOpen =
            [](Dialog& page) {
                UseTabTexture(page.Window());
                FillChoices(page);
                LoadWork(page);
            },
    };
    return page;
}

INT_PTR CALLBACK ColAdjIccProfPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(IccProfilePage, window, message, wParam, lParam);
}

}  // namespace orbelis::ui
