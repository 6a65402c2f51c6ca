#include "common/records/user_auth.h"

#include "base/text.h"

namespace orbelis {

UserAuth UserAuthOf(const DocDMode& settings) {
    UserAuth user{.nUserType = settings.nUserType,
                  .UserPassword = settings.UserPassword,
                  .DepartmentPassword = settings.DepartmentPassword,
                  .nAuthServer = settings.nAuthServer,
                  .ExpenseCodePassword = settings.ExpenseCodePassword,
                  .nMiddleServerUserType = settings.nMiddleServerUserType,
                  .nSingleSignOn = settings.nSingleSignOn,
                  .dwSecurityContextId = settings.dwSecurityContextId};
    CopyText(user.szUserName, TextOf(settings.szUserName));
    CopyText(user.szDepartmentName, TextOf(settings.szDepartmentName));
    CopyText(user.szTreeDomainName, TextOf(settings.szTreeDomainName));
    CopyText(user.szExpenseCode, TextOf(settings.szExpenseCode));
    std::ranges::copy(settings.MICToken, user.MICToken);
    return user;
}

}  // namespace orbelis
