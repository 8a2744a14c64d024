#pragma once
// The form block of the program's three windows, compiled at build time from
// the form source under app/forms and embedded in the program.

#include <cstdint>
#include <span>

namespace app {

/// The embedded form block: the window table, then the main window
/// (0x52010001), the About window (0x5201041B) and the company window
/// (0x52010432). The same bytes are left in the build tree as rorimet.forms.
std::span<const std::uint8_t> FormBlockBytes();

}  // namespace app
