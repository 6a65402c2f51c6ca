#include "xps/filter/filters/printpreview/pipe_server.h"

#include <gmock/gmock.h>

#include <future>

#include "tests/support/files.h"
#include "tests/support/thrown.h"

namespace orbelis::test {
namespace {

using namespace testing;
using xps::PipeAddress;
using xps::PipeServer;
using xps::PipeWaits;

constexpr PipeWaits kShortWaits{.slice = 20, .slices = 3, .retryPause = 5, .retries = 3};

UniqueHandle OwnToken() {
    UniqueHandle token;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY | TOKEN_DUPLICATE | TOKEN_IMPERSONATE, token.Put());
    return token;
}

// Connects, and takes nothing until it is let go.
class IdleApplication {
public:
    explicit IdleApplication(const std::wstring& pipeName) {
        connected_ = std::async(std::launch::async, [this, name = LR"(\\.\pipe\)" + pipeName] {
            UniqueHandle pipe;
            for (int attempt = 0; attempt < 600 && !pipe; ++attempt, Sleep(10)) {
                pipe = UniqueHandle(CreateFileW(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
            }
            letGo_.get_future().wait();
        });
    }
    ~IdleApplication() { letGo_.set_value(); }

private:
    std::promise<void> letGo_;
    std::future<void> connected_;
};

TEST(PipeServer, WaitsForTheApplicationAsLongAsTheJobLivesAndNoLonger) {
    const UniqueHandle token = OwnToken();
    for (const bool alive : {true, false}) {
        int asked = 0;
        const auto isJobAlive = [&] { return ++asked, alive; };
        EXPECT_EQ(THROWN(PipeServer(PipeAddress{UniqueName(L"Nobody")}, token.Get(), isJobAlive, kShortWaits)), E_FAIL);
        EXPECT_EQ(asked, alive ? kShortWaits.slices : 1);
    }
}

TEST(PipeServer, GivesUpARendezvousThatIsNeverMade) {
    const UniqueHandle token = OwnToken();
    const PipeAddress address{L"Office", LR"(Software\Orbelis\Print Preview\)" + UniqueName(L"Nowhere")};
    EXPECT_EQ(THROWN(PipeServer(
                  address, token.Get(), [] { return true; }, kShortWaits)),
              E_FAIL);
}

TEST(PipeServer, RefusesANameThatLeavesThePipes) {
    const UniqueHandle token = OwnToken();
    for (const wchar_t* name : {L"", L"..", LR"(a\b)", L"a/b"}) {
        EXPECT_EQ(THROWN(PipeServer(
                      {name}, token.Get(), [] { return true; }, kShortWaits)),
                  E_FAIL)
            << name;
    }
}

TEST(PipeServer, AWriteThatIsNotTakenEndsInTimeAndTheNameStaysTheServers) {
    const UniqueHandle token = OwnToken();
    const std::wstring name = UniqueName(L"Idle");
    const IdleApplication application(name);
    PipeServer server(
        {name}, token.Get(), [] { return true; }, kShortWaits);
    EXPECT_EQ(THROWN(server.Write(std::string(PipeServer::kBufferSize + 1, 'x'))), E_FAIL);
    EXPECT_EQ(THROWN(PipeServer(
                  {name}, token.Get(), [] { return true; }, kShortWaits)),
              E_FAIL);
}

TEST(PipeServer, WaitsForAnIdleApplicationToReadTheEndNoLongerThanForAWrite) {
    const UniqueHandle token = OwnToken();
    const std::wstring name = UniqueName(L"Idle");
    const IdleApplication application(name);
    PipeServer server(
        PipeAddress{name}, token.Get(), [] { return true; }, kShortWaits);
    server.Write("end");
    server.Drain();
}

}  // namespace
}  // namespace orbelis::test
