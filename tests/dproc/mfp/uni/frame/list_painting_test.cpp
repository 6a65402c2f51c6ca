/*
 * Checks what lists and item painters show, by drawing into a window or a memory bitmap and
 * reading back pixels, cell texts and records. The MediaList fixture sets up a model, a sheet and
 * a host window with an owner-drawn list; its tests create the columns, fill the lines and keep
 * the column count in columns_, which the host's paint handler reads. The ItemPainting tests call
 * the painting code directly on a device context. The remaining tests cover column rules, option
 * pictures, the wait cursor, font lookup, dialog templates and decrypted texts.
 */
#include <commctrl.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "base/owner.h"
#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/item_painting.h"
#include "common/dialogs/media_list.h"
#include "common/model/resource_libraries.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/dialog_template.h"
#include "dproc/mfp/uni/frame/font_faces.h"
#include "dproc/mfp/uni/frame/stored_secrets.h"
#include "dproc/mfp/uni/frame/wait_cursor.h"
#include "resources/dialog_ids.h"
#include "resources/list_bitmap_ids.h"
#include "resources/tab_bitmap_ids.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/dialogs/window_picture.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {
namespace {

using namespace ui;
using testing::ElementsAre;

constexpr int kListId = 1844;
// The conflict test counts a pixel as part of an icon when it differs from this, so it expects the
// list to have a white background.
constexpr COLORREF kWindowColour = RGB(255, 255, 255);

// Works for any record type that has these three fields, and sets no others.
template <class Entry>
Entry Option(const char* keyword, int value, const wchar_t* text) {
    Entry entry;
    entry.szKeyword = keyword;
    entry.nValue = value;
    entry.szText = text;
    return entry;
}

class MediaList : public testing::Test {
protected:
    // An owner-drawn list asks its parent to paint its lines, so the host has to answer
    // WM_DRAWITEM. A window procedure has to be static, and so the column count it uses is static
    // as well.
    static LRESULT CALLBACK HostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_DRAWITEM) return DefWindowProcW(window, message, wParam, lParam);
        DrawMediaListItem(window, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), columns_, kListId, true, false);
        return TRUE;
    }

    void SetUp() override {
        ModelCapabilities& capabilities = *model_->pCapabilities;
        // AutoSelect stands in the middle on purpose: leaving it out must neither leave a gap in
        // the lines nor one in the tray records.
        capabilities.pInTrayList = {
            Option<NamedOption>("Tray1", 1, L"1"), Option<NamedOption>("AutoSelect", kTrayAuto, L"A"),
            Option<NamedOption>("Tray2", 2, L"2"), Option<NamedOption>("ManualFeed", 5, L"Bypass")};
        // These names take the place of the trays' own texts, so "1" becomes "Tray 1". Tray2 is
        // listed twice, and the later text, "Tray 2", is the one expected in the list. ManualFeed
        // is not listed and falls back on its own "Bypass".
        capabilities.pMediaTypeList_TrayList = {Option<OptionRecord>("Tray1", 1, L"Tray 1"),
                                                Option<OptionRecord>("Tray2", 2, L"Upper tray"),
                                                Option<OptionRecord>("Tray2", 2, L"Tray 2")};
        capabilities.bMediaWeight = capabilities.bMediaColor = capabilities.bMediaPrePunched = true;
        // Weight is supported by the line above, yet this kind of dialog leaves its column out: of
        // seven possible columns, six remain.
        capabilities.nDlg_MediaType = 2;
        MediaTypeLists& media = *model_->pMediaTypes;
        media.size = {Option<MediaTypeItem>("A4", kPaperA4, L"A4")};
        media.orient = {Option<MediaTypeItem>("Portrait", kOrientationPortrait, L"Portrait"),
                        Option<MediaTypeItem>("Landscape", kOrientationLandscape, L"Landscape")};
        media.type = {Option<MediaTypeItem>("Plain", 1, L"Plain")};
        media.weight = {Option<MediaTypeItem>("Heavy", 1, L"Heavy")};
        media.color = {Option<MediaTypeItem>("White", 1, L"White")};
        media.hole = {Option<MediaTypeItem>("None", 0, L"None")};

        DevOption& options = *GetDevOptionRecord(sheet_.Context());
        // The key and value are wrong for the first tray, the paper data right. Filling has to
        // replace the former with "Tray1" and 1 and keep the latter.
        options.Trays[0] = {"Reported", 9, kPaperA4, kOrientationLandscape, 1, 1, 1, 0};
        // Lies beyond the three trays that are listed, so filling has to empty it.
        options.Trays[3] = {"Stale", 4};

        const WNDCLASSW type{
            .lpfnWndProc = HostProcedure, .hInstance = GetModuleHandleW(nullptr), .lpszClassName = L"MediaListHost"};
        RegisterClassW(&type);
        host_ = UniqueWindow(CreateWindowExW(0, type.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 0, 0, 420, 120, nullptr,
                                             nullptr, nullptr, nullptr));
        // The id travels in the menu parameter, as for any child window; List and the media list
        // functions find the control by it.
        CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SINGLESEL,
                        0, 0, 420, 120, host_.Get(), reinterpret_cast<HMENU>(kListId), nullptr, nullptr);
    }

    HWND List() const { return GetDlgItem(host_.Get(), kListId); }

    // Reads as many cells as columns_ says, so the count has to be set before; while it is 0 the
    // result is empty.
    std::vector<std::wstring> Line(int line) const {
        std::vector<std::wstring> cells;
        for (int column = 0; column < columns_; ++column) {
            wchar_t text[64] = {};
            ListView_GetItemText(List(), line, column, text, 64);
            cells.push_back(text);
        }
        return cells;
    }

    const AttachedModel model_;
    TestSheet sheet_;
    UniqueWindow host_;
    // Outlives the single test, so each test assigns it anew right after filling the list.
    static inline int columns_ = 0;
};

