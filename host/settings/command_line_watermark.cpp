/*
 * Puts a watermark at the head of a printer's own list and of its order, and writes both back as
 * they were when the object ends. The lock is the first member, so it is taken before the lists
 * are read and released after they are restored.
 */
#include "host/settings/command_line_watermark.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "base/text.h"
#include "common/stores/watermark_store.h"

namespace orbelis::host {

CommandLineWatermark::CommandLineWatermark(HANDLE printer, WatermarkRecord watermark)
    : lock_(L"OrbelisHostCommandLineWatermark"),
      printer_(printer),
      own_(ReadUserWatermarks(printer)),
      order_(ReadStoredWatermarkOrder(printer)) {  // as stored: a printer without an order gets none back
    CopyText(watermark.szKey, "");                 // one that a user made
    std::vector<WatermarkRecord> own{watermark};
    own.insert(own.end(), own_.begin(), own_.end());
    std::vector<WatermarkOrderRecord> order{InitNamedItem(watermark, false)};
    std::ranges::copy(CompleteWatermarkOrder(order_, ReadPrinterWatermarks(printer), own_), std::back_inserter(order));
    // The destructor does not run when a constructor throws, so a half-made change is undone here.
    if (!WriteUserWatermarks(printer, own) || !WriteWatermarkOrder(printer, order)) {
        WriteUserWatermarks(printer, own_);
        WriteWatermarkOrder(printer, order_);
        throw std::runtime_error("--set: the watermark cannot be stored");
    }
}

CommandLineWatermark::~CommandLineWatermark() {
    WriteUserWatermarks(printer_, own_);
    WriteWatermarkOrder(printer_, order_);
}

}  // namespace orbelis::host
