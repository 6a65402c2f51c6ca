// The groups that say who prints and whose account pays.
#include <bit>

#include "common/stores/user_auth_store.h"
#include "cps/umode/job/authentication.h"
#include "cps/umode/rules/group_rules.h"

namespace orbelis::render {
namespace {

using Model = FeatureSettings;

// The condition keeps a view, not a copy of the text, so the characters behind it must live as
// long as the rule tables.
Condition Method(std::string_view method) {
    return [method](const Job& job) { return AuthenticatesBy(job, method); };
}

bool ChoseSingleSignOn(const Job& job) {
    return job.user.nSingleSignOn == 1;
}

// With a middle server the user type comes from that server's field, and nUserType is not looked
// at.
bool IsRegisteredUser(const Job& job) {
    return (UsesMiddleServer(job) ? job.user.nMiddleServerUserType : job.user.nUserType) == kUserRegistered;
}

// A date or time control takes two lookups: kind selects the control, then value[0] the parts to
// write. So kControlDateTime with kDateOnly gives Interim_Year, Interim_Month and Interim_Day. It
// works on the current control and therefore belongs inside ForEachControl.
Choice ControlValue() {
    const Choice date = {"Interim_Year", "Interim_Month", "Interim_Day"};
    const Choice time = {"Interim_Hour", "Interim_Minute"};
    const Choice dateTime = By([](const Job& job) { return job.CurrentControl().value[0]; },
                               {{kDateAndTime, {date, time}},
                                {kDateOnly, date},
                                {kTimeOnly, time},
                                {kDateTimeAndZone, {date, time, "Interim_TimeZoneHour", "Interim_TimeZoneMinute"}}});
    return By([](const Job& job) { return job.CurrentControl().kind; }, {{kControlNumber, "Interim_Numeric"},
                                                                         {kControlToggle, "Interim_Toggle"},
                                                                         {kControlDateTime, dateTime},
                                                                         {kControlSelection, "Interim_Select"},
                                                                         {kControlsWithText, "Interim_String"}});
}

// A verified user keeps what job.middleServer already holds. Otherwise the record for this printer
// replaces it, or an empty one if nothing can be read. The bit_cast compiles only while both types
// have the same size and are trivially copyable.
void LoadEnteredControls(Job& job, const WordSink&) {
    if (job.userWasVerified) return;
    job.middleServer = std::bit_cast<InterimUIFields>(kInterimUITmp.Read(job.printer).value_or(InterimUIRecord{}));
}

// Sets job.controlIndex before each pick, because the nested choices receive only the job and must
// learn from it which control is meant. A count of zero picks nothing.
Choice ForEachControl(Choice choice) {
    return [choice](Job& job, const WordSink& sink) {
        for (int index = 0; index < ControlCount(job); ++index) {
            job.controlIndex = index;
            choice.Pick(job, sink);
        }
    };
}

// LoadEnteredControls names no entry but has to come first, since the entries after it describe
// the controls that it loads.
Choice MiddleServerForm() {
    return {LoadEnteredControls, "Interim_SelectType_Flex", "Interim_ControlCount",
            ForEachControl({"Interim_ControlID", "Interim_ControlType", ControlValue()}), "Interim_ScreenID"};
}

Choice UserAuthentication() {
    const Condition sendsPasswords = Not(IsHardSecurityOn);
    const Condition canSignOn = All({UsesServer, OffersSingleSignOn});
    const Condition signsOn = All({canSignOn, ChoseSingleSignOn});
    const Choice noServer = "UserAuthSVType_None";
    const Choice server = {"UserAuthSVType_Numb", "ServerSetting"};

    const Choice registeredUser = {
        "RecipientUser",
        If(Not(UsesMiddleServer), {"RecipientUserName", If(sendsPasswords, "RecipientPassword")}),
        If(Method(kByDevice), noServer, If(UsesServer, server, If(UsesMiddleServer, MiddleServerForm()))),
    };
    // A public user gets the server entries only where single sign-on is possible and account
    // track is enabled; otherwise the entry is UserAuthSVType_None.
    const Choice publicUser = {
        "PublicUser",
        If(sendsPasswords, "PublicUserPassword"),
        If(All({canSignOn, Option("DevAccountTrack", "DevAccountTrack_Ena")}), server, noServer),
    };
    const Condition isOff = Any({Not(&Model::bUserAuthentication_M), Method(kNoAuthentication),
                                 All({UsesMiddleServer, Not(&Model::bInterimAuthenticSetting)})});
    const Condition isHeld = IsOneOf(DOC_FIELD(nOutputMethod), {kOutputSecurePrint, kOutputWait, kOutputProofAndPrint});

    // The order of the tests matters: a job that is off and also held writes nothing at all, and
    // single sign-on wins over the user type, so neither a name nor a password is written for it.
    return If(isOff, If(Not(isHeld), "UserAuthenticationOFF"),
              If(signsOn, noServer, If(IsRegisteredUser, registeredUser, publicUser)));
}

}  // namespace

// Under hard security AccountTrack still writes DepartmentName and drops only the password.
GroupRules AuthenticationRules() {
    return {
        {"UserAuthentication", UserAuthentication()},
        {"AccountTrack", If(Not(Option("DevAccountTrack", "DevAccountTrack_Dis")),
                            {"DepartmentName", If(Not(IsHardSecurityOn), "DepartmentPassword")})},
        {"SingleSignOn",
         If(All({Any({Method(kByServer), Method(kByDeviceOrServer)}), OffersSingleSignOn, ChoseSingleSignOn}),
            {"KrbrsContextID", "KrbrsMICToken", "KrbrsContextDelReqON"})},
        {"SimpleAuth", If(OffersSimpleAuth, {If(Option("OpSimpleAuth", "DisOpSimpleAuth"), "SimpleAuth_OFF"),
                                             If(Option("OpSimpleAuth", "EnaOpSimpleAuth"), "SimpleAuth_ON")})},
    };
}

}  // namespace orbelis::render
