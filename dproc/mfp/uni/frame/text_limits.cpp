/*
 * Joins a fixed table of dialog controls to the current model's rules and holds typed text against
 * them. A control id or a rule name leads to a table row, and the row's index to the rule read for
 * it. An edit's text is copied out of the dialog, tested, and then refused with a message, set to
 * a bound or stripped of characters, as the rule's mode says. Texts outside a dialog get only a
 * yes or no. The exported functions attach the printer's model first, because the lookups go
 * through the current one.
 */
#include "dproc/mfp/uni/frame/text_limits.h"

#include <algorithm>
#include <array>
#include <climits>

#include "base/encoding.h"
#include "base/guard.h"
#include "base/text.h"
#include "common/dialogs/controls.h"
#include "common/exports/ui_exports.h"
#include "common/model/capabilities/user_paper_limits.h"
#include "common/model/model_registry.h"
#include "dproc/mfp/uni/frame/input_checks.h"
#include "dproc/mfp/uni/frame/messages.h"

namespace orbelis::ui {
namespace {

using qpd::LengthKind;
using qpd::ValueMode;

struct TextLimitEntry {
    std::string_view name;  // of the rule's section
    int controlId;
};

// clang-format off
constexpr TextLimitEntry kTextLimits[] = {
    {"Paper_Name", 1553},          {"UserPaper_Width", 1555},        {"UserPaper_Length", 1559},
    {"Copies", 1011},              {"SecurePrintId", 1424},          {"SecPassword", 2027},
    {"BoxFileName", 1421},         {"BoxNum", 1419},                 {"BindShift_Front", 1362},
    {"BindShift_Back", 1365},      {"ImgShiftPrn_FrontH", 1258},     {"ImgShiftPrn_FrontV", 1269},
    {"ImgShiftPrn_BackH", 1265},   {"ImgShiftPrn_BackV", 1363},      {"RecipientUserName", 1874},
    {"RecipientPassword", 2028},   {"DepartmentName", 1870},         {"DepartmentPassword", 2029},
    {"PerPageEditListName", 1626}, {"PerPageNumber", 1614},          {"PerPageCaption", 1146},
    {"WM_String", 1678},           {"SaveEasy_Name", 1901},          {"SaveEasy_Comment", 1906},
    {"DestPrinterName", 1857},     {"EncryptionKey_op", 2188},       {"Prof_FileName", 1543},
    {"Prof_ProfName", 1545},       {"OvlForm_FileName", 1572},       {"OvlForm_FormName", 1574},
    {"PBSpinWidth", 2319},         {"TABImageShiftValue", 2325},     {"CPE_CP_Density", 2095},
    {"CPE_SS_Density", 2109},      {"CSE_Password", 3174},           {"CSE_CP_Density", 3216},
    {"SnmpReadCommunityName", 3302}, {"OAPIDriverUserPassword", 3282}, {"CustomMediaNameEdit", 3366},
    {"MacAddress", 3504},
};
// clang-format on

// A model's rules, in the order of kTextLimits.
struct TextLimitRules {
    // Without a data file the rules stay empty, so lookups give null and the checks pass.
    TextLimitRules() {
        const ModelContext& model = CurrentModel();
        if (!model.dataFile) return;
        const UserPaperSizeRange paper =
            GetUserPaperSizeRange(nullptr, *model.pDeviceOptions, *model.pCapabilities, LargePaper::Excluded);
        for (size_t i = 0; i < rules.size(); ++i) {
            const std::string_view name = kTextLimits[i].name;
            auto& rule = rules[i] = ReadTextLimitRule(*model.dataFile, name);
            // For custom paper both bounds of the section are replaced by those worked out from
            // the device's options and capabilities. A missing section stays without a rule and is
            // not made up from the paper sizes.
            if (rule && name == "UserPaper_Width")
                std::tie(rule->minimum, rule->maximum) = std::pair(paper.minWidth, paper.maxWidth);
            if (rule && name == "UserPaper_Length")
                std::tie(rule->minimum, rule->maximum) = std::pair(paper.minLength, paper.maxLength);
        }
    }

