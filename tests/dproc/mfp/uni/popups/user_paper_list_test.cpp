#include "dproc/mfp/uni/popups/user_paper_list.h"

#include <algorithm>
#include <utility>

#include "common/model/capabilities/default_paper.h"
#include "common/stores/custom_paper_store.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/user_paper_list.h"
#include "tests/dproc/mfp/uni/popups/popup_fixture.h"
#include "tests/support/dialogs/scripted_checker.h"
#include "tests/support/printer/test_printer.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Wine's AddFormW does nothing, so the forms are kept here.
class RecordedForms : public FormEditor {
public:
    std::vector<std::wstring> Names(HANDLE) override { return names; }
    bool Exists(HANDLE, const std::wstring& name) override { return std::ranges::count(names, name) > 0; }
    bool Delete(HANDLE, const std::wstring& name) override {
        calls.push_back(L"delete " + name);
        return std::erase(names, name) > 0;
    }
    bool Add(HANDLE, const std::wstring& name, SIZEL size, RECTL area) override {
        calls.push_back(L"add " + name + L" " + std::to_wstring(size.cx) + L"x" + std::to_wstring(size.cy) + L" " +
                        std::to_wstring(area.left) + L"," + std::to_wstring(area.right));
        names.push_back(name);
        return true;
    }

    std::vector<std::wstring> names;
    std::vector<std::wstring> calls;
};

CustomPaper Paper(const wchar_t* name, int width, int length, int16_t code) {
    CustomPaper paper{};
    std::wcsncpy(paper.name, name, std::size(paper.name) - 1);
    paper.width = width;
    paper.length = length;
    paper.image = {4000, 4000, width - 4000, length - 4000};
    paper.paper = code;
    return paper;
}

class UserPaperList : public testing::Test {
protected:
    void Store(std::initializer_list<CustomPaper> papers) {
        CustomPaperData block{};
        for (const CustomPaper& paper : papers) {
            block.papers[block.PaperCount++] = paper;
            forms_.names.push_back(paper.name);
        }
        ASSERT_TRUE(WriteCustomPaperData(printer_.Handle(), block));
    }

    CustomPaperData Stored() const { return ReadCustomPaperData(printer_.Handle()).value_or(CustomPaperData{}); }

    INT_PTR Run(const std::function<void(DialogUser)>& script) {
        return InPopup([this] { return ui::OpenUserPaperListDlg(nullptr, sheet_.Context(), forms_); }, script);
    }

    AttachedModel model_{kDriverModel, ui::kUiLibrary};
    TestPrinter printer_;
    TestSheet sheet_{printer_.Handle()};
    RecordedForms forms_;
    MessageBoxes boxes_{IDYES};
};

