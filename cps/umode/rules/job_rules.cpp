// The groups that name the job and say how it is released.
#include <algorithm>

#include "cps/umode/rules/group_rules.h"

namespace orbelis::render {
namespace {

using Model = FeatureSettings;

// Shared by the conversion rules, Box and the rules for the start of the job.
constexpr DocField kOutputMethod = DOC_FIELD(nOutputMethod);

struct Language {
    int id;  ///< a primary language, or a full language identifier
    std::string_view name;
};

// clang-format off
constexpr Language kLanguages[] = {
    {1, "Arabic"},      {2, "Bulgarian"},   {3, "Catalan"},     {5, "Czech"},       {6, "Danish"},
    {7, "German"},      {8, "Greek"},       {9, "USA"},         {10, "Spanish"},    {11, "Finnish"},
    {12, "French"},     {13, "Hebrew"},     {14, "Hungarian"},  {15, "Icelandic"},  {16, "Italian"},
    {17, "Japanese"},   {18, "Korean"},     {19, "Dutch"},      {20, "Norwegian"},  {21, "Polish"},
    {22, "Portuguese"}, {24, "Romanian"},   {25, "Russian"},    {26, "Croatian"},   {27, "Slovak"},
    {29, "Swedish"},    {30, "Thai"},       {31, "Turkish"},    {32, "Urdu"},       {33, "Indonesian"},
    {34, "Ukrainian"},  {35, "Belarusian"}, {36, "Slovenian"},  {37, "Estonian"},   {38, "Latvian"},
    {39, "Lithuanian"}, {41, "Persian"},    {42, "Vietnamese"}, {54, "Afrikaans"},  {57, "Hindi"},
    {58, "Maltese"},    {62, "Malay"},      {80, "Mongolian"},
    {1028, "Chinese_tw"}, {1033, "EnglishUSA"}, {1046, "Portuguese_br"}, {1069, "Euskal"},
    {2052, "Chinese"},    {2057, "EnglishUK"},  {2070, "Portuguese_pt"},
};
// clang-format on

void PickLanguage(Job& job, const WordSink& sink) {
    const auto* language = std::ranges::find(kLanguages, job.capabilities.nCountry, &Language::id);
    if (language != std::end(kLanguages)) sink(language->name);
}

// Either source is enough to switch collating on. The device mode may be null, so it is tested
// before it is read.
bool Collates(const Job& job) {
    return job.settings.bCollate || (job.devMode && job.devMode->dmCollate);
}

bool AllowsPasswords(const Job& job) {
    return !job.devOption.HardSecurityMode;
}

// Used for the conversion and again when the job starts, so both write the same entries. Hard
// security drops the password but keeps the id.
Choice SecurePrint() {
    return {"SecurePrint", "SecurePrintId", If(Not(IsHardSecurityOn), "SecPassword")};
}

// The condition governs only the box number; BoxFileName is written for both box methods
// regardless. The callers pass different conditions, which is why it is a parameter.
Choice Box(Condition withNumber) {
    return If(IsOneOf(kOutputMethod, {kOutputSaveInBox, kOutputSaveInBoxAndPrint}),
              {If(withNumber, "BoxNum"), "BoxFileName"});
}

}  // namespace

// JobRetention and OutputMethod both depend on the output method but write separate sets of
// entries; neither has a fallback, so a method without a case writes nothing there. A new output
// method therefore has to be considered in both. EmailNotify and Collate, by contrast, have an
// explicit off entry.
GroupRules JobRules() {
    const Condition hasCustomName = All({UiVariant("_DLG_USRSET_TYPE1"), Is(DOC_FIELD(nJobNameMode), kJobNameCustom)});
    const Condition hasOneAccount = All({&Model::bAccountTrackSetting, Not(&Model::bMultiDepartmentMng)});
    return {
        {"NonUI1", {"StartJob", "Comment", "UserName", "QVCOE", "DriverJobId_XPS", "StringCodeSet", "DateStamp"}},
        {"NonUI2", {"OsType32bit", "DrvVersion", Affixed("DrvLanguage", PickLanguage), "EnterLang"}},
        {"JobName", If(hasCustomName, "JobNameCustom", "JobNameAuto")},
        {"QvDriver", If(Not(IsPjl1()), "QvDriver")},
        {"JobRetention", By(kOutputMethod, {{kOutputPrint, "NormalPrint"},
                                            {1, "StoreJob"},
                                            {2, "PrintHold"},
                                            {kOutputSecurePrint, {"SecurePrint", If(AllowsPasswords, "SecurePrint2")}},
                                            {4, "ProofPrint"},
                                            {5, "SaveBox"},
                                            {6, "SaveBoxAndPrint"}})},
        {"OutputMethod", By(kOutputMethod, {{kOutputPrint, "NormalPrint"},
                                            {kOutputSecurePrint, SecurePrint()},
                                            {kOutputSaveInBox, "SaveBox"},
                                            {kOutputSaveInBoxAndPrint, "SaveBoxAndPrint"},
                                            {kOutputWait, "WaitMode"},
                                            {kOutputProofAndPrint, "ProofAndPrint"},
                                            {kOutputTouchAndPrint, "TouchAndPrint"}})},
        {"BoxHold", Box(All({UiVariant("_DLG_USRSET_TYPE2"), DOC_FIELD(BoxNum)}))},
        {"HostName", "HostName"},
        {"EmailNotify", OnOff(DOC_FIELD(bEmailNotify), "EmailNotify")},
        {"AccessNumber", If(Any({UiVariant("_PRP_CONFIG_TYPE1"), hasOneAccount}), "AccessNumber")},
        {"Collate", OnOff(Collates, "Collate")},
        {"XPS_Copies", "Copies"},
    };
}

// These rules differ on purpose of timing from those in JobRules: NonUI1 shrinks to the job id,
// and OutputMethod knows only secure printing, so a box or proof job gets NormalPrint here. For
// BoxHold, a driver without _DLG_USRSET_TYPE2 writes the box number here but not in the
// conversion; with that variant both ask for BoxNum.
const std::vector<DocumentEventRule>& DocumentEventRules() {
    const auto asInConversion = [](std::string_view group, DWORD flag) {
        // Copies the choice that the conversion uses. The pointer is not tested, so a group passed
        // here must have a rule in one of the tables that FindGroupRule collects.
        return DocumentEventRule{group, flag, *FindGroupRule(group)};
    };
    // Built once, on the first call, so the reference that is returned stays valid for later
    // callers.
    static const std::vector<DocumentEventRule> kRules = {
        {"NonUI1", kWriteJobId, "DriverJobId_XPS"},
        {"OutputMethod", kWriteOutputMethod, If(Is(kOutputMethod, kOutputSecurePrint), SecurePrint(), "NormalPrint")},
        {"BoxHold", kWriteBox, Box(Any({Not(UiVariant("_DLG_USRSET_TYPE2")), DOC_FIELD(BoxNum)}))},
        asInConversion("JobName", 0),
        asInConversion("UserAuthentication", kWriteAuthentication),
        asInConversion("AccountTrack", kWriteAccountTrack),
        asInConversion("SingleSignOn", kWriteSingleSignOn),
    };
    return kRules;
}

}  // namespace orbelis::render
