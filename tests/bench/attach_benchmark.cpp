/*
 * Times attaching a model in the UI library against reading the device data file, as two rows of
 * one benchmark. The first row pairs an attach and its release with reading and hashing; the
 * second repeats the attach while another holder keeps the model.
 */
#include "base/file.h"
#include "common/cipher/sha256.h"
#include "dproc/mfp/uni/ui_library.h"
#include "tests/bench/benchmark.h"
#include "tests/support/files.h"
#include "tests/support/model/sample_models.h"

namespace orbelis::bench {
namespace {

// The first row's limit is the larger of this factor and 20 ms over the reference: 20 for a
// reference of 1 ms, 10 for one of 5 ms.
constexpr double kFloorFactor = 10;
constexpr double kAlwaysGoodMilliseconds = 20;
constexpr int kLaterAttaches = 1000;

Rows MeasureAttach() {
    const std::wstring path = test::DistPath(kDeviceDataFileName);
    const double readAndHash = Milliseconds([&] { Sha256(ReadWholeFile(path).value()); });
    const double read = Milliseconds([&] { ReadWholeFile(path).value(); });
    const double first = Milliseconds([] { test::AttachedModel(test::kDriverModel, ui::kUiLibrary); });

    // Must stay below the timing of `first`, which would otherwise find the model already
    // attached.
    const test::AttachedModel model(test::kDriverModel, ui::kUiLibrary);
    const double later = Milliseconds([] {
        for (int count = 0; count < kLaterAttaches; ++count) AttachModelByName(test::kDriverModel);
    });
    return {{.work = "First attach of a model in VELDRW_U, and its release",
             .ours = first,
             .reference = "reading and hashing its file",
             .theirs = readAndHash,
             .limit = std::max(kFloorFactor, kAlwaysGoodMilliseconds / readAndHash)},
            {.work = "A later attach",
             .ours = 1000 * later / kLaterAttaches,
             .reference = "reading the file",
             .theirs = 1000 * read,
             .limit = 0.1,
             .unit = "us"}};
}

const Benchmark kAttach("attach", MeasureAttach);

}  // namespace
}  // namespace orbelis::bench
