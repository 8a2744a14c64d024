#include "app/program_image.h"

#include <array>
#include <cassert>

#include "app/form_block.h"

namespace app {
namespace {

// The constant block. Only the empty text lives here so far; literal texts
// that handlers return without copying belong here too.
alignas(4) constexpr std::uint8_t kConstantBlock[] = {
    0x00,  // the empty text
};

constexpr std::uint16_t kCoreLibraryNumber = 1;
constexpr SupportLibrary kSupportLibraries[] = {
    {kCoreLibraryNumber, "core"},  // the units and commands of forms/ and values/
};

constexpr std::array<forms::HandlerRoutine, kHandlerCount> kNoHandlers{};

}  // namespace

const char* EmptyText() { return reinterpret_cast<const char*>(&kConstantBlock[0]); }

forms::HandlerTable EmptyHandlerTable() { return kNoHandlers; }

ProgramImage MakeProgramImage(forms::HandlerTable handlers) {
  assert(handlers.size() == kHandlerCount && "the handler table must follow handler_names.def");
  return ProgramImage{handlers, kConstantBlock, FormBlockBytes(), kSupportLibraries};
}

}  // namespace app
