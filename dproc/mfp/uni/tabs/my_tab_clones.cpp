/*
 * Reads dialog templates into plain control lists and lays out copies of the home tabs' controls
 * in two columns. ReadTemplateControls parses the resource bytes through Reader, HomeTemplate
 * caches the result for each page, and PlanMyTab takes such lists through its input and returns
 * the placed clones with the total height. All places are in the templates' own units, and no
 * window is created here.
 */
#include "dproc/mfp/uni/tabs/my_tab_clones.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "base/text.h"
#include "common/model/resource_libraries.h"
#include "resources/dialogs/quality.h"

namespace orbelis::ui {
namespace {

constexpr WORD kOrdinalFollows = 0xFFFF;
constexpr WORD kButton = 0x80, kEdit = 0x81, kStatic = 0x82, kListBox = 0x83, kScrollBar = 0x84, kComboBox = 0x85;

// The common controls that are cloned; status bars and hot keys never are.
constexpr std::wstring_view kClonedByName[] = {L"msctls_updown32", L"msctls_trackbar32", L"msctls_progress32"};

// bottom is the lowest edge counted so far and includes the height of unavailable controls until
// PlanMyTab takes it back. empty turns false with the first item placed.
struct Column {
    int x;
    int right;  // limit
    int bottom;
    bool empty = true;
};

// Where an item stands in its column, by its key; some only when it is the first of its column.
struct Indent {
    int dx, dy;
    bool firstOnly = false;
    bool rightAligned = false;
};

Indent IndentOf(int key) {
    switch (key) {
        case 1036: return {12, 0};
        case 1014:
        case 1018: return {46, 5};
        case 2256:
        case 2257:
        case 2258:
        case 2259:
        case 1298:
        case 2213:
        case 1009:
        case 1167:
        case 1310:
        case 1168: return {0, 5, true};
        case 1295:
        case 1834:
        case 2355: return {0, 0, false, true};
        default: return {0, 0};
    }
}

// Where a control stands beside its place at home.
POINT OffsetOf(int id) {
    switch (id) {
        case 2264:
        case 2262:
        case 2501:
        case 2528:
        case 3551:
        case 2596:
        case 3349:
        case 3434: return {5, 1};
        case 2354: return {0, 5};
        default: return {0, 0};
    }
}

// The predefined classes by their ordinals, as a template may also name them.
constexpr std::pair<std::wstring_view, WORD> kPredefined[] = {
    {L"Button", kButton},   {L"Edit", kEdit},           {L"Static", kStatic},
    {L"ListBox", kListBox}, {L"ScrollBar", kScrollBar}, {L"ComboBox", kComboBox},
};

WORD AtomOf(const std::wstring& className) {
    for (const auto& [name, atom] : kPredefined) {
        if (EqualsNoCase(name, className)) return atom;
    }
    return 0;
}

// The range test relies on the six predefined ordinals being consecutive, 0x80 to 0x85. A control
// of another class is left out of the plan.
bool IsCloned(const TemplateControl& control) {
    if (control.classAtom >= kButton && control.classAtom <= kComboBox) return true;
    return std::ranges::any_of(kClonedByName,
                               [&](std::wstring_view name) { return EqualsNoCase(name, control.className); });
}

// What the control takes of its column: a combo box its closed height, which pictures make taller.
int CountedHeight(const TemplateControl& control, bool tallCombo) {
    constexpr int kTallCombo = 27, kClosedCombo = 16;
    if (control.classAtom != kComboBox) return control.place.bottom - control.place.top;
    // A combo box's template height includes its drop-down list, so counting it would leave a
    // large gap below. Only the column's bottom uses this figure; the clone keeps the full height.
    return tallCombo || control.id == 1053 || (control.style & CBS_OWNERDRAWVARIABLE) ? kTallCombo : kClosedCombo;
}

class Reader {
public:
    explicit Reader(ByteView bytes) : reader_(bytes) {}

    template <class T>
    std::optional<T> Next() {
        return reader_.Next<T>();
    }