    // Sized by the table, so that an index found there is valid here.
    std::array<std::optional<TextLimitRule>, std::size(kTextLimits)> rules;
};

// The first row that matches decides. Null means either that no row matches or that the model has
// no rule for it, and callers treat both alike. The pointer leads into the current model's state
// and is not a copy.
const TextLimitRule* FindRule(const auto& matches) {
    const auto entry = std::ranges::find_if(kTextLimits, matches);
    if (entry == std::end(kTextLimits)) return nullptr;
    const auto& rule = CurrentModel().State<TextLimitRules>().rules[entry - kTextLimits];
    return rule ? &*rule : nullptr;
}

// Ignores case and accepts a beginning in either direction: "BindShift" finds BindShift_Front,
// because that row stands before BindShift_Back. No name in the table begins another one, so a
// full name finds its own row; a new row has to keep to that or it may hide a later one.
const TextLimitRule* FindRuleByName(std::string_view name) {
    return FindRule([name](const TextLimitEntry& entry) {
        return StartsWithNoCase(entry.name, name) || StartsWithNoCase(name, entry.name);
    });
}

bool IsDigit(wchar_t character) {
    return character >= L'0' && character <= L'9';
}

// Goes by the code unit's value alone: an accented letter below 256, such as 0xE9, counts under
// Others, and whatever lies at 256 or above as DoubleByte.
qpd::CharacterClass ClassOf(wchar_t character) {
    if (character >= 256) return qpd::CharacterClass::DoubleByte;
    if (IsDigit(character)) return qpd::CharacterClass::Digits;
    const bool letter = (character >= L'A' && character <= L'Z') || (character >= L'a' && character <= L'z');
    return letter ? qpd::CharacterClass::Letters : qpd::CharacterClass::Others;
}

bool IsAllowed(const TextLimitRule& rule, wchar_t character) {
    const qpd::CharacterClass kind = ClassOf(character);
    if (kind == qpd::CharacterClass::DoubleByte) {
        // The rule lists these characters by their ANSI bytes, the first one in the low half:
        // bytes 0x88 0x9F are looked up as 0x9F88. The appended zero serves as second byte when
        // the conversion gives only one.
        const std::string bytes = ToAnsi({&character, 1}) + '\0';
        character = MAKEWORD(bytes[0], bytes[1]);
    }
    const CharacterRule& characters = rule.characters[static_cast<size_t>(kind)];
    const bool listed = characters.characters.find(character) != std::wstring::npos;
    // Under Allow only listed characters pass, under Forbid only unlisted ones. Any other mode
    // equals neither value and lets everything through.
    return characters.mode != (listed ? qpd::CharacterMode::Forbid : qpd::CharacterMode::Allow);
}

std::wstring AllowedPart(const TextLimitRule& rule, std::wstring text) {
    std::erase_if(text, [&](wchar_t character) { return !IsAllowed(rule, character); });
    return text;
}

// Kinds other than the two byte counts are measured in UTF-16 units, so a surrogate pair counts as
// two.
size_t LengthOf(const TextLimitRule& rule, std::wstring_view text) {
    if (rule.lengthKind == LengthKind::AnsiBytes) return ToAnsi(text).size();
    return rule.lengthKind == LengthKind::Utf8Bytes ? ToUtf8(text).size() : text.size();
}

// Relies on the order of the enumeration: a kind placed outside these two would count as no length
// rule.
bool HasLengthRule(const TextLimitRule& rule) {
    return rule.lengthKind >= LengthKind::WideCharacters && rule.lengthKind <= LengthKind::Utf8Bytes;
}

size_t MaxLength(const TextLimitRule& rule, size_t callersMax) {
    return std::min<size_t>(rule.maxLength, callersMax);
}

// The result is a view into the text passed in, so callers keep that string alive until the view
// has been used. A kind without a length rule leaves the text whole.
std::wstring_view CutToLength(const TextLimitRule& rule, std::wstring_view text, size_t callersMax) {
    const size_t length = MaxLength(rule, callersMax);
    switch (rule.lengthKind) {
        case LengthKind::WideCharacters: return text.substr(0, length);
        case LengthKind::AnsiBytes: return CutToAnsiBytes(text, length);
        case LengthKind::Utf8Bytes: return CutToUtf8Bytes(text, length);
        default: return text;
    }
}

// A missing bound is converted as 0 only to fill the pair, then replaced by the limit of int,
// which no value can go beyond. The conversion rounds inwards: a maximum of 500 tenths of a
// millimetre becomes 196 hundredths of an inch.
ValueRange ShownRange(const TextLimitRule& rule, UnitPair units) {
    const ValueRange range =
        ConvertRange({rule.minimum.value_or(0), rule.maximum.value_or(0)}, units.source, units.display);
    return {rule.minimum ? range.min : INT_MIN, rule.maximum ? range.max : INT_MAX};
}

// The bound, in the rule's own unit, that the text's value goes beyond.
std::optional<int> ExceededBound(const TextLimitRule& rule, std::wstring_view text, UnitPair units) {
    // Compared in the user's unit but answered in the rule's, so that messages and clamping
    // convert the original bound and not a rounded one. With a maximum of 500 tenths, "1.97" inch
    // reads as 197, exceeds 196 and yields 500.
    const int value = ParseValueByUnit(units.display, text);
    const ValueRange range = ShownRange(rule, units);
    return value < range.min ? rule.minimum : value > range.max ? rule.maximum : std::nullopt;
}

std::wstring BoundText(std::optional<int> bound, UnitPair units, Rounding rounding) {
    if (!bound) return L" ";
    const int shown = ConvertRangeValue(*bound, units.source, units.display, rounding);
    const int exact = ConvertRangeValue(*bound, units.source, Unit::TenthMm, rounding);
    // Tenths become the nearest whole millimetre whatever rounding is asked for, so the number
    // shown may lie outside the rule. The exact bound then follows in brackets: a minimum of 1004
    // tenths gives "100(100.4)". Plain numbers are left out because they are not converted, and
    // multiplying one by ten would look like a rounding error.
    const bool roundedOutwards = units.display == Unit::Millimetre && units.source != Unit::Plain &&
                                 (rounding == Rounding::Up ? shown * 10 < exact : shown * 10 > exact);
    return FormatValue(shown, units.display) +
           (roundedOutwards ? L"(" + FormatValue(exact, Unit::TenthMm) + L")" : L"");
}

// The focus is moved only after the box has closed, since closing it gives the focus back to the
// dialog. The constant result lets a check return the call directly.
bool Refuse(HWND dialog, int controlId, int captionId, int textId, const std::wstring& tail) {
    MessageBoxW(dialog, (GetMessageStr(textId) + tail).c_str(), GetMessageStr(captionId).c_str(), MB_ICONWARNING);
    SetDlgItemFocus(dialog, controlId);
    return false;
}

// The rule's own message for a value outside its range, with the bounds in the unit that the user types.
bool RefuseValue(HWND dialog, int controlId, const TextLimitRule& rule, UnitPair units) {
    const qpd::ValueCheck& message = rule.valueCheck;
    const std::wstring format = GetMessageStr(IsInch(units.display) ? message.inchFormatId : message.formatId);
    // The minimum is rounded up and the maximum down, as in the range check, so that the message
    // names the bounds that were applied. The texts behind the pointers are temporaries that last
    // until this whole expression ends.
    return Refuse(dialog, controlId, message.captionId, message.textId,
                  FormatOrKeep(format, {BoundText(rule.minimum, units, Rounding::Up).c_str(),
                                        BoundText(rule.maximum, units, Rounding::Down).c_str()}));
}

// An edit under a rule.
class RuledEdit {
public:
    // Works on a copy of the text taken now, so an object serves one check only. The rule is held
    // by reference and has to outlive it.
    RuledEdit(HWND dialog, int controlId, const TextLimitRule& rule, const EditCheck& check)
        : dialog_(dialog),
          id_(controlId),
          rule_(rule),
          check_(check),
          text_(DlgItemText(dialog, controlId).substr(0, kMaxCheckedLength)) {}

