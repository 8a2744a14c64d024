#pragma once
// The program image: what the form runtime's start-up reads about the
// application. It stands for the program header: the handler table (the
// code start that stored handler references count from), the constant block
// (the fixed area that FreeBlock ignores), the form block and the table of
// support libraries.

#include <cstdint>
#include <span>
#include <string_view>

#include "app/handler_names.h"
#include "forms/description/handler.h"

namespace app {

/// A library of units and commands that the program needs. The number is
/// the library number in the high half of every unit code.
struct SupportLibrary {
  std::uint16_t number;
  std::string_view name;
};

struct ProgramImage {
  /// The handler routines in handler_names.def order: a stored handler
  /// reference is a position here. Entries may be null.
  forms::HandlerTable handlers;
  /// The application's constant block: literal texts that handlers may hand
  /// out as results; the runtime registers it as a fixed area.
  std::span<const std::uint8_t> constants;
  /// The form block of the program's windows.
  std::span<const std::uint8_t> formBlock;
  std::span<const SupportLibrary> supportLibraries;
};

/// The empty text inside the constant block: a text that needs no release.
const char* EmptyText();

/// A handler table of kHandlerCount null entries, for code that loads the
/// stored windows without the application's handlers (tests, tools).
forms::HandlerTable EmptyHandlerTable();

/// The program image around `handlers`, which must hold kHandlerCount
/// entries in handler_names.def order; the program builds that table from
/// the same list:
///   constexpr forms::HandlerRoutine kHandlers[] = {
///   #define HANDLER(name) &handlers::name,
///   #include "app/handler_names.def"
///   #undef HANDLER
///   };
///   app::MakeProgramImage(kHandlers);
/// A table of another size is a programmer error (assert).
ProgramImage MakeProgramImage(forms::HandlerTable handlers);

}  // namespace app
