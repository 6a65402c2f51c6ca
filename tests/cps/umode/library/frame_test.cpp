// What the library's frame does for every export: it binds the printer's model to the thread, and tells the siblings
// which model that is.
#include <algorithm>

#include "base/format.h"
#include "base/xml_namespaces.h"
#include "common/exports/render_exports.h"
#include "platform/msxml.h"
#include "tests/cps/umode/library/render_library.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::test {
namespace {

constexpr wchar_t kUntouched = L'x';

class RenderFrame : public testing::Test {
protected:
    /// What CopyDriverName leaves in a buffer of `size` characters when it is told of `count`.
    static std::wstring DriverName(int count, std::size_t size = kModelNameCapacity + 6) {
        std::wstring name(size, kUntouched);
        EXPECT_EQ(RENDER_EXPORT(CopyDriverName)(name.data(), count), name.data());
        return name;
    }

    static std::wstring Padded(std::wstring_view name, std::size_t zeros, std::size_t untouched) {
        return std::wstring(name) + std::wstring(zeros, L'\0') + std::wstring(untouched, kUntouched);
    }

    const ComPtr<IXMLDOMDocument2> ticket =
        LoadDomDocument(Format(R"(<psf:PrintTicket xmlns:psf="%s"/>)", xmlns::kFramework));
    const TestPrinter printer{host::kTarvosC650};
};

TEST_F(RenderFrame, NamesTheModelOfTheLastPrinterWithOne) {
    EXPECT_EQ(RENDER_EXPORT(SetChildInfo)(), 0);
    ASSERT_TRUE(SUCCEEDED(RENDER_EXPORT(DeletePrintTicket)(ticket.Get(), printer.Handle())));
    const std::wstring_view id = host::kTarvosC650.hardwareId;
    const std::size_t zeros = kModelNameCapacity - id.size();

    EXPECT_EQ(DriverName(kModelNameCapacity + 6), Padded(id, zeros, 6)) << "no more than the name's room";
    EXPECT_EQ(DriverName(5, 8), Padded(id.substr(0, 5), 0, 3)) << "without a terminator";
    EXPECT_EQ(DriverName(0, 8), Padded({}, 0, 8));

    // A printer that names no model leaves the thread with the model that it had.
    const TestPrinter nameless{host::kTarvosC450};
    ASSERT_TRUE(WritePrinterData(nameless.Handle(), L"PnPData", L"HardwareID", StoredValue::Text(L"")));
    const std::wstring before = XmlTextOf(ticket.Get());
    EXPECT_TRUE(FAILED(RENDER_EXPORT(DeletePrintTicket)(ticket.Get(), nameless.Handle())));
    EXPECT_EQ(XmlTextOf(ticket.Get()), before);
    EXPECT_EQ(DriverName(kModelNameCapacity, kModelNameCapacity), Padded(id, zeros, 0));
}

}  // namespace
}  // namespace orbelis::test