    bool CheckLength() const {
        // A rule with both bounds is judged by its value, not its length, and so is a text that
        // the caller declares numeric.
        const bool applies = rule_.lengthCheck.mode == qpd::LengthMode::Check && HasLengthRule(rule_) &&
                             !check_.numeric && !(rule_.minimum && rule_.maximum);
        // A maximum of 0 cancels the minimum length too, or not even an empty text could pass.
        const size_t least = rule_.maxLength != 0 ? rule_.minLength : 0;
        const size_t most = MaxLength(rule_, check_.maxLength);
        const size_t length = LengthOf(rule_, text_);
        if (!applies || (length >= least && length <= most)) return true;
        const qpd::LengthCheck& message = rule_.lengthCheck;
        // Without a caption the message takes no figures, so the limits are added only when there
        // is one.
        return Refuse(message.captionId, message.textId,
                      message.captionId != 0 ? FormatOrKeep(GetMessageStr(message.formatId), {least, most}) : L"");
    }

    bool CheckValue() const {
        // An empty text is not read as 0; it is bad only when the rule demands a length. Otherwise
        // one forbidden character or a value out of range is enough.
        const bool bad = text_.empty() ? HasLengthRule(rule_) && rule_.minLength > 0 : !IsClean() || Exceeded();
        if (!bad) {
            // What is too long at this point is shortened, not refused.
            Rewrite(CutToLength(rule_, text_, check_.maxLength));
            return true;
        }
        return RefuseValue(dialog_, id_, rule_, check_.units);
    }

