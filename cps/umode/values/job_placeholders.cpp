// The names of the job and of who prints it, with their passwords.
#include <wincrypt.h>

#include <algorithm>

#include "base/format.h"
#include "common/model/ui_variants.h"
#include "common/stores/job_values.h"
#include "cps/umode/job/authentication.h"
#include "cps/umode/values/placeholders.h"
#include "platform/security.h"
#include "platform/spooler.h"

namespace orbelis::render {
namespace {

constexpr std::size_t kMaxHostNameLength = 16;
constexpr std::size_t kMaxAccessNumberLength = 4;
constexpr std::size_t kMaxJobIdLength = 255;

/// A text that is too long counts as missing.
std::string StoredText(const StoredValue& value, std::size_t maxLength) {
    const std::wstring text = value.AsText().value_or(L"");
    return text.size() <= maxLength ? ToUtf8(text) : std::string();
}

std::string GetUserNameText(const Job& job) {
    const std::wstring name = LogonUserName();
    if (!name.empty() && !IsSystemAccount(name)) return ToUtf8(name);
    const auto queued = QueryJob(job.printer, job.state.dwJobId);
    return queued && queued->pUserName ? ToUtf8(queued->pUserName) : std::string();
}

std::string GetHostNameText(const Job& job) {
    return StoredText(ReadPrinterData(job.printer, L"Host"), kMaxHostNameLength);
}

std::string FormatJobDate(const Job&) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return Format("%04d%02d%02d", now.wYear, now.wMonth, now.wDay);
}

std::string DocumentName(const Job& job) {
    const std::wstring_view name = TextOf(job.state.szDocName);
    const auto isControl = [](wchar_t c) { return c < L' ' && c != L'\t' && c != L'\n' && c != L'\r'; };
    return ToUtf8({name.begin(), std::ranges::find_if(name, isControl)});
}

std::string AccessNumber(const Job& job) {
    if (!IsUiVariantKey("_PRP_CONFIG_TYPE1")) return WithLineBreaks(DOC_FIELD(szAccessNumber).AnsiText(job.settings));
    return StoredText(ReadPrinterData(job.printer, L"ChargeNumber"), kMaxAccessNumberLength);
}

std::string SecurePrintPassword(const Job& job) {
    return job.devOption.HardSecurityMode ? std::string() : PasswordText(job, job.settings.SecPassword);
}

std::string RecipientUserName(const Job& job) {
    const auto logonName = UsesSimpleAuth(job) ? LogonNameForDevice() : std::nullopt;
    return ToUtf8(logonName ? *logonName : TextOf(job.user.szUserName));
}

std::string RecipientPassword(const Job& job) {
    return UsesSimpleAuth(job) ? std::string() : PasswordText(job, job.user.UserPassword);
}

std::string MicTokenInBase64(const Job& job) {
    char text[2 * sizeof job.settings.MICToken];
    DWORD length = sizeof text;
    const bool encoded = CryptBinaryToStringA(job.settings.MICToken, sizeof job.settings.MICToken,
                                              CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF, text, &length);
    return encoded ? std::string(text, length) : std::string();
}

std::string JobIdOfPlugin(const Job& job) {
    return StoredText(job.userKey.Read(kJobIdValue), kMaxJobIdLength);
}

Placeholder JobFact(std::string_view name, Choice value) {
    return {.name = name, .value = value, .source = ValueSource::Api};
}

}  // namespace

Placeholders JobPlaceholders() {
    const Condition hasBoxes = UiVariant("_DLG_USRSET_TYPE2");
    return {
        JobFact("UserName", GetUserNameText),
        JobFact("DateStamp", FormatJobDate),
        JobFact("JobName", DocumentName),
        JobFact("KrbrsContextID", Decimal(DOC_FIELD(dwSecurityContextId))),
        JobFact("KrbrsMICToken", MicTokenInBase64),
        {"JobNameCustom", If(UiVariant("_DLG_USRSET_TYPE1"), WideText(DOC_FIELD(szJobName)))},
        {"DriverJobId", [](const Job& job) { return WithLineBreaks(TextOf(job.state.szDriverJobId)); }},
        {"DriverJobId_XPS", If(Not(UiVariant("_PRP_COVER_TYPE3")), JobIdOfPlugin), ValueForm::Utf8},
        {"HostName", GetHostNameText},
        {"Copies", Decimal(DOC_FIELD(nCopies))},
        {"EmailAddress", WideText(DOC_FIELD(szEmailAddress))},
        {"AccessNumber", AccessNumber},
        {"SecurePrintId", If(hasBoxes, WideText(DOC_FIELD(SecurePrintId)))},
        {"SecPassword", SecurePrintPassword},
        {"BoxNum", If(hasBoxes, WideText(DOC_FIELD(BoxNum)))},
        {"BoxFileName", If(hasBoxes, WideText(DOC_FIELD(BoxFileName)))},
        {"PublicUser", "Public"},
        {"RecipientUserName", RecipientUserName},
        {"RecipientPassword", RecipientPassword},
        {"DepartmentName", [](const Job& job) { return ToUtf8(TextOf(job.user.szDepartmentName)); }},
        {"DepartmentPassword", [](const Job& job) { return PasswordText(job, job.user.DepartmentPassword); }},
        {"ServerSetting", Decimal(AuthServerNumber)},
        {"TreeDomainName", [](const Job& job) { return ToUtf8(TextOf(job.user.szTreeDomainName)); }},
        {"ExpenseCode", [](const Job& job) { return ToUtf8(TextOf(job.user.szExpenseCode)); }},
        {"ExpenseCodePassword", [](const Job& job) { return PasswordText(job, job.user.ExpenseCodePassword); }},
    };
}

}  // namespace orbelis::render
