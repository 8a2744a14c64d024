// Closing the program and the two information windows.

#include "app/handlers/handlers.h"
#include "app/ids.h"
#include "values/call_command.h"

namespace app::handlers {
namespace {

using values::ArgValue;
using values::CallCommand;
using values::CommandIndex;

/// Loads a window modally over the main window; returns once it is closed.
void ShowModal(forms::WindowId window, forms::ItemId ownItem) {
  CallCommand(CommandIndex::LoadWindow, {ArgValue::WindowRef(window, ownItem), ArgValue{}, ArgValue::FromBool(true)});
}

/// Asks a window to close once the current handler has returned.
void Close(forms::WindowId window, forms::ItemId ownItem) {
  CallCommand(CommandIndex::UnloadWindow, {ArgValue::WindowRef(window, ownItem), ArgValue{}});
}

}  // namespace

void onCloseClicked() { Close(mainwin::kWindow, mainwin::kOwnItem); }
void onExitMenu() { Close(mainwin::kWindow, mainwin::kOwnItem); }
void onAboutMenu() { ShowModal(aboutwin::kWindow, aboutwin::kOwnItem); }
void onCompanyMenu() { ShowModal(companywin::kWindow, companywin::kOwnItem); }
void onAboutOk() { Close(aboutwin::kWindow, aboutwin::kOwnItem); }
void onCompanyOk() { Close(companywin::kWindow, companywin::kOwnItem); }

}  // namespace app::handlers