    void Clamp() const {
        // A text with forbidden characters is left as typed, since its value could not be relied
        // on. Only a readable number moves to the bound it exceeds: "60.0" becomes "50.0" under a
        // maximum of 500 tenths.
        if (text_.empty() || !IsClean()) return;
        if (const auto bound = Exceeded())
            Rewrite(FormatValueByUnit(*bound, check_.units.source, check_.units.display));
    }

    void Filter() const {
        // Characters are dropped before the cut, so that forbidden ones do not use up the length.
        // Only they shift the selection, as the cut takes from the end: with the caret behind the
        // "a" of "12a3", the text becomes "123" and the caret goes from 3 to 2.
        const std::wstring allowed = AllowedPart(rule_, text_);
        Rewrite(CutToLength(rule_, allowed, check_.maxLength), static_cast<int>(text_.size() - allowed.size()));
    }

private:
    bool IsClean() const { return AllowedPart(rule_, text_) == text_; }

    std::optional<int> Exceeded() const {
        // Without the numeric flag, "12.5" or "-3" is ordinary text and has no range. An empty
        // text would pass for a number here, so both callers sort it out beforehand.
        const bool number = check_.numeric || std::ranges::all_of(text_, IsDigit);
        return number ? ExceededBound(rule_, text_, check_.units) : std::nullopt;
    }

    // Keeps the selection, but for the characters removed in front of it.
    void Rewrite(std::wstring_view text, int removed = 0) const {
        // Setting a text notifies the dialog of a change, which may lead back here. The second
        // pass finds nothing to alter and ends it.
        if (text == text_) return;
        // Read before the text is set, because setting it puts the caret back to the start.
        const LRESULT selection = SendDlgItemMessageW(dialog_, id_, EM_GETSEL, 0, 0);
        SetDlgText(dialog_, id_, std::wstring(text));
        SendDlgItemMessageW(dialog_, id_, EM_SETSEL, std::max(LOWORD(selection) - removed, 0),
                            std::max(HIWORD(selection) - removed, 0));
    }

    bool Refuse(int captionId, int textId, const std::wstring& tail) const {
        return ui::Refuse(dialog_, id_, captionId, textId, tail);
    }

