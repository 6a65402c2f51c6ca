// The groups for what the device prints onto the pages: date, page number, header and footer, and copy protection.
#include "cps/umode/rules/group_rules.h"

namespace orbelis::render {
namespace {

using Model = FeatureSettings;

constexpr DocField kHeaderFooter = DOC_FIELD(bHeadFooter);

#define STAMP(member) DOC_FIELD(DateTimePageNo.member)

Choice StampColor(std::string_view stem, DocField color) {
    return Affixed(stem, By(color,
                            {{kStampColorRed, "Red"},
                             {kStampColorGreen, "Green"},
                             {kStampColorBlue, "Blue"},
                             {kStampColorYellow, "Yellow"},
                             {kStampColorMagenta, "Magenta"},
                             {kStampColorCyan, "Cyan"}},
                            "Black"));
}

Choice StampPosition(std::string_view stem, DocField position) {
    return Affixed(stem, By(position,
                            {{2, "Top"},
                             {3, "TopRight"},
                             {4, "Left"},
                             {5, "Center"},
                             {6, "Right"},
                             {7, "BottomLeft"},
                             {8, "Bottom"},
                             {9, "BottomRight"}},
                            "TopLeft"));
}

Choice Alignment(std::string_view stem, DocField position) {
    return Affixed(stem, By(position, {{2, "Center"}, {3, "Right"}}, "Left"));
}

Choice DistributionNumber(std::string_view stem, DocField printed) {
    return Affixed(stem, If(printed, If(DOC_FIELD(bHFE_Digit), "NumOnly", "Fixed"), "OFF"));
}

/// Depending on the model, the older stamps are part of the header and footer, or stand by themselves.
Condition OlderStampsApply() {
    return Any({All({&Model::bHeaderFooterNumber_HF, kHeaderFooter}), &Model::bHeaderFooterNumber_Num});
}

Choice DateStamp(DocField printed, DocField pages) {
    return If(All({OlderStampsApply(), printed}), By(pages, {{2, "DateStampFrntCvr"}}, "DateStampAllPages"),
              "DateStampNone");
}

Choice PageNumber() {
    const Choice covers = If(STAMP(bPN_PrintCoverCK),
                             By(STAMP(nPN_PrintCover), {{2, "DPE_PageNumPrintBCover"}}, "DPE_PageNumPrintFBCover"),
                             "DPE_PageNumPrintNotCover");
    return If(STAMP(bPageNo), covers, If(Not(IsPjl1()), "DPE_PageNumberOFF"));
}

}  // namespace

GroupRules StampRules() {
    const Condition pjl2 = Not(IsPjl1());
    const Condition dateTime = All({pjl2, STAMP(bDateTime)});
    const Condition pageNumber = All({pjl2, STAMP(bPageNo)});
    const Condition chapterNumber = All({Is(&Model::nPageNumberType, 2), STAMP(bPageNo)});
    const Condition headerFooter = All({pjl2, kHeaderFooter});
    return {
        {"DateStamp",
         If(IsPjl1(), If(UiVariant("_DLG_HDRFTR_TYPE1"), DateStamp(DOC_FIELD(bDateStamp), DOC_FIELD(nDateStampMode)),
                         DateStamp(STAMP(bDateTime), STAMP(nDT_PagetoPrint))))},
        {"PageStamp",
         If(All({kHeaderFooter, DOC_FIELD(bPageStamp)}),
            By(DOC_FIELD(nPageStampMode), {{1, "PageStampNoFrntCvr"}, {2, "PageStampNoCvr"}}, "PageStampAllPages"),
            If(pjl2, "PageStampNone"))},
        {"Numbering", If(All({OlderStampsApply(), DOC_FIELD(bNumbering)}),
                         If(DOC_FIELD(nNumberingType), "WatermarkNumber",
                            By(DOC_FIELD(nNumberingMode), {{1, "NumberingFrntCvr"}}, "NumberingAllPages")),
                         "NumberingNone")},

        {"DPE_DateTime", If(pjl2, OnOff(STAMP(bDateTime), "DPE_DateTime"))},
        {"DPE_DateTimeDate", If(dateTime, "DPE_DateTimeDate")},
        {"DPE_DateTimeTime", If(dateTime, "DPE_DateTimeTime")},
        {"DPE_DateTimePagetoPrint",
         If(dateTime, By(STAMP(nDT_PagetoPrint), {{2, "DPE_DateTime1stPageOnly"}}, "DPE_DateTimeAllPages"))},
        {"DPE_DateTimePosition", If(dateTime, StampPosition("DPE_DateTime", STAMP(nDT_Position)))},
        {"DPE_DateTimeColor", If(dateTime, StampColor("DPE_DateTime", STAMP(nDT_Color)))},

        {"DPE_PageNumber", If(Is(&Model::nDateTimePage_DlgType, 1), PageNumber())},
        {"DPE_PageNumSkipPages",
         If(All({Is(&Model::nDateTimePage_DlgType, 2), STAMP(bPageNo)}),
            Affixed("DPE_PageNumSkip", By(STAMP(nPN_PrintCover), {{1, "1st"}, {2, "1stLast"}}, "NoPages")))},
        {"DPE_PageNumPosition", If(pageNumber, StampPosition("DPE_PageNum", STAMP(nPN_PrintNumPos)))},
        {"DPE_PageNumColor", If(pageNumber, StampColor("DPE_PageNum", STAMP(nPN_PrintNumColor)))},
        {"DPE_PN_PageNumFormat",
         If(chapterNumber, Affixed("DPE_PN_PageNum_", By(STAMP(bPN_PageNumFormat),
                                                         {{1, "n_n"}, {2, "n"}, {3, "-n-"}, {4, "n-n"}}, "Pn")))},
        {"DPE_PN_ChapterNum", If(chapterNumber, "DPE_PN_ChapterNum")},

        {"HeaderFooter", If(pjl2, OnOff(kHeaderFooter, "HeaderFooter"))},
        {"HFE_SelectDevSetting", If(headerFooter, "HFE_SelectDevSetting")},
        {"HFE_HeadDistNum", If(headerFooter, DistributionNumber("HFE_HeadDistNum", DOC_FIELD(bHFE_PrintHeader)))},
        {"HFE_FootDistNum", If(headerFooter, DistributionNumber("HFE_FootDistNum", DOC_FIELD(bHFE_PrintFooter)))},
        {"HFE_HeadStartNum", If(All({headerFooter, DOC_FIELD(bHFE_PrintHeader)}), "HFE_HeadStartNum")},
        {"HFE_FootStartNum", If(All({headerFooter, DOC_FIELD(bHFE_PrintFooter)}), "HFE_FootStartNum")},
        {"HFE_PagetoPrint",
         If(headerFooter, Affixed("HFE_PagetoPrint", By(DOC_FIELD(nHFE_PagetoPrint), {{1, "FirstPage"}}, "AllPages")))},
        {"HFE_TextColor", If(headerFooter, StampColor("HFE_TextColor", DOC_FIELD(nHFE_TextColor)))},
        {"HFE_HeaderPosition", If(kHeaderFooter, Alignment("HFE_Header", DOC_FIELD(nHFE_HeaderPos)))},
        {"HFE_FooterPosition", If(kHeaderFooter, Alignment("HFE_Footer", DOC_FIELD(nHFE_FooterPos)))},
    };
}

GroupRules CopyProtectionRules() {
    const DocField chosen = DOC_FIELD(bCopyProtect);
    const DocField kind = DOC_FIELD(nCSE_CopyProtectOp);
    const Condition pjl2 = Not(IsPjl1());
    const Condition active = All({chosen, Any({DOC_FIELD(bStamp), DOC_FIELD(bTimeDate), DOC_FIELD(bSerialNo),
                                               DOC_FIELD(bDistributionNumber), DOC_FIELD(bJobNumber)})});
    const Condition hasBackground =
        All({DOC_FIELD(bCompositeMethod), Not(All({HasCopySecurity, Is(kind, kCopySecurityRepeatedStamp)}))});
    const Choice background =
        By(DOC_FIELD(nBackPattern), {{2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}, {8, "8"}}, "1");
    return {
        {"CopyProtect", OnOff(active, "CopyProtect")},
        {"CopyProtect_op", If(active, By(kind,
                                         {{kCopySecurityPasswordCopy, "CP_PasswordCopy"},
                                          {kCopySecurityCopyProtect, "CP_CopyProtect"},
                                          {kCopySecurityRepeatedStamp, "CP_RepeatableStamp"}},
                                         "CP_CopyGuard"))},
        {"CSE_Password", If(All({active, Is(kind, kCopySecurityPasswordCopy)}), "CSE_Password")},
        {"CPE_CompositeMethod",
         If(All({pjl2, active}), If(DOC_FIELD(bCompositeMethod), "CPE_CopyProtect", "CPE_Stamp"))},
        {"CPE_CP_Pattern", If(All({pjl2, active, hasBackground}), Affixed("CPE_CP_Pattern", background))},
        {"CP_Pattern", If(Any({active, IsPjl1()}), "CP_PatternON")},
        {"CP_PatternIndex", If(Any({All({chosen, DOC_FIELD(bStamp)}), IsPjl1()}), "CP_PatternIndex")},
        {"CP_DateTime", If(All({chosen, DOC_FIELD(bTimeDate)}), "CP_DateTimeON", If(IsPjl1(), "CP_DateTimeOFF"))},
        {"CP_StampText", If(active, "CP_StampTextON", If(IsPjl1(), "CP_StampTextOFF"))},
        {"StartNumber", If(All({pjl2, chosen, DOC_FIELD(bDistributionNumber)}),
                           If(DOC_FIELD(bDigit), "StartNumberRequireDigit", "StartNumber8DigitFix"))},
    };
}

}  // namespace orbelis::render