TEST_F(UserPaperList, OkWritesTheListAndThenReplacesTheForms) {
    Store({Paper(L"Old", 210000, 297000, 512)});
    const INT_PTR result = Run([](DialogUser user) {
        EXPECT_THAT(user.Lines(IDC_PAPER_LIST), ElementsAre(L"Old\t(210.0 x 297.0mm)"));
        EXPECT_EQ(user.PickedLine(IDC_PAPER_LIST), 0);
        user.Click(IDC_PAPER_ADD);
        EXPECT_EQ(user.PickedLine(IDC_PAPER_LIST), 1);
        EXPECT_EQ(user.FocusedControl(), IDC_PAPER_NAME);
        user.Type(IDC_PAPER_NAME, L"Letterhead");
        user.Type(IDC_PAPER_WIDTH, L"200");
        EXPECT_THAT(user.Lines(IDC_PAPER_LIST),
                    ElementsAre(L"Old\t(210.0 x 297.0mm)", L"Letterhead\t(200.0 x 297.0mm)"));
        user.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    const CustomPaperData stored = Stored();
    ASSERT_EQ(stored.PaperCount, 2);
    EXPECT_STREQ(stored.papers[1].name, L"Letterhead");
    EXPECT_EQ(stored.papers[1].paper, 513);
    // The copy keeps the margins: the right edge has moved with the width.
    EXPECT_EQ(std::tuple(stored.papers[1].width, stored.papers[1].image.right), std::tuple(200000, 196000));
    EXPECT_THAT(forms_.calls, ElementsAre(L"delete Old", L"add Old 210000x297000 4000,206000",
                                          L"add Letterhead 200000x297000 4000,196000"));
}

// A list that cannot be written keeps the forms as they were, says so, and keeps the popup open.
TEST_F(UserPaperList, AFailedWriteLeavesTheFormsAndStaysOpen) {
    forms_.names = {L"Old"};
    TestSheet unprinted;
    const INT_PTR result = InPopup([&] { return ui::OpenUserPaperListDlg(nullptr, unprinted.Context(), forms_); },
                                   [&](DialogUser user) {
                                       user.Click(IDC_PAPER_ADD);
                                       user.Type(IDC_PAPER_NAME, L"New");
                                       user.Click(IDOK);
                                       EXPECT_EQ(boxes_.Take().size(), 1u);
                                       EXPECT_TRUE(user.IsShown(IDOK));
                                   });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(forms_.calls.empty());
}

// A form that is not one of the list's own keeps its name: an entry may not take it, while an entry's own form may be
// taken again by any entry, since OK replaces it.
TEST_F(UserPaperList, AnotherFormsNameIsRefused) {
    Store({Paper(L"Old", 210000, 297000, 512)});
    forms_.names.push_back(L"Taken");
    const INT_PTR result = Run([&](DialogUser user) {
        user.Click(IDC_PAPER_ADD);
        user.Type(IDC_PAPER_NAME, L"taken");
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"\"taken\"")));
        EXPECT_EQ(user.FocusedControl(), IDC_PAPER_NAME);
        EXPECT_TRUE(user.IsShown(IDOK));
        user.Pick(IDC_PAPER_LIST, 0);
        EXPECT_EQ(boxes_.Take().size(), 1u);
        EXPECT_EQ(user.PickedLine(IDC_PAPER_LIST), 1);

        user.Type(IDC_PAPER_NAME, L"Fresh");
        user.Pick(IDC_PAPER_LIST, 0);
        user.Type(IDC_PAPER_NAME, L"Renamed");
        user.Pick(IDC_PAPER_LIST, 1);
        user.Type(IDC_PAPER_NAME, L"OLD");
        user.Click(IDOK);
        EXPECT_TRUE(boxes_.Take().empty());
    });
    EXPECT_EQ(result, IDOK);
    const CustomPaperData stored = Stored();
    ASSERT_EQ(stored.PaperCount, 2);
    EXPECT_EQ(std::tuple(std::wstring(stored.papers[0].name), std::wstring(stored.papers[1].name)),
              std::tuple(L"Renamed", L"OLD"));
    EXPECT_THAT(forms_.names, ElementsAre(L"Taken", L"Renamed", L"OLD"));
}

// A host that tracks changes keeps the forms: a form's name is free, and OK writes the list and touches no form.
TEST_F(UserPaperList, WhereTheHostTracksChangesTheFormsAreLeftToIt) {
    Store({Paper(L"Old", 210000, 297000, 512)});
    forms_.names.push_back(L"Taken");
    sheet_.block.changeTracking = true;
    const INT_PTR result = Run([&](DialogUser user) {
        user.Click(IDC_PAPER_ADD);
        user.Type(IDC_PAPER_NAME, L"Taken");
        user.Click(IDOK);
        EXPECT_TRUE(boxes_.Take().empty());
    });
    EXPECT_EQ(result, IDOK);
    const CustomPaperData stored = Stored();
    ASSERT_EQ(stored.PaperCount, 2);
    EXPECT_STREQ(stored.papers[1].name, L"Taken");
    EXPECT_TRUE(forms_.calls.empty());
}