    HWND dialog_;
    int id_;
    const TextLimitRule& rule_;
    EditCheck check_;
    std::wstring text_;
};

}  // namespace

const TextLimitRule* FindTextLimitRule(int controlId) {
    return FindRule([controlId](const TextLimitEntry& entry) { return entry.controlId == controlId; });
}

void ApplyTextLimit(HWND dialog, int controlId, size_t defaultLimit) {
    const TextLimitRule* rule = FindTextLimitRule(controlId);
    // A rule takes precedence over the default even when it has no length: the edit then keeps the
    // limit it has.
    if (rule ? rule->lengthKind == LengthKind::None : defaultLimit == 0) return;
    // The edit counts characters, not bytes, so under a byte rule it may take more than the later
    // check accepts.
    SendDlgItemMessageW(dialog, controlId, EM_LIMITTEXT, rule ? rule->maxLength : defaultLimit, 0);
}

void ShowEditRangeLabel(HWND dialog, int editId, int spinnerId, int labelId, UnitPair units) {
    const TextLimitRule* rule = FindTextLimitRule(editId);
    if (!rule) return;
    const ValueRange range = ShownRange(*rule, units);
    // Room for the longer bound as displayed: 0.0 to 50.0 gives four characters, the point
    // included.
    SendDlgItemMessageW(dialog, editId, EM_LIMITTEXT, GetMaxDigitCount(range, units.display), 0);
    SetUpDownRange32(dialog, spinnerId, range);
    SetDlgText(dialog, labelId, FormatRange(range, units.display));
}

bool CheckEditByRule(HWND dialog, int controlId, const EditCheck& check) {
    const TextLimitRule* rule = FindTextLimitRule(controlId);
    if (!rule || rule->valueCheck.mode == ValueMode::None) return true;
    const RuledEdit edit(dialog, controlId, *rule, check);
    // The length comes first and ends the check when it fails, so that the user gets one message
    // and not two.
    if (!edit.CheckLength()) return false;
    if (rule->valueCheck.mode == ValueMode::Message) return edit.CheckValue();
    // Modes other than None and Message correct the entry silently and let the user go on.
    edit.Clamp();
    return true;
}

bool ShowTextLimitRangeError(HWND dialog, int controlId, UnitPair units) {
    const TextLimitRule* rule = FindTextLimitRule(controlId);
    if (!rule || rule->valueCheck.mode != ValueMode::Message) return false;
    // The value is not tested again; the caller has already found it out of range.
    RefuseValue(dialog, controlId, *rule, units);
    return true;
}

void CheckEditValueRange(HWND dialog, int controlId, size_t maxLength) {
    const TextLimitRule* rule = FindTextLimitRule(controlId);
    if (rule && rule->valueCheck.mode == ValueMode::Filter)
        RuledEdit(dialog, controlId, *rule, {.maxLength = maxLength}).Filter();
}

bool CheckTextLimitByName(std::string_view ruleName, std::wstring_view text, size_t maxLength) {
    const TextLimitRule* rule = FindRuleByName(ruleName);
    if (!rule || rule->valueCheck.mode == ValueMode::None) return true;
    text = text.substr(0, kMaxCheckedLength - 1);
    if (!std::ranges::all_of(text, [rule](wchar_t character) { return IsAllowed(*rule, character); })) return false;
    // Only these two kinds are measured here; under any other the permitted characters decide
    // alone.
    if (rule->lengthKind != LengthKind::WideCharacters && rule->lengthKind != LengthKind::AnsiBytes) return true;
    const size_t length = LengthOf(*rule, text);
    // A caller's maximum of 0 is a real limit and not "unlimited": just an empty text can meet it.
    return length >= rule->minLength && length <= MaxLength(*rule, maxLength);
}

bool CheckMinMaxByName(std::string_view ruleName, std::wstring_view text, UnitPair units) {
    const TextLimitRule* rule = FindRuleByName(ruleName);
    // Asks whether a bound was exceeded, not for its value, so a bound of 0 counts as well. A text
    // without a number reads as 0 and fails a minimum of 1.
    return !rule || !ExceededBound(*rule, text, units);
}

}  // namespace orbelis::ui

using namespace orbelis;

BOOL WINAPI Prc_TBLimit_CheckString(const char* rule, const wchar_t* text, int maxLength, HANDLE printer) {
    return Guard(FALSE, [&] {
        AttachModelByPrinterHandle(printer);
        // A negative length is raised to 0, since as an unsigned number it would become huge and
        // lift the caller's limit.
        return rule && text && ui::CheckTextLimitByName(rule, text, std::max(maxLength, 0));
    });
}

BOOL WINAPI Prc_TBLimit_CheckMinMaxFromString(const char* rule, const wchar_t* text, int sourceUnit, int displayUnit,
                                              int, HANDLE printer) {
    return Guard(FALSE, [&] {
        AttachModelByPrinterHandle(printer);
        return rule && text && ui::CheckMinMaxByName(rule, text, {ui::Unit{sourceUnit}, ui::Unit{displayUnit}});
    });
}
