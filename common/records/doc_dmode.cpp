#include "common/records/doc_dmode.h"

#include <cstring>

namespace orbelis {

// The fields that have no settings key; doc_keys.cpp pins the others.
static_assert(offsetof(DocDMode, dwSize) == 0);
static_assert(offsetof(DocDMode, dwSignature) == 4);
static_assert(offsetof(DocDMode, dwVersion) == 8);
static_assert(offsetof(DocDMode, dwRecordSize) == 12);
static_assert(offsetof(DocDMode, szSeries) == 16);
static_assert(offsetof(DocDMode, szLanguage) == 32);
static_assert(offsetof(DocDMode, dwApplyRequest1) == 44);
static_assert(offsetof(DocDMode, dwApplyRequest2) == 48);
static_assert(offsetof(DocDMode, dwPrinterSlot) == 64);
static_assert(offsetof(DocDMode, nMediaWeightUnit) == 134);
static_assert(offsetof(DocDMode, nJobNameMode) == 636);
static_assert(offsetof(DocDMode, szJobName) == 638);
static_assert(offsetof(DocDMode, bHidePassword) == 768);
static_assert(offsetof(DocDMode, SecurePrintId) == 770);
static_assert(offsetof(DocDMode, SecPassword) == 804);
static_assert(offsetof(DocDMode, BoxFileName) == 968);
static_assert(offsetof(DocDMode, BoxNum) == 1030);
static_assert(offsetof(DocDMode, nAuthServer) == 1362);
static_assert(offsetof(DocDMode, szTreeDomainName) == 1364);
static_assert(offsetof(DocDMode, szExpenseCode) == 1526);
static_assert(offsetof(DocDMode, ExpenseCodePassword) == 1544);
static_assert(offsetof(DocDMode, bFullBleed) == 1692);
static_assert(offsetof(DocDMode, nBookletSplitUnit) == 2824);
static_assert(offsetof(DocDMode, CopyPassword) == 3392);
static_assert(offsetof(DocDMode, bUserAuthSet) == 7291);
static_assert(offsetof(DocDMode, bAccountTrackSet) == 7292);
static_assert(offsetof(DocDMode, bEmailNotify) == 7293);
static_assert(offsetof(DocDMode, szEmailAddress) == 7294);
static_assert(offsetof(DocDMode, nUserType) == 7552);
static_assert(offsetof(DocDMode, szUserName) == 7554);
static_assert(offsetof(DocDMode, UserPassword) == 7716);
static_assert(offsetof(DocDMode, szDepartmentName) == 7880);
static_assert(offsetof(DocDMode, DepartmentPassword) == 7906);
static_assert(offsetof(DocDMode, szAccessNumber) == 8070);
static_assert(offsetof(DocDMode, nMiddleServerUserType) == 8076);
static_assert(offsetof(DocDMode, dwSecurityContextId) == 8080);
static_assert(offsetof(DocDMode, MICToken) == 8084);
static_assert(offsetof(DocDMode, bRotateLandscape270) == 8126);
static_assert(offsetof(DocDMode, nFavoriteKind) == 8128);
static_assert(offsetof(DocDMode, szFavoriteName) == 8130);
static_assert(offsetof(DocDMode, szProcessName) == 8194);
static_assert(offsetof(DocDMode, bPrinterConnection) == 8233);
static_assert(offsetof(DocDMode, dwOsMajorVersion) == 8236);
static_assert(offsetof(DocDMode, dwOsMinorVersion) == 8240);
static_assert(offsetof(DocDMode, dwOsPlatformId) == 8244);
static_assert(offsetof(DocDMode, dwChecksum) == 8248);

namespace {

uint32_t Checksum(const DocDMode& record) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    uint32_t sum = 0;
    for (size_t at = 0; at < offsetof(DocDMode, dwChecksum); at += sizeof sum) {
        uint32_t word;
        std::memcpy(&word, bytes + at, sizeof word);
        sum += word;
    }
    return sum;
}

}  // namespace

void SetDocDModeHeader(DocDMode& record) {
    record.dwSize = sizeof record;
    record.dwSignature = kDocDModeSignature;
    record.dwVersion = kDocDModeVersion;
}

bool HasDocDModeHeader(const DocDMode& record) {
    return record.dwSize == sizeof record && record.dwSignature == kDocDModeSignature &&
           record.dwVersion == kDocDModeVersion && record.dwRecordSize == sizeof record;
}

void SetDocDModeChecksum(DocDMode& record) {
    record.dwChecksum = Checksum(record);
}

bool VerifyDocDModeChecksum(const DocDMode& record) {
    return record.dwChecksum == Checksum(record);
}

}  // namespace orbelis
