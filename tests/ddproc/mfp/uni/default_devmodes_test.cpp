// The settings and public DEVMODE with which the device library starts a printer's new documents.
#include "ddproc/mfp/uni/default_devmodes.h"

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/text.h"
#include "common/model/model_context.h"
#include "common/stores/first_preset.h"
#include "platform/spooler.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {
namespace {

// The favourite is stored one byte short, one byte long and whole. Only the whole record may be
// taken up; the other sizes must leave the model's defaults, which the copy count of 77 tells
// apart.
TEST(DefaultDevModes, ANewDocumentStartsWithTheFirstFavouriteOnlyWhenItIsWhole) {
    const AttachedModel model;
    const TestPrinter printer;
    DocDMode favourite = model->DocDModeDefault;
    favourite.nCopies = 77;
    const ByteView whole = BytesOfRecord(favourite);
    for (const int extra : {-1, 1, 0}) {
        Bytes stored(whole.begin(), whole.end());
        // -1 cuts the last byte, 1 appends a zero.
        stored.resize(stored.size() + extra, 0);
        ASSERT_TRUE(WritePrinterData(printer.Handle(), kEasySetFirstOemDev, StoredValue::Binary(stored)));
        DocDMode settings{};
        DEVMODEW devMode{};
        GetDefaultDevModes(&devMode, &settings, printer.Name().c_str());
        EXPECT_EQ(settings.nCopies, extra == 0 ? 77 : model->DocDModeDefault.nCopies) << extra;
        EXPECT_EQ(devMode.dmCopies, settings.nCopies);
        // The device name field has CCHDEVICENAME characters with the terminator, so a longer
        // printer name is cut one short of that.
        EXPECT_EQ(TextOf(devMode.dmDeviceName), printer.Name().substr(0, CCHDEVICENAME - 1));
    }
}

}  // namespace
}  // namespace orbelis::test
