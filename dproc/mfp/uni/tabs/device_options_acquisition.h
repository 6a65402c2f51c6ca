// How the Device Options tab asks the device: each time it comes to the front while the device options say so, when
// the user asks, and after the acquisition settings changed where or how. What the device reports goes into the
// sheet's device options; the answers of a failed acquisition change nothing.
#pragma once

#include <string_view>

#include "dproc/mfp/uni/frame/dialog.h"

namespace orbelis::ui {

/// The activation's fit: asks the device when the device options say so, else only looks its address up. Whether
/// the device options changed.
bool AcquireAtActivation(Dialog& page);

/// The acquire button: asks first.
void AcquireNow(Dialog& page);

/// The acquisition settings button.
void ChangeAcquisitionSettings(Dialog& page);

/// Keeps a passphrase of encrypted jobs, enciphered, in the device options: at most 20 characters, each outside
/// ASCII as '?'. False, with nothing changed, when it cannot be enciphered.
bool StoreJobPassphrase(Dialog& page, std::wstring_view passphrase);

/// Whether the device gave the passphrase of encrypted jobs, which then cannot be edited here.
bool IsPassphraseAcquired(Dialog& page);

/// Apply while the tab is not in front spares its next activation the question; leaving the tab forgets that.
void NoteApplied(Dialog& page);
void NoteLeft(Dialog& page);

}  // namespace orbelis::ui