    // Each item of a dialog template starts on a DWORD boundary, counted here from the start of
    // the bytes. Position 6 skips 2 bytes, position 8 none.
    bool AlignToDword() {
        const size_t padding = (4 - reader_.Position() % 4) % 4;
        return padding == 0 || reader_.NextBytes(padding).has_value();
    }

    // A class or a title: an ordinal, or a text up to its terminator.
    std::optional<std::pair<WORD, std::wstring>> NameOrOrdinal() {
        const auto first = Next<WORD>();
        if (!first) return std::nullopt;
        if (*first == kOrdinalFollows) {
            const auto ordinal = Next<WORD>();
            return ordinal ? std::optional(std::pair{*ordinal, std::wstring{}}) : std::nullopt;
        }
        // A first word of zero is an empty name and gives {0, ""}, which is how an absent menu,
        // class or title reads.
        std::wstring text;
        for (std::optional<WORD> unit = first; unit && *unit != 0; unit = Next<WORD>()) {
            text.push_back(static_cast<wchar_t>(*unit));
            if (text.size() > kLongestName) return std::nullopt;
        }
        return std::pair{WORD{0}, text};
    }

    bool Skip(size_t count) { return reader_.NextBytes(count).has_value(); }

private:
    static constexpr size_t kLongestName = 256;
    ByteReader reader_;
};

}  // namespace

std::optional<std::vector<TemplateControl>> ReadTemplateControls(ByteView resource) {
    Reader reader(resource);
    const auto header = reader.Next<DLGTEMPLATE>();
    // In an extended template the second word is the signature 0xFFFF, which lands in the high
    // word of style. That format has other structures, so it is refused.
    if (!header || HIWORD(header->style) == kOrdinalFollows) return std::nullopt;
    // Menu, class, title, and the font when there is one.
    for (int name = 0; name < 3; ++name) {
        if (!reader.NameOrOrdinal()) return std::nullopt;
    }
    if (header->style & DS_SETFONT) {
        // The font is a point size followed by the face name; both must be consumed or the items
        // would be read from the wrong position.
        if (!reader.Next<WORD>() || !reader.NameOrOrdinal()) return std::nullopt;
    }
    std::vector<TemplateControl> controls;
    for (int index = 0; index < header->cdit; ++index) {
        if (!reader.AlignToDword()) return std::nullopt;
        const auto item = reader.Next<DLGITEMTEMPLATE>();
        // Each read depends on the one before, so a single test of extra catches a failure at any
        // step. One unreadable item rejects the whole template.
        const auto itemClass = item ? reader.NameOrOrdinal() : std::nullopt;
        const auto title = itemClass ? reader.NameOrOrdinal() : std::nullopt;
        const auto extra = title ? reader.Next<WORD>() : std::nullopt;
        if (!extra || !reader.Skip(*extra)) return std::nullopt;
        const WORD atom = itemClass->second.empty() ? itemClass->first : AtomOf(itemClass->second);
        // place holds edges, not sizes: x 10 with cx 50 gives right 60. className is filled only
        // when no predefined class matched, so a nonzero classAtom decides.
        controls.push_back({.style = item->style,
                            .exStyle = item->dwExtendedStyle,
                            .place = {item->x, item->y, item->x + item->cx, item->y + item->cy},
                            .id = item->id,
                            .classAtom = atom,
                            .className = atom ? std::wstring{} : itemClass->second});
    }
    return controls;
}

// A failed load is cached as well, so it returns nullptr again without another try. Map nodes do
// not move, so pointers handed out earlier stay valid when further pages are added.
const std::vector<TemplateControl>* HomeTemplate(int pageId) {
    static std::map<int, std::optional<std::vector<TemplateControl>>> loaded;
    auto [at, added] = loaded.try_emplace(pageId);
    if (added) {
        const HMODULE module = GetDialogResourceModule();
        const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(pageId), RT_DIALOG);
        const void* bytes = found ? LockResource(LoadResource(module, found)) : nullptr;
        if (bytes) {
            at->second = ReadTemplateControls({static_cast<const uint8_t*>(bytes), SizeofResource(module, found)});
        }
    }
    return at->second ? &*at->second : nullptr;
}