TEST_F(UserPaperList, CancelWritesNothingAndLeavesTheSettings) {
    Store({Paper(L"A", 210000, 297000, 512), Paper(L"B", 148000, 210000, 513)});
    const CustomPaperData before = Stored();
    const DocDMode settings = sheet_.settings;
    const INT_PTR result = Run([](DialogUser user) {
        user.Click(IDC_PAPER_DELETE);
        user.Click(IDC_PAPER_ADD);
        user.Type(IDC_PAPER_NAME, L"C");
        user.Click(IDC_PAPER_UNIT_INCH);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    const CustomPaperData after = Stored();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_TRUE(AreSame(sheet_.settings, settings));
    EXPECT_TRUE(forms_.calls.empty());
}

TEST_F(UserPaperList, AddTakesTheLowestFreeCode) {
    Store({Paper(L"A", 210000, 297000, 512), Paper(L"B", 148000, 210000, 513), Paper(L"C", 182000, 257000, 514)});
    Run([](DialogUser user) {
        user.Pick(IDC_PAPER_LIST, 1);
        user.Click(IDC_PAPER_DELETE);
        EXPECT_THAT(user.Lines(IDC_PAPER_LIST), ElementsAre(HasSubstr(L"A"), HasSubstr(L"C")));
        user.Click(IDC_PAPER_ADD);
        user.Type(IDC_PAPER_NAME, L"D");
        user.Click(IDOK);
    });
    const CustomPaperData stored = Stored();
    ASSERT_EQ(stored.PaperCount, 3);
    EXPECT_EQ(std::tuple(stored.papers[2].paper, std::wstring(stored.papers[2].name)), std::tuple(513, L"D"));
}

// The sample models show sizes in tenths of a millimetre and thousandths of an inch.
// A name that is taken keeps the entry current; a refused unit puts the old one back.
TEST_F(UserPaperList, RefusalsPutEverythingBack) {
    Store({Paper(L"A", 210000, 297000, 512), Paper(L"B", 148000, 210000, 513)});
    ScriptedChecker& checker = ScriptedChecker::Install(*model_);
    Run([&](DialogUser user) {
        user.Type(IDC_PAPER_NAME, L"b");
        user.Pick(IDC_PAPER_LIST, 1);
        EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"\"b\"")));
        EXPECT_EQ(user.PickedLine(IDC_PAPER_LIST), 0);
        EXPECT_EQ(user.FocusedControl(), IDC_PAPER_NAME);
        user.Type(IDC_PAPER_NAME, L"A4 plain");

        checker.result = ui::CheckResult::Forbidden;
        user.Click(IDC_PAPER_UNIT_INCH);
        EXPECT_TRUE(user.IsChecked(IDC_PAPER_UNIT_MM));
        EXPECT_EQ(user.Text(IDC_PAPER_WIDTH), L"210.0");
        checker.result = ui::CheckResult::Completed;
        user.Click(IDC_PAPER_UNIT_INCH);
        EXPECT_EQ(user.Text(IDC_PAPER_WIDTH), L"8.268");
        user.Click(IDC_PAPER_UNIT_MM);
        user.Click(IDOK);
    });
    const CustomPaperData stored = Stored();
    EXPECT_STREQ(stored.papers[0].name, L"A4 plain");
    EXPECT_EQ(std::tuple(stored.papers[0].width, stored.papers[0].unit), std::tuple(210000, int16_t{0}))
        << "switching the unit there and back keeps the exact size";
}

