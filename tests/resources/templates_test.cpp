// Opens every template of VELDRW_S with each model's own texts, so that a new dialog is covered as it arrives.
#include <commctrl.h>
#include <windowsx.h>

#include "base/encoding.h"
#include "base/owner.h"
#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/model/resource_libraries.h"
#include "dproc/mfp/uni/dialog_catalog.h"
#include "dproc/mfp/uni/frame/layout_diagnostic.h"
#include "dproc/mfp/uni/frame/rows/list_box.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/tabs/finishing_page.h"
#include "dproc/mfp/uni/tabs/watermarks_page.h"
#include "dproc/mfp/uni/ui_library.h"
#include "platform/own_manifest.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/copy_protect_colours.h"
#include "tests/support/dialogs/dialog_user.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/variants/variant_switch.h"

namespace orbelis::test {
namespace {

using namespace ui;

constexpr int kMisfitsWithFigures = 4;
constexpr int kMaxPageItemWidth = 115;  // dialog units: one column of the custom tab
constexpr int kTabStripHeight = 20;     // pixels: a single row of tabs

const DialogDescriptor* opened = nullptr;

INT_PTR CALLBACK OpenedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage([]() -> const DialogDescriptor& { return *opened; }, window, message, wParam, lParam);
}

std::set<int> TemplateIds() {
    std::set<int> ids;
    EnumResourceNamesW(
        GetDialogResourceModule(), RT_DIALOG,
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) WINAPI {
            reinterpret_cast<std::set<int>*>(found)->insert(static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&ids));
    return ids;
}

bool Encloses(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// The dialog as the frame shows it, beside the bare template, in which nothing has been moved or hidden.
class OpenDialog {
public:
    // On its own template, or on another form that the same procedure serves.
    explicit OpenDialog(const DialogDescriptor& descriptor, int templateId = 0) : descriptor_(descriptor) {
        opened = &descriptor;
        const OwnManifestScope manifest;
        const HMODULE module = GetDialogResourceModule();
        if (templateId == 0) templateId = descriptor.id;
        const auto name = MAKEINTRESOURCEW(templateId);
        if (descriptor.kind == DialogKind::DocumentPage) {
            live_ = sheet_.OpenPage(module, templateId, OpenedProc);
        } else if (descriptor.kind == DialogKind::PrinterPage) {
            live_ = printerSheet_.emplace(nullptr).OpenPage(module, templateId, OpenedProc);
        } else if (descriptor.kind == DialogKind::ChildPage) {
            // Alone, in a window that stands for its popup.
            popup_ = UniqueWindow(
                CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr));
            live_ =
                CreateDialogParamW(module, name, popup_.Get(), OpenedProc, reinterpret_cast<LPARAM>(sheet_.Context()));
        } else {
            live_ = CreateDialogParamW(module, name, nullptr, OpenedProc, reinterpret_cast<LPARAM>(sheet_.Context()));
            popup_ = UniqueWindow(live_);
        }
        bare_ = UniqueWindow(CreateDialogParamW(module, name, GetAncestor(live_, GA_ROOT), nullptr, 0));
        CollectIds();
    }

    // In a form of a popup whose template is made when it opens.
    OpenDialog(const DialogDescriptor& descriptor, const FormSample& sample) : descriptor_(descriptor) {
        opened = &descriptor;
        const OwnManifestScope manifest;
        const HMODULE module = GetDialogResourceModule();
        form_ = sample.build(*sheet_.Context());
        live_ = CreateDialogIndirectParamW(module, form_->Template(), nullptr, OpenedProc,
                                           reinterpret_cast<LPARAM>(sheet_.Context()));
        popup_ = UniqueWindow(live_);
        bare_ = UniqueWindow(CreateDialogIndirectParamW(module, form_->Template(), live_, nullptr, 0));
        CollectIds();
    }

    bool IsOpen() const { return Dialog::Of(live_) && bare_; }

    void ExpectRowsMatchTemplate() const {
        EXPECT_EQ(std::set(ids_.begin(), ids_.end()).size(), ids_.size()) << "an id is used twice";
        for (const Row* row : descriptor_.AllRows()) {
            for (const RowControl& control : row->controls) {
                EXPECT_THAT(ids_, testing::Contains(control.id));
                EXPECT_EQ(IsStopIconId(control.id), control.role == RowControl::Role::StopIcon) << control.id;
            }
        }
    }

    void ExpectNothingOutsideOrOverlapping() const {
        for (const int id : ids_) {
            EXPECT_TRUE(Encloses(ClientRectOf(bare_.Get()), Place(id))) << id << " sticks out of the dialog";
            for (const int other : ids_) {
                EXPECT_FALSE(id < other && MayShow(id) && MayShow(other) && Collide(id, other))
                    << id << " overlaps " << other;
            }
        }
    }

    void ExpectTextsFit() const {
        EXPECT_TRUE(descriptor_.kind == DialogKind::ChildPage || WindowText(live_) != L"") << "no caption";
        for (const int id : ids_) {
            if (!HasText(id) || !IsControlShown(Control(id)) || id == IDC_HINT_TEXT) continue;
            // A value that a row shows, such as a list of pages, may be empty; a label or a button may not.
            if (!IsShownValue(id)) {
                EXPECT_NE(DlgItemText(live_, id), L"") << id << " has no text";
            }
            if (IsWindowOfClass(Control(id), WC_STATICW)) ExpectWrappedTextFits(id);
        }
        // The diagnostic takes every text for one line.
        const auto report = DiagnoseLayout(*Dialog::Of(live_), kMisfitsWithFigures);
        for (const std::wstring& line : std::span(report).subspan(1, report.size() - 2)) {
            const auto wraps = [&](int id) {
                const std::wstring text = DlgItemText(live_, id);
                return IsTall(id) && !text.empty() && line.find(text) != line.npos;
            };
            EXPECT_TRUE(std::ranges::any_of(ids_, wraps) || IsHeldByOpenList(line)) << ToUtf8(line);
        }
    }

    // As the frame has laid the dialog out: the text of a check box, a radio button or a label is not covered by
    // another control that shows, such as a hint area moved into its place. The zero mark of a density stands under
    // the thumb at 0 wherever that is, over the "0" of the lower end when the range starts at 0.
    void ExpectTextsUncovered() const {
        static const std::set<int> zeroMarks{IDC_PATTERN_DENSITY_ZERO, IDC_STAMP_DENSITY_ZERO,
                                             IDC_SECURITY_DENSITY_ZERO};
        const int box = GetSystemMetrics(SM_CXMENUCHECK) + GetSystemMetrics(SM_CXEDGE) * 2;
        for (const int id : ids_) {
            if (!IsControlShown(Control(id)) || IsFrame(id) || !(IsLabel(id) || IsCheckOrRadio(id))) continue;
            if (zeroMarks.contains(id)) continue;
            const std::wstring text = DlgItemText(live_, id);
            if (text.empty()) continue;
            RECT seen = GetDlgItemClientRect(live_, id);
            seen.right = std::min(seen.right,
                                  seen.left + (IsCheckOrRadio(id) ? box : 0) + MeasureControlText(Control(id), text));
            for (const int other : ids_) {
                if (other == id || zeroMarks.contains(other) || !IsControlShown(Control(other)) || IsFrame(other))
                    continue;
                const RECT place = GetDlgItemClientRect(live_, other);
                RECT shared{};
                EXPECT_FALSE(IntersectRect(&shared, &seen, &place))
                    << id << " \"" << ToUtf8(text) << "\" is covered by " << other;
            }
        }
    }

    // A stop icon is painted in its own size in the middle of its control, and would lose its edges.
    void ExpectIconsHoldTheirPictures() const {
        for (const int id : ids_) {
            const BitmapPair picture = StopIconPicture(id);
            if (picture == BitmapPair{}) continue;
            const SIZE size = GetBitmapSize(picture.image);
            ASSERT_GT(size.cx, 0) << "the picture of " << id << " is missing";
            EXPECT_TRUE(Width(Place(id)) >= size.cx && Height(Place(id)) >= size.cy)
                << id << " is " << Width(Place(id)) << " x " << Height(Place(id));
        }
    }

    void ExpectDistinctMnemonics() const {
        std::set<wchar_t> taken;
        for (const int id : ids_) {
            const std::wstring text = ToLower(DlgItemText(live_, id));
            const size_t mark = text.find(L'&');
            if (mark == text.npos || text[mark + 1] == L'&' || !HasText(id) || !IsControlShown(Control(id))) continue;
            EXPECT_TRUE(taken.insert(text[mark + 1]).second) << ToUtf8(text) << " repeats a mnemonic";
        }
    }

    // The frame takes the icon away with the hint; alone, it points at nothing.
    void ExpectNoHintIconWithoutHint() const {
        const RECT icon = GetDlgItemClientRect(live_, IDC_HINT_ICON);
        if (!IsControlShown(Control(IDC_HINT_ICON)) || IsRectEmpty(&icon)) return;
        EXPECT_NE(DlgItemText(live_, IDC_HINT_TEXT), L"") << "a hint icon without a hint";
    }

    // A list of a few lines that cuts its last one looks broken.
    void ExpectListsShowWholeLines() const {
        for (const Row* row : descriptor_.AllRows()) {
            const auto* list = dynamic_cast<const ui::ListBox*>(row);
            if (!list || !list->ShowsWholeLines() || !IsControlShown(Control(list->id))) continue;
            RECT client{};
            GetClientRect(Control(list->id), &client);
            const int line = ListBox_GetItemHeight(Control(list->id), 0);
            EXPECT_TRUE(line > 0 && client.bottom % line == 0)
                << list->id << " shows " << client.bottom / line << " lines and a part of one";
        }
    }

    // So too a report list that scrolls: its rows below its header end with the list.
    void ExpectReportListsShowWholeRows() const {
        for (const int id : ids_) {
            const HWND list = Control(id);
            if (!IsWindowOfClass(list, WC_LISTVIEWW) || !IsControlShown(list)) continue;
            if ((GetWindowLongW(list, GWL_STYLE) & LVS_TYPEMASK) != LVS_REPORT) continue;
            if (ListView_GetItemCount(list) <= ListView_GetCountPerPage(list)) continue;
            RECT client{}, header{}, row{};
            GetClientRect(list, &client);
            GetWindowRect(ListView_GetHeader(list), &header);
            ListView_GetItemRect(list, 0, &row, LVIR_BOUNDS);
            const int rows = client.bottom - (IsWindowVisible(ListView_GetHeader(list)) ? Height(header) : 0);
            EXPECT_EQ(rows % Height(row), 0)
                << id << " shows " << rows / Height(row) << " rows and " << rows % Height(row) << " pixels of one";
        }
    }

    void ExpectPageCanBeCloned() const {
        const HMODULE module = GetDialogResourceModule();
        const auto* words = static_cast<const WORD*>(
            LockResource(LoadResource(module, FindResourceW(module, MAKEINTRESOURCEW(descriptor_.id), RT_DIALOG))));
        EXPECT_NE(words[1], 0xFFFF) << "a page must be a DIALOG, not a DIALOGEX";
        RECT column{.right = kMaxPageItemWidth};
        MapDialogRect(bare_.Get(), &column);
        for (const AnyRow& row : descriptor_.rows) {
            for (const RowControl& control : row->controls) {
                EXPECT_TRUE(IsFrame(control.id) || Width(Place(control.id)) <= column.right)
                    << control.id << " is too wide";
            }
        }
    }

private:
    void CollectIds() {
        for (HWND child = GetWindow(bare_.Get(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            ids_.push_back(GetDlgCtrlID(child));
        }
    }

    HWND Control(int id) const { return GetDlgItem(live_, id); }
    RECT Place(int id) const { return GetDlgItemClientRect(bare_.Get(), id); }
    LONG Style(int id) const { return GetWindowLongW(Control(id), GWL_STYLE); }
    int StaticType(int id) const { return IsWindowOfClass(Control(id), WC_STATICW) ? Style(id) & SS_TYPEMASK : -1; }
    bool IsLabel(int id) const { return StaticType(id) >= SS_LEFT && StaticType(id) <= SS_RIGHT; }
    bool HasText(int id) const { return IsLabel(id) || IsWindowOfClass(Control(id), WC_BUTTONW); }
    bool IsShownValue(int id) const {
        return IsLabel(id) && std::ranges::any_of(descriptor_.AllRows(), [&](const Row* row) {
                   return std::ranges::any_of(row->controls, [&](const RowControl& control) {
                       return control.id == id && control.role == RowControl::Role::Input;
                   });
               });
    }
    bool IsCheckOrRadio(int id) const {
        const LONG type = Style(id) & BS_TYPEMASK;
        return IsWindowOfClass(Control(id), WC_BUTTONW) && type >= BS_CHECKBOX && type <= BS_AUTORADIOBUTTON &&
               type != BS_GROUPBOX && type != BS_USERBUTTON;
    }
    bool MayShow(int id) const { return IsControlShown(Control(id)) || IsStopIconId(id); }

    bool IsFrame(int id) const {
        const bool group = IsWindowOfClass(Control(id), WC_BUTTONW) && (Style(id) & BS_TYPEMASK) == BS_GROUPBOX;
        // A tab control whose page holds controls frames them as a group box does.
        const bool tabPage = IsWindowOfClass(Control(id), WC_TABCONTROLW) && Height(Place(id)) > 2 * kTabStripHeight;
        return group || tabPage || StaticType(id) == SS_ETCHEDFRAME ||
               (StaticType(id) >= SS_BLACKFRAME && StaticType(id) <= SS_WHITEFRAME);
    }

    bool IsBuddy(int spinner, int edit) const {
        return IsWindowOfClass(Control(spinner), UPDOWN_CLASSW) &&
               reinterpret_cast<HWND>(SendMessageW(Control(spinner), UDM_GETBUDDY, 0, 0)) == Control(edit);
    }

    bool Collide(int a, int b) const {
        const auto belongsTo = [this](int inner, int outer) {
            return IsBuddy(inner, outer) || (IsFrame(outer) && Encloses(Place(outer), Place(inner)));
        };
        // The list of an owner-drawn combo box is only as tall as the frame makes it.
        const auto area = [this](int id) {
            return IsComboBox(Control(id)) ? GetDlgItemClientRect(live_, id) : Place(id);
        };
        const RECT first = area(a);
        const RECT second = area(b);
        RECT shared{};
        return IntersectRect(&shared, &first, &second) && !belongsTo(a, b) && !belongsTo(b, a);
    }

    RECT Measure(int id, const std::wstring& text) const {
        const UniqueDC dc(CreateCompatibleDC(nullptr));
        const auto font = SelectInto(dc.Get(), GetWindowFont(Control(id)));
        RECT needed{.right = Width(Place(id))};
        DrawTextW(dc.Get(), text.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK);
        return needed;
    }

    // A combo box in a column of a page, which cannot grow: open, its list shows every entry whole, and closed, its
    // chosen one.
    bool IsHeldByOpenList(const std::wstring& line) const {
        if (descriptor_.kind != DialogKind::DocumentPage) return false;
        for (const Row* row : descriptor_.AllRows()) {
            const auto list = row->DiagnoseAsList();
            if (!list || !IsComboBox(Control(row->id))) continue;
            const std::wstring prefix = L"  " + list->name + L" -- \"";
            const size_t at = line.find(prefix);
            if (at == line.npos) continue;
            const HWND combo = Control(row->id);
            const size_t start = at + prefix.size();
            const std::wstring entry = line.substr(start, line.rfind(L'"') - start);
            const int open = static_cast<int>(SendMessageW(combo, CB_GETDROPPEDWIDTH, 0, 0));
            COMBOBOXINFO closed{.cbSize = sizeof(closed)};
            GetComboBoxInfo(combo, &closed);
            const int chosen = MeasureControlText(combo, ListEntryText(combo, ComboBox_GetCurSel(combo)));
            return MeasureControlText(combo, entry) <= DisplayWidth(open - kListMargin - list->addedMargin) &&
                   chosen <= Width(closed.rcItem) - list->addedMargin;
        }
        return false;
    }

    bool IsTall(int id) const { return IsLabel(id) && Height(Place(id)) >= Height(Measure(id, L"two\nlines")); }

    void ExpectWrappedTextFits(int id) const {
        const RECT needed = Measure(id, DlgItemText(live_, id));
        EXPECT_TRUE(needed.right <= Width(Place(id)) && needed.bottom <= Height(Place(id))) << id << " is clipped";
    }

    const DialogDescriptor& descriptor_;
    TestSheet sheet_;
    std::optional<PrinterTestSheet> printerSheet_;
    std::unique_ptr<BuiltForm> form_;  // lent to the sheet, and kept until the windows are gone
    HWND live_ = nullptr;
    UniqueWindow popup_;
    UniqueWindow bare_;
    std::vector<int> ids_;
};

// The templates of a page that its procedure serves with the descriptor of another, as the variants choose.
struct OtherForm {
    const DialogDescriptor& (*descriptor)();
    int templateId;
    VariantSwitch::States variants;
};

const OtherForm kOtherForms[] = {
    // the full Finishing page, as a model that prints on demand shows it
    {FinishingPage, IDD_FINISHING_POD, {{"_PRP_FINISHER_POD", true}}},
    {WatermarksPage, IDD_WATERMARKS_POD, {{"WMRKOVERLAY_POD_ENABLE", true}}},
    {WatermarksPageReduced, IDD_WATERMARKS_T2, {{"_PRP_SYNCMP_TYPE1", false}, {"_PRP_SYNCMP_TYPE2", true}}},
};

class Templates : public testing::TestWithParam<const wchar_t*> {
protected:
    AttachedModel model_{GetParam(), kUiLibrary};
};

TEST_P(Templates, AreThoseOfTheCatalog) {
    // Run by procedures of their own.
    std::set<int> listed{IDD_WAIT_WINDOW, IDD_PRESET_FILE, IDD_MY_TAB_WAITING, IDD_BLANK_RATIO};
    for (const DialogDescriptor* descriptor : AllDialogs()) {
        if (descriptor->samples.empty()) listed.insert(descriptor->id);
    }
    listed.insert(IDD_FORM_FILE_PANE);  // which the system's file dialog hosts
    for (const OtherForm& form : kOtherForms) listed.insert(form.templateId);
    EXPECT_EQ(TemplateIds(), listed);
}

void ExpectHoldsItsTexts(const DialogDescriptor& descriptor, const OpenDialog& dialog) {
    ASSERT_TRUE(dialog.IsOpen());
    dialog.ExpectRowsMatchTemplate();
    dialog.ExpectNothingOutsideOrOverlapping();
    dialog.ExpectTextsFit();
    dialog.ExpectTextsUncovered();
    dialog.ExpectDistinctMnemonics();
    dialog.ExpectIconsHoldTheirPictures();
    dialog.ExpectNoHintIconWithoutHint();
    dialog.ExpectListsShowWholeLines();
    dialog.ExpectReportListsShowWholeRows();
    if (descriptor.kind == DialogKind::DocumentPage) dialog.ExpectPageCanBeCloned();
}

TEST_P(Templates, HoldTheirTextsWithoutClippingOrOverlap) {
    for (const DialogDescriptor* descriptor : AllDialogs()) {
        SCOPED_TRACE("template " + std::to_string(descriptor->id));
        if (descriptor->samples.empty()) ExpectHoldsItsTexts(*descriptor, OpenDialog(*descriptor));
        for (const FormSample& sample : descriptor->samples) {
            SCOPED_TRACE(std::string(sample.name));
            ExpectHoldsItsTexts(*descriptor, OpenDialog(*descriptor, sample));
        }
    }
}

TEST_P(Templates, OfTheOtherFormsOfAPageHoldTheirTextsToo) {
    for (const OtherForm& form : kOtherForms) {
        SCOPED_TRACE("template " + std::to_string(form.templateId));
        const VariantSwitch variants(form.variants);
        const OpenDialog dialog(form.descriptor(), form.templateId);
        ASSERT_TRUE(dialog.IsOpen());
        dialog.ExpectNothingOutsideOrOverlapping();
        dialog.ExpectTextsFit();
        dialog.ExpectDistinctMnemonics();
        dialog.ExpectIconsHoldTheirPictures();
        dialog.ExpectNoHintIconWithoutHint();
        dialog.ExpectListsShowWholeLines();
    }
}

// The sheet takes the size of its largest page: a smaller one would leave a margin of its own below or beside it.
TEST_P(Templates, OfThePagesOfASheetAreOfOneSize) {
    const HMODULE module = GetDialogResourceModule();
    const auto sizeOf = [&](int id) {
        const auto* page = static_cast<const DLGTEMPLATE*>(
            LockResource(LoadResource(module, FindResourceW(module, MAKEINTRESOURCEW(id), RT_DIALOG))));
        return std::pair<int, int>(page->cx, page->cy);
    };
    std::map<DialogKind, std::set<std::pair<int, int>>> sizes;
    for (const DialogDescriptor* descriptor : AllDialogs()) {
        // A page laid into another one, as the child of My Tab, has the size of its place there.
        const bool tab = descriptor->kind == DialogKind::DocumentPage || descriptor->kind == DialogKind::PrinterPage;
        if (tab && descriptor->hostedFrom.empty()) sizes[descriptor->kind].insert(sizeOf(descriptor->id));
    }
    for (const auto& [kind, found] : sizes) EXPECT_EQ(found.size(), 1u) << "pages of kind " << static_cast<int>(kind);
}

INSTANTIATE_TEST_SUITE_P(SampleModels, Templates, testing::Values(kDriverModel, kDeviceModel));

}  // namespace
}  // namespace orbelis::test
