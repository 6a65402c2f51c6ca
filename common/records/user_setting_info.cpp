#include "common/records/user_setting_info.h"

#include "common/model/ui_variants.h"
#include "common/records/option_values.h"

namespace orbelis {
namespace {

struct SharedField {
    FieldRef<UserSettingInfo> info;
    DocField settings;
};

#define SHARED(member)                                           \
    SharedField {                                                \
        RECORD_FIELD(UserSettingInfo, member), DOC_FIELD(member) \
    }

constexpr SharedField kSharedFields[] = {
    SHARED(nUserType),          SHARED(szUserName),
    SHARED(UserPassword),       SHARED(szDepartmentName),
    SHARED(DepartmentPassword), SHARED(nAuthServer),
    SHARED(SecurePrintId),      SHARED(SecPassword),
    SHARED(CopyPassword),       SHARED(nMiddleServerUserType),
    SHARED(nSingleSignOn),      SHARED(dwSecurityContextId),
    SHARED(MICToken),
};
static_assert(std::ranges::all_of(kSharedFields,
                                  [](SharedField field) { return field.info.size == field.settings.size; }));

constexpr DocField kPersonalFields[] = {
    DOC_FIELD(szUserName),          DOC_FIELD(UserPassword),        DOC_FIELD(bUserAuthSet),
    DOC_FIELD(szDepartmentName),    DOC_FIELD(DepartmentPassword),  DOC_FIELD(bAccountTrackSet),
    DOC_FIELD(SecurePrintId),       DOC_FIELD(SecPassword),         DOC_FIELD(CopyPassword),
    DOC_FIELD(ExpenseCodePassword), DOC_FIELD(dwSecurityContextId), DOC_FIELD(MICToken),
};

bool IsMoved(const SharedField& field) {
    return field.settings != DOC_FIELD(SecurePrintId) || !IsUiVariantKey("_DLG_USRSET_TYPE1");
}

}  // namespace

UserSettingInfo InitUserSettingInfo(const DocDMode& modelDefault) {
    return {.nAuthServer = kAuthServerFirst, .nOutputMethod = modelDefault.nOutputMethod};
}

void CopySettingsToUserInfo(UserSettingInfo& info, const DocDMode& settings) {
    for (const SharedField& field : kSharedFields) {
        if (IsMoved(field)) std::ranges::copy(field.settings.Bytes(settings), field.info.Bytes(info).begin());
    }
}

void CopyUserInfoToSettings(DocDMode& settings, const UserSettingInfo& info) {
    for (const SharedField& field : kSharedFields) {
        if (IsMoved(field)) std::ranges::copy(field.info.Bytes(info), field.settings.Bytes(settings).begin());
    }
}

void ClearPersonalFields(DocDMode& settings) {
    for (const DocField field : kPersonalFields) std::ranges::fill(field.Bytes(settings), 0);
}

}  // namespace orbelis