TEST_F(MediaList, ShowsEachTrayButTheAutomaticOneWithWhatTheDeviceReported) {
    // The columns come first, since the cells filled next belong to them.
    InitMediaListColumns(host_.Get(), kListId, true);
    columns_ = FillTrayMediaList(host_.Get(), sheet_.Context(), kListId);

    // A model with the second kind of media dialog shows no weights.
    EXPECT_EQ(columns_, 6);
    EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(List())), 6);
    // Four trays less the automatic one. An ASSERT, because the lines are indexed below.
    ASSERT_EQ(ListView_GetItemCount(List()), 3);
    EXPECT_THAT(Line(0), ElementsAre(L"Tray 1", L"A4", L"Landscape", L"Plain", L"White", L"None"));
    EXPECT_EQ(Line(1)[0], L"Tray 2");
    EXPECT_EQ(Line(2)[0], L"Bypass");
    EXPECT_EQ(GetMediaListItemParam(host_.Get(), 2, 0, kListId), 2);

    const DevOption& options = *GetDevOptionRecord(sheet_.Context());
    EXPECT_STREQ(options.Trays[0].szKey, "Tray1");
    EXPECT_EQ(std::tuple(options.Trays[0].nValue, options.Trays[0].PaperSize, options.Trays[0].PaperDir),
              std::tuple(1, kPaperA4, kOrientationLandscape));
    // ManualFeed is the fourth tray of the model but the third record: the skipped tray takes no
    // slot.
    EXPECT_EQ(std::tuple(std::string(options.Trays[2].szKey), options.Trays[2].nValue), std::tuple("ManualFeed", 5));
    EXPECT_STREQ(options.Trays[3].szKey, "");
}

TEST_F(MediaList, MarksATrayWhosePaperConflicts) {
    model_->pCapabilities->pMediaTypeList_TrayList.back().bMarked = true;
    InitMediaListColumns(host_.Get(), kListId, true);
    columns_ = FillTrayMediaList(host_.Get(), sheet_.Context(), kListId);
    const UniqueBitmap picture = CaptureClientArea(host_.Get());
    SavePicture(picture.Get(), L"media_list");

    const auto iconSpotOf = [&](int line) {
        RECT row{};
        // The rectangle is in the list's coordinates and the picture in the host's. They agree
        // because the list has no border and sits at 0, 0 of the host.
        ListView_GetItemRect(List(), line, &row, LVIR_BOUNDS);
        int coloured = 0;
        // Looks at the 15 pixels after the line's left edge, at half its height, where the icon
        // stands.
        for (int x = row.left + 1; x < row.left + 16; ++x) {
            coloured += PixelOf(picture.Get(), x, (row.top + row.bottom) / 2) != kWindowColour;
        }
        return coloured;
    };
    EXPECT_EQ(iconSpotOf(0), 0);
    EXPECT_GT(iconSpotOf(1), 3);
}