// The multifunction models keep one paper fewer: with the list full, Add gives way to its stop icon, and deleting an
// entry brings Add back.
TEST_F(UserPaperList, AFullListStopsAddUntilAnEntryIsDeleted) {
    const VariantSwitch multifunction({{"_PRP_QUALTY_MFP_C", true}});
    CustomPaperData block{};
    for (int16_t n = 0; n < kMaxCustomPapers - 1; ++n) {
        const std::wstring name = L"Paper " + std::to_wstring(n);
        block.papers[block.PaperCount++] = Paper(name.c_str(), 210000, 297000, static_cast<int16_t>(512 + n));
    }
    ASSERT_TRUE(WriteCustomPaperData(printer_.Handle(), block));
    Run([](DialogUser user) {
        EXPECT_FALSE(user.IsEnabled(IDC_PAPER_ADD));
        EXPECT_TRUE(user.IsShown(IDC_PAPER_LIST_STOP));
        user.Click(IDC_PAPER_DELETE);
        EXPECT_EQ(user.Lines(IDC_PAPER_LIST).size(), size_t{kMaxCustomPapers - 2});
        EXPECT_TRUE(user.IsEnabled(IDC_PAPER_ADD));
        EXPECT_FALSE(user.IsShown(IDC_PAPER_LIST_STOP));
        user.Click(IDCANCEL);
    });
}

// The name of one of the model's paper sizes is taken, whatever its case.
TEST_F(UserPaperList, AModelPaperSizesNameIsRefusedInAnyCase) {
    const std::wstring& size = model_->pCapabilities->pPaperSizeList.front().szText;
    std::wstring lower = size;
    std::ranges::transform(lower, lower.begin(), towlower);
    ASSERT_NE(lower, size);
    Run([&](DialogUser user) {
        user.Click(IDC_PAPER_ADD);
        user.Type(IDC_PAPER_NAME, lower.c_str());
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"\"" + lower + L"\"")));
        EXPECT_EQ(user.FocusedControl(), IDC_PAPER_NAME);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(Stored().PaperCount, 0);
}

// In whole millimetres a bound that rounds to the number typed stands for the bound itself: with a narrowest paper
// of 139.4 mm, 139 is that paper and not one narrower than the model takes.
TEST_F(UserPaperList, InWholeMillimetresARoundedBoundIsTheBound) {
    ModelCapabilities& model = *model_->pCapabilities;
    const auto kept = std::tuple(model.bPaperFigureMFP, model.bUseLongLengthPaper, model.nUserPaper_WidthMin,
                                 model.nUserPaperMinWidth);
    model.bPaperFigureMFP = false;
    model.bUseLongLengthPaper = false;
    model.nUserPaper_WidthMin = model.nUserPaperMinWidth = 1394;
    Store({Paper(L"A", 210000, 297000, 512)});
    Run([](DialogUser user) {
        EXPECT_THAT(user.Lines(IDC_PAPER_LIST), ElementsAre(L"A\t(210 x 297mm)"));
        user.Type(IDC_PAPER_WIDTH, L"139");
        EXPECT_THAT(user.Lines(IDC_PAPER_LIST), ElementsAre(L"A\t(139 x 297mm)"));
        user.Click(IDOK);
    });
    std::tie(model.bPaperFigureMFP, model.bUseLongLengthPaper, model.nUserPaper_WidthMin, model.nUserPaperMinWidth) =
        kept;
    const CustomPaperData stored = Stored();
    EXPECT_EQ(std::tuple(stored.papers[0].width, stored.papers[0].image.right), std::tuple(139400, 135400));
}

// Where the model feeds paper short edge first, an entry wider than it is long is refused, and the width is to be
// typed again.
TEST_F(UserPaperList, WhereTheModelWantsItAPaperIsNoWiderThanLong) {
    bool& longer = model_->pCapabilities->bPaper_L_LargerThan_W;
    const bool kept = std::exchange(longer, true);
    Store({Paper(L"A", 210000, 297000, 512)});
    Run([this](DialogUser user) {
        user.Type(IDC_PAPER_WIDTH, L"297.1");
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr(L"must not be greater than the length")));
        EXPECT_EQ(user.FocusedControl(), IDC_PAPER_WIDTH);
        user.Type(IDC_PAPER_WIDTH, L"297.0");
        user.Click(IDOK);
        EXPECT_TRUE(boxes_.Take().empty());
    });
    longer = kept;
    EXPECT_EQ(Stored().papers[0].width, 297000);
}

