// Rorimet's entry: the form runtime builds the stored windows and runs them;
// the application's handlers are reached through the handler table.

#include "app/handlers/handlers.h"
#include "app/ids.h"
#include "app/program_image.h"
#include "forms/runtime/runtime.h"
#include "platform/event_loop.h"

int main(int argc, char** argv) {
  platform::InitializeApplication(argc, argv);
  const app::ProgramImage image = app::MakeProgramImage(app::ApplicationHandlers());
  forms::StartUp({image.handlers, image.constants, image.formBlock});
  forms::LoadStartupWindow(app::mainwin::kWindow);
  return forms::RunMessageLoop();
}
