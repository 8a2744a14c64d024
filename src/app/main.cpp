// Rorimet's entry: the form runtime builds the stored windows and runs them;
// the application's handlers are reached through the handler table.

#include "app/program_image.h"
#include "forms/runtime/runtime.h"
#include "platform/event_loop.h"

int main(int argc, char** argv) {
  platform::InitializeApplication(argc, argv);
  // Handlers not written yet stay null in the table: their events count as
  // not handled.
  const app::ProgramImage image = app::MakeProgramImage(app::EmptyHandlerTable());
  forms::StartUp({image.handlers, image.constants, image.formBlock});
  forms::LoadStartupWindow();
  return forms::RunMessageLoop();
}