TEST(MediaListColumns, FollowTheKindOfMediaDialog) {
    ModelCapabilities capabilities;
    capabilities.bMediaWeight = capabilities.bMediaColor = true;
    // Weight and colour are both supported here, so where one of them is hidden, the kind of
    // dialog decides: weight shows in kind 1 but not in 2, colour in 2 but not in 3.
    const std::tuple<int, const char*, bool> cases[] = {
        {1, "MediaTypeList_Type", true},    {1, "MediaTypeList_Weight", true}, {1, "MediaTypeList_Hole", false},
        {2, "MediaTypeList_Weight", false}, {2, "MediaTypeList_Color", true},  {3, "MediaTypeList_Color", false},
        {3, "MediaTypeList_Tray", true},    {1, "MediaTypeList_Size", false},  {4, "MediaTypeList_Type", false},
    };
    for (const auto& [mode, key, shown] : cases) {
        capabilities.nDlg_MediaType = mode;
        EXPECT_EQ(IsMediaListColumnShown(capabilities, key), shown) << mode << key;
    }
}

TEST(ItemPictures, GoByTheOptionsValueAndMark) {
    using bitmaps::kMarkedEntry;
    const auto option = [](int value, bool marked = false) {
        OptionRecord record;
        record.nValue = value;
        record.bMarked = marked;
        return record;
    };
    // The index is a place in the strip and not the option's value: front cover values 1 and 4
    // share image 1, while 2 gives 3, and a back cover value of 9 falls to image 0. A mark is
    // shown in different ways. The front cover keeps its image and lays kMarkedEntry over it, copy
    // protection turns to other images of its strip (3 marked gives 6), and the OHP picture does
    // not change.
    const std::tuple<ItemPicture (*)(const OptionRecord&), OptionRecord, int, BitmapPair> cases[] = {
        {FrontCoverModePicture, option(1), 1, {}},    {FrontCoverModePicture, option(4, true), 1, kMarkedEntry},
        {FrontCoverModePicture, option(2), 3, {}},    {BackCoverModePicture, option(3), 4, {}},
        {BackCoverModePicture, option(5), 2, {}},     {BackCoverModePicture, option(9), 0, {}},
        {OhpModePicture, option(2, true), 2, {}},     {OhpModePicture, option(3), 0, {}},
        {CopyProtectPicture, option(1), 0, {}},       {CopyProtectPicture, option(4), 3, {}},
        {CopyProtectPicture, option(3, true), 6, {}}, {CopyProtectPicture, option(0, true), 4, {}},
    };
    for (const auto& [picture, record, index, overlay] : cases) {
        EXPECT_EQ(picture(record).index, index) << record.nValue;
        EXPECT_EQ(picture(record).overlay, overlay) << record.nValue;
    }
    EXPECT_EQ(FrontCoverModePicture(option(1)).strip, bitmaps::kFrontCoverModeStrip);
    EXPECT_EQ(CopyProtectPicture(option(1)).strip, bitmaps::kCopyProtectStrip);
}

