#pragma once
// The application's handler table order, from handler_names.def. The form
// compiler turns a handler name of the form source into its position here;
// the program builds its table of routines in the same order.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace app {

/// Positions in the handler table.
enum class Handler : std::int32_t {
#define HANDLER(name) name,
#include "app/handler_names.def"
#undef HANDLER
};

/// The handler names in table order.
inline constexpr std::string_view kHandlerNames[] = {
#define HANDLER(name) #name,
#include "app/handler_names.def"
#undef HANDLER
};

inline constexpr std::size_t kHandlerCount = std::size(kHandlerNames);

/// The position of a handler name, or -1 when the list has no such name.
constexpr std::int32_t HandlerPosition(std::string_view name) {
  for (std::size_t i = 0; i < kHandlerCount; ++i)
    if (kHandlerNames[i] == name) return static_cast<std::int32_t>(i);
  return -1;
}

}  // namespace app
