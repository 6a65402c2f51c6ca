/*
 * Checks how default settings are read from a printer and how they reach the public fields of a
 * DEVMODE. A stored record is written at the exact size and one byte off it, and the fallback is
 * the attached model's default record. One DEVMODE then passes through a series of updates, so
 * what one call leaves in it is the starting point of the next, and the order of the steps
 * matters.
 */
#include "common/settings/default_settings.h"

#include "base/text.h"
#include "common/devmode/public_devmode.h"
#include "common/model/model_context.h"
#include "common/paper/paper_codes.h"
#include "common/records/option_values.h"
#include "common/stores/custom_paper_store.h"
#include "platform/spooler.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

using namespace ui;

class DefaultSettings : public testing::Test {
protected:
    // A whole record whose first bytes say where it came from, cut or lengthened by `extra` bytes.
    void Store(const wchar_t* name, const DocDMode& record, int extra) const {
        const ByteView whole = BytesOfRecord(record);
        Bytes bytes(whole.begin(), whole.end());
        // An `extra` of -1 wraps in the unsigned sum and comes out as one byte fewer.
        bytes.resize(bytes.size() + extra, 0);
        ASSERT_TRUE(WritePrinterData(printer_.Handle(), name, StoredValue::Binary(bytes)));
    }

    DocDMode Marked() const {
        DocDMode record = model_->DocDModeDefault;
        record.nCopies = 77;
        return record;
    }

    AttachedModel model_;
    TestPrinter printer_;
};

TEST_F(DefaultSettings, TheAdministratorsAreTakenOnlyWhenTheyAreWhole) {
    // The three writes go to the same value, each replacing the one before. Only the exact size
    // may bring back the marked 77 copies.
    for (const int extra : {-1, 1, 0}) {
        Store(kDefaultOemDev, Marked(), extra);
        EXPECT_EQ(ReadDefaultSettings(printer_.Handle()).nCopies, extra == 0 ? 77 : model_->DocDModeDefault.nCopies);
    }
}

TEST_F(DefaultSettings, ThePublicFieldsFollowTheSettings) {
    DocDMode settings = model_->DocDModeDefault;
    DEVMODEW devMode{.dmFields = DM_FORMNAME, .dmDuplex = DMDUP_HORIZONTAL};
    UpdateCmnDModeArea(printer_.Handle(), settings, devMode);
    const PaperSizeEntry* paper = FindPaperSizeEntry(*model_->pCapabilities, settings.nPaperSize);
    ASSERT_TRUE(paper);
    EXPECT_EQ(TextOf(devMode.dmFormName), paper->szText.substr(0, CCHFORMNAME - 1));
    EXPECT_TRUE(devMode.dmFields & DM_COLLATE);

    settings.nDuplex = kDuplexTwoSided;
    settings.bMusenToji = 1;
    model_->pCapabilities->bBindingEdge = false;
    UpdateCmnDModeArea(printer_.Handle(), settings, devMode);
    EXPECT_EQ(devMode.dmDuplex, DMDUP_VERTICAL) << "a perfect binding binds at the long edge";

    settings.nDuplex = 0;
    settings.bMusenToji = 0;
    // The call before left DMDUP_VERTICAL here, so the field is set again to tell "left alone"
    // from "written".
    devMode.dmDuplex = DMDUP_HORIZONTAL;
    UpdateCmnDModeArea(printer_.Handle(), settings, devMode);
    EXPECT_EQ(devMode.dmDuplex, DMDUP_HORIZONTAL) << "neither edge: left as it was";
    model_->pCapabilities->bBindingEdge = true;
    UpdateCmnDModeArea(printer_.Handle(), settings, devMode);
    EXPECT_EQ(devMode.dmDuplex, DMDUP_SIMPLEX);

    CustomPaperData userPapers{.PaperCount = 1};
    CopyText(userPapers.papers[0].name, L"Postcard, stored by the administrator");
    userPapers.papers[0].paper = 513;
    ASSERT_TRUE(WriteCustomPaperData(printer_.Handle(), userPapers));
    settings.nPaperSize = 513;
    UpdateCmnDModeArea(printer_.Handle(), settings, devMode);
    // A form name field has 32 characters, so 31 of the name remain beside the terminator.
    EXPECT_EQ(TextOf(devMode.dmFormName), L"Postcard, stored by the adminis") << "cut, and ended";
    EXPECT_TRUE(devMode.dmFields & DM_FORMNAME);

    // No paper answers to 514. The name of the paper before must go along with the flag, or the
    // DEVMODE would go on naming the postcard.
    settings.nPaperSize = 514;
    UpdateCmnDModeArea(printer_.Handle(), settings, devMode);
    EXPECT_FALSE(devMode.dmFields & DM_FORMNAME);
    EXPECT_EQ(TextOf(devMode.dmFormName), L"");
}

}  // namespace
}  // namespace orbelis::test