MyTabPlan PlanMyTab(const MyTabPlanInput& input) {
    constexpr int kNoticeTop = 68, kNoticeColumns = 69, kPlainColumns = 1;
    constexpr int kItemGap = 4;
    MyTabPlan plan{.noticeTop = input.showsNotice ? kNoticeTop : 0};
    const int top = input.showsNotice ? kNoticeColumns : kPlainColumns;
    std::array<Column, 2> columns{{{13, kMyTabColumnGap - 7, top}, {kMyTabColumnGap + 8, kMyTabWidth - 1, top}}};

    Column* column = &columns[0];
    // Height counted for unavailable controls of the current item. Later controls of the item move
    // up by it, and the column gives it back when the next item starts.
    int takenBack = 0;
    for (const auto& [keys, side] : {std::pair{&input.layout.left, 0}, std::pair{&input.layout.right, 1}}) {
        for (const int32_t key : *keys) {
            const auto found = input.items.FindByKey(key);
            const std::vector<TemplateControl>* home = found ? input.homeTemplate(found->group->pageId) : nullptr;
            // A key without an item, or whose home page has no readable template, is passed over
            // and takes no room.
            if (!home) continue;

            POINT origin{};
            int itemTop = 0;
            POINT indent{};
            for (const int32_t id : found->item->controls) {
                const auto at = std::ranges::find(*home, id, &TemplateControl::id);
                if (at == home->end() || !IsCloned(*at)) continue;
                TemplateControl clone = *at;
                const int width = clone.place.right - clone.place.left;
                const int height = clone.place.bottom - clone.place.top;
                const POINT offset = OffsetOf(id);
                // The key control has to come first among the item's controls, as it sets the
                // origin, top and indent by which the others keep their arrangement from home.
                if (id == key) {
                    // This settles the previous item and must happen before column changes, since
                    // that item may stand in the other column.
                    column->bottom -= takenBack;
                    takenBack = 0;
                    column = &columns[side];
                    itemTop = column->bottom + kItemGap;
                    origin = {clone.place.left, clone.place.top};
                    const Indent itemIndent = IndentOf(key);
                    // Reads empty before it is cleared below, so a firstOnly indent applies to the
                    // column's first item alone.
                    indent = itemIndent.firstOnly && !column->empty ? POINT{} : POINT{itemIndent.dx, itemIndent.dy};
                    // Cancels the column's x and the control's offset, so that left comes out as
                    // column->right - width.
                    if (itemIndent.rightAligned) indent.x = column->right - offset.x - column->x - width;
                    column->empty = false;
                }
                const int left = clone.place.left - origin.x + offset.x + column->x + indent.x;
                const int controlTop = clone.place.top - origin.y + offset.y + itemTop + indent.y;
                const int bottom = controlTop + CountedHeight(clone, input.isTallCombo && input.isTallCombo(id));
                // Only the part below the present bottom counts, so this must precede the update
                // of bottom. With bottom 15, an unavailable control ending at 36 adds 21; one
                // standing beside others and ending at 12 adds nothing.
                if (!input.isAvailable(id)) takenBack += std::max(0, bottom - column->bottom);
                column->bottom = std::max(column->bottom, bottom);
                // From these controls on, the height gathered so far in the item is no longer
                // taken back: it stays as blank space, and they and their followers are not moved
                // up.
                if ((id == IDC_COLOR_MODE && input.isAvailable(id) && input.colourTypeThree) || id == 3107)
                    takenBack = 0;

                clone.place = {left, controlTop - takenBack, std::min(left + width, column->right),
                               controlTop - takenBack + height};
                if (clone.classAtom == kEdit || clone.classAtom == kListBox) {
                    clone.style &= ~WS_BORDER;
                    clone.exStyle |= WS_EX_CLIENTEDGE;
                }
                clone.style &= ~WS_GROUP;
                plan.clones.push_back(std::move(clone));
            }
        }
    }
    // No further key follows the last item, so its height is taken back here, before the columns
    // are compared. An empty layout without the notice ends at 1 + 4 = 5.
    column->bottom -= takenBack;
    plan.contentHeight = std::max(columns[0].bottom, columns[1].bottom) + kItemGap;
    return plan;
}

}  // namespace orbelis::ui
