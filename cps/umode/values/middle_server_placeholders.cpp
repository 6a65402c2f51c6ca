// What the user entered into the middle server's form, one control at a time.
#include "base/format.h"
#include "common/datafile/value_text.h"
#include "cps/umode/document/command_text.h"
#include "cps/umode/job/authentication.h"
#include "cps/umode/values/placeholders.h"

namespace orbelis::render {
namespace {

// What InterimUIEntry::value holds for the controls that are not texts.
using NumberValue = SecretText<18>;
using SelectionValue = SecretText<34>;

#pragma pack(push, 1)
struct DateTimeValue {
    std::uint8_t parts;
    SecretText<17> year;
    NumberValue month, day, hour, minute, zoneHour, zoneMinute;
};
#pragma pack(pop)
static_assert(offsetof(DateTimeValue, month) == 20 && offsetof(DateTimeValue, zoneMinute) == 120);

template <class Value>
Value ValueOf(const Job& job) {
    return *ByteReader(job.CurrentControl().value).At<Value>(0);
}

std::string Decipher(const Job& job, ByteView cipher) {
    return std::string(TextCipher(job.printer).DecryptUITextAes(cipher).View());
}

template <class Value>
std::string EnteredText(const Job& job) {
    return Decipher(job, ValueOf<Value>(job).Stored());
}

std::string EnteredString(const Job& job) {
    if (const auto login = DefaultLoginValue(job)) return WithoutLineBreaks(ToUtf8(*login));
    const InterimUIEntry& control = job.CurrentControl();
    return WithoutLineBreaks(
        Decipher(job, ByteView(control.value).first(std::clamp<int>(control.length, 0, sizeof control.value))));
}

template <class Part>
std::string DateTimeText(const Job& job, Part DateTimeValue::*part) {
    const auto value = ValueOf<DateTimeValue>(job);
    return Decipher(job, (value.*part).Stored());
}

template <class Part>
Choice DateTimePart(Part DateTimeValue::*part, const char* format = "%02d") {
    return [=](const Job& job) {
        const std::string text = DateTimeText(job, part);
        return text.empty() ? text : Format(format, ParseDecimalDigits(text));
    };
}

/// Hours and minutes both take the sign that was entered with the hours.
Choice ZonePart(NumberValue DateTimeValue::*part) {
    const auto isNegative = [part](const Job& job) {
        return DateTimeText(job, &DateTimeValue::zoneHour).starts_with('-') &&
               ParseDecimalDigits(DateTimeText(job, part)) != 0;
    };
    return {If(isNegative, "-"), DateTimePart(part)};
}

Choice ControlType() {
    const Choice dateTime = By([](const Job& job) { return ValueOf<DateTimeValue>(job).parts; },
                               {{kDateAndTime, "1"}, {kDateOnly, "2"}, {kTimeOnly, "3"}, {kDateTimeAndZone, "4"}});
    return By([](const Job& job) { return job.CurrentControl().kind; },
              {{kControlsWithText, "STRING"},
               {kControlNumber, "NUMERIC"},
               {kControlToggle, "TOGGLE"},
               {kControlDateTime, Affixed("DATEANDTIME", dateTime)},
               {kControlSelection, "STATICSELECT"}});
}

}  // namespace

Placeholders MiddleServerPlaceholders() {
    const auto isToggleOn = [](const Job& job) { return ParseDecimalDigits(EnteredText<NumberValue>(job)) != 0; };
    return {
        {"InterimScreenID", [](const Job& job) { return ToUtf8(FromAnsi(TextOf(job.middleServer.szTail))); },
         ValueForm::Ansi},
        {"InpControlCount", Decimal(ControlCount)},
        {"InpControlNumber", Decimal([](const Job& job) { return job.controlIndex + 1; })},
        {"InpControlID", [](const Job& job) { return ToUtf8(FromAnsi(TextOf(job.CurrentControl().szKey))); },
         ValueForm::Ansi},
        {"InpControlType", ControlType()},
        {"InpStringValue", EnteredString, ValueForm::Utf8},
        {"InpSelectionID", [](const Job& job) { return ToUtf8(FromAnsi(EnteredText<SelectionValue>(job))); },
         ValueForm::Ansi},
        {"InpNumericValue", Decimal([](const Job& job) { return ParseDecimal(EnteredText<NumberValue>(job)); })},
        {"InpToggleValue", If(isToggleOn, "true", "false")},
        {"InpDateTimeYear", DateTimePart(&DateTimeValue::year, "%04d")},
        {"InpDateTimeMonth", DateTimePart(&DateTimeValue::month)},
        {"InpDateTimeDay", DateTimePart(&DateTimeValue::day)},
        {"InpDateTimeHour", DateTimePart(&DateTimeValue::hour)},
        {"InpDateTimeMinute", DateTimePart(&DateTimeValue::minute)},
        {"InpDateTimeTZHour", ZonePart(&DateTimeValue::zoneHour)},
        {"InpDateTimeTZMinute", ZonePart(&DateTimeValue::zoneMinute)},
    };
}

}  // namespace orbelis::render
