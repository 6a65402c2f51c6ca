/*
 * Guards against parsing and lookup that slow down with size: 50,000 keys are set against ten
 * times the time of 5,000, where quadratic growth would give a ratio of about 100 / 10 = 10, far
 * over the limit of 2.
 */
#include "base/format.h"
#include "common/settings/settings_text.h"
#include "tests/bench/benchmark.h"

namespace orbelis::bench {
namespace {

double ReadAllKeys(int count) {
    std::wstring text = L"[Section]\r\n";
    for (int i = 0; i < count; ++i) text += Format(L"Key%d=%d\r\n", i, i);
    // The text is built beforehand; parsing and the lookups are timed.
    return Milliseconds([&] {
        const SettingsTextStore store = SettingsTextStore::ParseSettingsText(text).value();
        for (int i = 0; i < count; ++i) store.GetSettingsInt(L"Section", Format(L"Key%d", i));
    });
}

const Benchmark kSettings("settings", [] {
    return Rows{{.work = "Read a settings text of 50,000 keys",
                 .ours = ReadAllKeys(50'000),
                 .reference = "ten times one of 5,000",
                 .theirs = 10 * ReadAllKeys(5'000),
                 .limit = 2}};
});

}  // namespace
}  // namespace orbelis::bench
