#pragma once
// Message boxes and opening addresses with the desktop.

#include <string>

namespace platform {

enum class MessageIcon { None, Information, Warning, Error };

/// Shows a modal message box with an OK button and waits. In a
/// non-interactive run (offscreen platform, or RORIMET_NONINTERACTIVE set)
/// the text goes to standard error (as UTF-8) and the call returns at once.
void ShowMessageBox(const std::string& gbkText, const std::string& gbkCaption, MessageIcon icon);
bool IsNonInteractive();
/// Makes the fatal run-time error show its text in an error box (the
/// caption it gives, no owner window), through ShowMessageBox.
void InstallFatalErrorBox();

/// Opens an http:, https: or mailto: address with the desktop's handler;
/// anything else is refused. No command line is ever built from the address.
/// Returns whether the desktop accepted it.
bool OpenAddress(const std::string& gbkAddress);
/// Tests replace the desktop's URL handler; null restores it.
using AddressOpener = bool (*)(const std::string& utf8Address);
AddressOpener SetAddressOpenerForTesting(AddressOpener opener);

}  // namespace platform