// The three states are drawn one above the other in the picture; each becomes an image of its own.
TEST(ItemPainting, TheTriStateListHasThreeDifferentImages) {
    const AttachedModel model;
    const UniqueImageList list = CreateTriStateImageList();
    ASSERT_EQ(ImageList_GetImageCount(list.Get()), 3);
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const UniqueBitmap picture(CreateBitmap(15, 15, 1, 32, nullptr));
    const auto selected = SelectInto(dc.Get(), picture.Get());
    std::vector<std::vector<COLORREF>> images;
    for (int index = 0; index < 3; ++index) {
        // Whitened before each image, so nothing of the previous one shows through and an image
        // that draws nothing leaves all 15 * 15 = 225 pixels white.
        PatBlt(dc.Get(), 0, 0, 15, 15, WHITENESS);
        ImageList_Draw(list.Get(), index, dc.Get(), 0, 0, ILD_NORMAL);
        std::vector<COLORREF>& pixels = images.emplace_back();
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) pixels.push_back(GetPixel(dc.Get(), x, y));
        }
        EXPECT_NE(std::ranges::count(pixels, RGB(255, 255, 255)), 225) << "image " << index << " is blank";
        // A summary row only tells: no state has the frame of a check box, which would ask to be clicked.
        for (const int edge : {1, 13}) {
            // The pixels are stored row by row, so 7 * 15 + edge is the middle row: index 106 for
            // column 1 and 118 for column 13.
            EXPECT_EQ(pixels[7 * 15 + edge], RGB(255, 255, 255)) << "image " << index << " at its edge " << edge;
        }
    }
    EXPECT_NE(images[0], images[1]);
    EXPECT_NE(images[1], images[2]);
}

TEST(ItemPainting, AMarkedEntryShowsItsIconBeforeItsText) {
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const UniqueBitmap picture(CreateBitmap(120, 16, 1, 32, nullptr));
    const auto selected = SelectInto(dc.Get(), picture.Get());
    OptionRecord option;
    option.szText = L"Staple";
    // Draws the entry afresh on each call and counts the pixels in row 8 of the first 16 columns
    // that are not background. The item carries a pointer to `option`, so a mark set between two
    // calls takes effect. A count of 0 for the unmarked entry means that its text keeps clear of
    // this strip too.
    const auto iconPixels = [&] {
        const DRAWITEMSTRUCT item{.CtlType = ODT_COMBOBOX,
                                  .itemID = 0,
                                  .itemAction = ODA_DRAWENTIRE,
                                  .hDC = dc.Get(),
                                  .rcItem = {0, 0, 120, 16},
                                  .itemData = reinterpret_cast<ULONG_PTR>(&option)};
        DrawIconTextItem(item);
        int coloured = 0;
        for (int x = 0; x < 16; ++x) coloured += GetPixel(dc.Get(), x, 8) != GetSysColor(COLOR_WINDOW);
        return coloured;
    };
    EXPECT_EQ(iconPixels(), 0);
    option.bMarked = true;
    EXPECT_GT(iconPixels(), 3);
}

// Behind a system icon, or the room of one, the text stands one pixel below the line's top however tall the line is;
// only in the edit part of a combo box does a text without an icon start at the left.
TEST(ItemPainting, TheTextOfAnIconLineStandsAtItsTop) {
    constexpr SIZE kLine{200, 40};
    constexpr std::wstring_view kText = L"Staple";
    // Paints on a fresh white bitmap and returns the pixels from column fromX on, so that the
    // icon's own square can be left out of the comparison.
    const auto picture = [&](int fromX, const std::function<void(HDC)>& paint) {
        const UniqueDC dc(CreateCompatibleDC(nullptr));
        const UniqueBitmap bitmap(CreateBitmap(kLine.cx, kLine.cy, 1, 32, nullptr));
        const auto selected = SelectInto(dc.Get(), bitmap.Get());
        PatBlt(dc.Get(), 0, 0, kLine.cx, kLine.cy, WHITENESS);
        paint(dc.Get());
        std::vector<COLORREF> pixels;
        for (int y = 0; y < kLine.cy; ++y) {
            for (int x = fromX; x < kLine.cx; ++x) pixels.push_back(GetPixel(dc.Get(), x, y));
        }
        return pixels;
    };
    // The last number is where the text should start. The line is 40 pixels high and its icon
    // square as wide, so behind an icon or its room the text begins at 40 + 4 = 44; without an
    // icon in the edit part it begins at 4.
    const std::tuple<int, UINT, int> cases[] = {
        {kNoIcon, 0, kLine.cy + 4},
        {kNoIcon, ODS_COMBOBOXEDIT, 4},
        {static_cast<int>(reinterpret_cast<ULONG_PTR>(IDI_WARNING)), ODS_COMBOBOXEDIT, kLine.cy + 4},
    };
    for (const auto& [icon, state, x] : cases) {
        // Right of the icon's square, which the line's height makes.
        const int fromX = icon == kNoIcon ? 0 : kLine.cy;
        const auto painted = picture(fromX, [&](HDC dc) {
            const DRAWITEMSTRUCT item{
                .CtlType = ODT_COMBOBOX, .itemState = state, .hDC = dc, .rcItem = {0, 0, kLine.cx, kLine.cy}};
            DrawSystemIconText(item, icon, kText);
        });
        // The same text drawn by hand at x and one pixel from the top. The pictures are compared
        // pixel by pixel, so a shift of a single pixel fails.
        const auto expected = picture(fromX, [&](HDC dc) {
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            TextOutW(dc, x, 1, kText.data(), static_cast<int>(kText.size()));
        });
        EXPECT_TRUE(painted == expected) << "icon " << icon << ", state " << state;
    }
}

