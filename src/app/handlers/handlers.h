#pragma once
// The application's handlers: parameterless routines bound to the stored
// windows' events, in handler_names.def order. Each reaches controls only
// through the property service and commands only through CallCommand.

#include "forms/description/handler.h"

namespace app {

namespace handlers {
#define HANDLER(name) void name();
#include "app/handler_names.def"
#undef HANDLER
}  // namespace handlers

/// The handler table the program starts with: every position of
/// handler_names.def filled.
forms::HandlerTable ApplicationHandlers();

}  // namespace app
