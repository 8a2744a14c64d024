#include "app/handler_names.h"
#include "app/handlers/handlers.h"

namespace app {
namespace {

// The stored event tables call routines that take the event's arguments;
// the application's handlers take none.
template <void (*Handler)()>
forms::HandlerResult Call(std::span<const std::int32_t>) {
  Handler();
  return {};
}

// A handler named in the list but not written fails to link.
constexpr forms::HandlerRoutine kHandlers[] = {
#define HANDLER(name) &Call<&handlers::name>,
#include "app/handler_names.def"
#undef HANDLER
};
static_assert(std::size(kHandlers) == kHandlerCount);

}  // namespace

forms::HandlerTable ApplicationHandlers() { return kHandlers; }

}  // namespace app