// A disabled list greys its texts, and its pictures turn grey and fade into the background with them.
TEST(ItemPainting, ADisabledEntryGreysItsIcon) {
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const UniqueBitmap picture(CreateBitmap(120, 16, 1, 32, nullptr));
    const auto selected = SelectInto(dc.Get(), picture.Get());
    OptionRecord option;
    option.szText = L"Staple";
    option.bMarked = true;
    const auto iconContrast = [&](UINT state) {
        const DRAWITEMSTRUCT item{.CtlType = ODT_COMBOBOX,
                                  .itemID = 0,
                                  .itemAction = ODA_DRAWENTIRE,
                                  .itemState = state,
                                  .hDC = dc.Get(),
                                  .rcItem = {0, 0, 120, 16},
                                  .itemData = reinterpret_cast<ULONG_PTR>(&option)};
        DrawIconTextItem(item);
        // The top right corner lies beyond the text, so it gives the background that this state
        // was really painted with.
        const COLORREF background = GetPixel(dc.Get(), 119, 0);
        int contrast = 0;
        for (int x = 0; x < 16; ++x) {
            for (int y = 0; y < 16; ++y) {
                const COLORREF pixel = GetPixel(dc.Get(), x, y);
                // Adds up how far each channel of the 16 by 16 icon square is from the background;
                // a faded icon gives a smaller sum.
                contrast += std::abs(GetRValue(pixel) - GetRValue(background)) +
                            std::abs(GetGValue(pixel) - GetGValue(background)) +
                            std::abs(GetBValue(pixel) - GetBValue(background));
            }
        }
        return contrast;
    };
    // How far the most coloured pixel of the icon is from a grey, beyond the background's own tint.
    const auto iconColour = [&] {
        // The distance between the strongest and the weakest channel: 0 for any grey, 255 for pure
        // yellow (255, 255, 0).
        const auto spread = [](COLORREF pixel) {
            const auto [low, high] = std::minmax({GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)});
            return high - low;
        };
        // A background that is not quite neutral would count as colour, so its own spread is taken
        // off.
        const int tint = spread(GetPixel(dc.Get(), 119, 0));
        int colour = 0;
        for (int x = 0; x < 16; ++x) {
            for (int y = 0; y < 16; ++y) colour = std::max(colour, spread(GetPixel(dc.Get(), x, y)) - tint);
        }
        return colour;
    };
    // iconColour paints nothing itself but measures what the last call of iconContrast left in the
    // bitmap. Each of its uses therefore has to follow the drawing it judges: first the enabled
    // entry, then the disabled one.
    const int enabled = iconContrast(0);
    ASSERT_GT(enabled, 0);
    ASSERT_GT(iconColour(), 16) << "the warning icon is yellow";
    EXPECT_LT(iconContrast(ODS_DISABLED), enabled / 2);
    EXPECT_LE(iconColour(), 1) << "a disabled entry's icon has no colour";
}

TEST(WaitCursor, ComesAndGoesWithTheCount) {
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    SetCursor(arrow);
    {
        // Starts with a count of one, which is why a single Add(-1) brings it to 0 and the arrow
        // back.
        CWaitCursor wait;
        wait.Add(-1);
        EXPECT_EQ(wait.Count(), 0);
        EXPECT_EQ(GetCursor(), arrow);
        wait.Add(1);
        wait.Add(1);
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
        // Two were added and one taken away, so the count is 1 and the wait cursor has to stay.
        wait.Add(-1);
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_WAIT));
    }
    // The block ended with the count still at 1, so it is the destructor that restores the arrow.
    EXPECT_EQ(GetCursor(), arrow);
}