// A paper as long as only the long-length class is must have that class's width: the user is asked, and the width
// that is agreed to is the class's nearer bound.
TEST_F(UserPaperList, ALongPaperTakesTheWidthOfItsClass) {
    ModelCapabilities& model = *model_->pCapabilities;
    const bool kept = std::exchange(model.bUseLongLengthPaper, true);
    ASSERT_GT(model.nUserLongLengthPaper_LengthMin, model.nUserPaper_LengthMax);
    ASSERT_GT(model.nUserLongLengthPaper_WidthMin, model.nUserPaper_WidthMin);
    const int length = model.nUserLongLengthPaper_LengthMin * 100;
    const int narrowest = model.nUserLongLengthPaper_WidthMin * 100;
    Store({Paper(L"Banner", narrowest - 10000, length, 512)});
    Run([](DialogUser user) { user.Click(IDOK); });
    model.bUseLongLengthPaper = kept;
    EXPECT_EQ(boxes_.Take().size(), 1u);
    const CustomPaperData stored = Stored();
    EXPECT_EQ(std::tuple(stored.papers[0].width, stored.papers[0].image.right),
              std::tuple(narrowest, narrowest - 4000));
}

// A size out of range is refused with the model's own message for that edit, its bounds in the entry's unit; a length
// left empty is refused without a word. Either way the edit keeps the focus and the popup stays open.
TEST_F(UserPaperList, ASizeOutOfRangeIsToldByTheModelsRule) {
    Store({Paper(L"A", 210000, 297000, 512)});
    const INT_PTR result = Run([this](DialogUser user) {
        user.Type(IDC_PAPER_WIDTH, L"5");
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(AllOf(HasSubstr(L"Enter a valid length."), HasSubstr(L" mm."))));
        EXPECT_EQ(boxes_.lastCaption, L"Value Out of Range");
        EXPECT_EQ(user.FocusedControl(), IDC_PAPER_WIDTH);
        EXPECT_TRUE(user.IsShown(IDOK));

        user.Type(IDC_PAPER_WIDTH, L"210.0");
        user.Click(IDC_PAPER_UNIT_INCH);
        user.Type(IDC_PAPER_LENGTH, L"99");
        user.Click(IDOK);
        EXPECT_THAT(boxes_.Take(), ElementsAre(AllOf(HasSubstr(L"Enter a valid length."), HasSubstr(L" inches."))));
        EXPECT_EQ(user.FocusedControl(), IDC_PAPER_LENGTH);

        user.Type(IDC_PAPER_LENGTH, L"");
        user.Click(IDOK);
        EXPECT_TRUE(boxes_.Take().empty());
        EXPECT_EQ(user.FocusedControl(), IDC_PAPER_LENGTH);
        EXPECT_TRUE(user.IsShown(IDOK));
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(UserPaperList, TheLabelsAreTheModelsTextsOfTheirKeys) {
    Run([](DialogUser user) {
        ExpectModelTexts(user, "Dlg_CustomPaper",
                         {{IDC_PAPER_LIST_LABEL, "CustomPaperList"},
                          {IDC_PAPER_ADD, "Paper_Add"},
                          {IDC_PAPER_DELETE, "Paper_Del"},
                          {IDC_PAPER_ENTRY_GROUP, "Paper_Setting"},
                          {IDC_PAPER_NAME_LABEL, "Paper_Name"},
                          {IDC_PAPER_WIDTH_LABEL, "Paper_Width"},
                          {IDC_PAPER_LENGTH_LABEL, "Paper_Length"},
                          {IDC_PAPER_UNIT_LABEL, "Paper_Unit"},
                          {IDC_PAPER_UNIT_MM, "Paper_MM"},
                          {IDC_PAPER_UNIT_INCH, "Paper_Inch"}});
    });
}

TEST_F(UserPaperList, AnEmptyListOffersOnlyAdd) {
    Run([](DialogUser user) {
        EXPECT_TRUE(user.Lines(IDC_PAPER_LIST).empty());
        EXPECT_TRUE(user.IsEnabled(IDC_PAPER_ADD));
        EXPECT_TRUE(user.IsEnabled(IDOK));
        EXPECT_FALSE(user.IsEnabled(IDC_PAPER_DELETE));
        EXPECT_FALSE(user.IsEnabled(IDC_PAPER_NAME));
        EXPECT_FALSE(user.IsEnabled(IDC_PAPER_WIDTH));
    });
}

// Without an entry the ranges are given in the unit that a new entry takes, that of the user's locale, and the sizes
// show nothing.
TEST_F(UserPaperList, WithoutAnEntryTheRangesAreInTheUnitOfANewOne) {
    const std::wstring unit = IsUserLocaleInch() ? L"inch " : L"mm ";
    Run([&](DialogUser user) {
        for (const int id : {IDC_PAPER_WIDTH_RANGE, IDC_PAPER_LENGTH_RANGE})
            EXPECT_THAT(user.Text(id), StartsWith(unit)) << id;
        EXPECT_EQ(user.Text(IDC_PAPER_WIDTH), L"");
        EXPECT_EQ(user.Text(IDC_PAPER_LENGTH), L"");
        user.Click(IDC_PAPER_ADD);
        EXPECT_THAT(user.Text(IDC_PAPER_WIDTH_RANGE), StartsWith(unit));
        EXPECT_NE(user.Text(IDC_PAPER_WIDTH), L"");
        user.Click(IDCANCEL);
    });
}

// An entry without a name, or with blanks only, holds the list, Add and OK until it is named.
TEST_F(UserPaperList, ANamelessEntryHoldsTheList) {
    Store({Paper(L"A", 210000, 297000, 512)});
    Run([](DialogUser user) {
        user.Click(IDC_PAPER_ADD);
        for (const wchar_t* name : {L"", L"   "}) {
            user.Type(IDC_PAPER_NAME, name);
            for (const int id : {IDC_PAPER_LIST, IDC_PAPER_LIST_LABEL, IDC_PAPER_ADD, IDOK})
                EXPECT_FALSE(user.IsEnabled(id)) << id;
        }
        user.Type(IDC_PAPER_NAME, L"B");
        for (const int id : {IDC_PAPER_LIST, IDC_PAPER_LIST_LABEL, IDC_PAPER_ADD, IDOK})
            EXPECT_TRUE(user.IsEnabled(id)) << id;
        user.Click(IDCANCEL);
    });
}

// The list is the printer's, not the job's: the sheet's permission locks nothing.
TEST_F(UserPaperList, LocksNothingWithoutPermission) {
    Store({Paper(L"A", 210000, 297000, 512)});
    sheet_.DenyPermission();
    Run([](DialogUser user) {
        for (const int id : {IDC_PAPER_LIST, IDC_PAPER_ADD, IDC_PAPER_DELETE, IDC_PAPER_ENTRY_GROUP, IDC_PAPER_NAME,
                             IDC_PAPER_WIDTH, IDC_PAPER_UNIT_MM, IDOK})
            EXPECT_TRUE(user.IsEnabled(id)) << id;
        user.Click(IDCANCEL);
    });
}

TEST_F(UserPaperList, IsPhotographed) {
    Store({Paper(L"Letterhead", 210000, 297000, 512), Paper(L"Postcard", 100000, 148000, 513)});
    Run([](DialogUser user) {
        user.Pick(IDC_PAPER_LIST, 1);
        Photograph(user, L"user-paper-list");
    });
}

TEST_F(UserPaperList, LeaksNoHandles) {
    Store({Paper(L"A", 210000, 297000, 512)});
    const auto use = [](DialogUser user) {
        RedrawWindow(user.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        user.Click(IDC_PAPER_ADD);
    };
    Run(use);
    const auto before = HandlesInUse();
    for (int round = 0; round < 200; ++round) Run(use);
    EXPECT_EQ(HandlesInUse(), before);
}

}  // namespace
}  // namespace orbelis::test