TEST(FontFaces, AreFoundByTheirExactNames) {
    CFontList list;
    EXPECT_TRUE(list.Add(L"Liberation Sans", {}));
    // Names that differ only in case count as two faces; only an exact repeat is refused.
    EXPECT_TRUE(list.Add(L"liberation sans", {}));
    EXPECT_FALSE(list.Add(L"Liberation Sans", {}));
    EXPECT_EQ(list.Faces().size(), 2u);

    const UniqueDC screen(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr));
    const std::optional<LOGFONTW> italic = GetLogFontForFace(screen.Get(), L"Liberation Sans", true);
    ASSERT_TRUE(italic);
    // Asks for italic and nothing more: a weight and width of 0 leave those to the font mapper.
    EXPECT_EQ(std::tuple(italic->lfItalic, italic->lfWeight, italic->lfWidth), std::tuple(1, 0, 0));
    // GDI itself ignores case in face names, so the exact match has to be made by the function.
    EXPECT_FALSE(GetLogFontForFace(screen.Get(), L"liberation sans", false));
    EXPECT_STREQ(GetLogFontOrGuiFont(L"Liberation Sans").lfFaceName, L"Liberation Sans");
    // An unknown face falls back on the GUI font and does not fail.
    EXPECT_EQ(TextOf(GetLogFontOrGuiFont(L"No Such Face").lfFaceName), GetGuiFontInfo().face);
    EXPECT_GT(GetGuiFontInfo().pointSize, 0);
}

// FALSE leaves each message to the dialog manager, which is enough for a dialog that is only
// created and inspected.
INT_PTR CALLBACK IgnoreMessages(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

TEST(DialogTemplates, AreCopiedInTheGuiFont) {
    const AttachedModel model;
    const HMODULE templates = GetDialogResourceModule();
    ASSERT_TRUE(templates);
    // Filled with a known byte to show that a buffer which is too small is left untouched while
    // the needed size is still returned.
    std::vector<std::byte> small(16, std::byte{1});
    const size_t needed = LoadDialogTemplate(templates, IDD_BIND_SHIFT, small);
    EXPECT_GT(needed, small.size());
    EXPECT_EQ(small, std::vector<std::byte>(16, std::byte{1}));
    // An id without a template gives 0, which sets it apart from a buffer that is too small.
    EXPECT_EQ(LoadDialogTemplate(templates, 1, {}), 0u);

    // Second step of the usual pair of calls: the size learned above makes room for the whole
    // copy.
    std::vector<std::byte> copy(needed);
    ASSERT_EQ(LoadDialogTemplate(templates, IDD_BIND_SHIFT, copy), needed);
    const UniqueWindow dialog(CreateDialogIndirectParamW(nullptr, reinterpret_cast<const DLGTEMPLATE*>(copy.data()),
                                                         nullptr, IgnoreMessages, 0));
    ASSERT_TRUE(dialog);
    LOGFONTW font{};
    // The dialog manager makes this font from the copied template, so it shows which face was
    // written there.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog.Get(), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(TextOf(font.lfFaceName), GetGuiFontInfo().face);
    EXPECT_TRUE(GetDlgItem(dialog.Get(), IDOK));
}

TEST(StoredSecrets, AreShownInTheWesternCodePage) {
    const AttachedModel model;
    // E9 is an accented e in Windows-1252, but on its own it is not valid UTF-8. The wide result
    // therefore shows which code page was used, while the byte version has to return E9 unchanged.
    const std::optional<Bytes> cipher = TextCipher(nullptr).EncryptUIText("Caf\xE9", 64);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(DecryptTextToWide(nullptr, *cipher).View(), L"Caf\u00E9");
    EXPECT_EQ(DecryptTextBytes(nullptr, *cipher).View(), "Caf\xE9");
}

}  // namespace
}  // namespace orbelis::test
