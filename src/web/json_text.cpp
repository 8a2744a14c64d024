/*
 * Writes a JSON key as the command line quotes it, then a colon.
 */
#include "web/json_text.h"

#include "cli/json.h"

namespace web {

void AppendKey(std::string& out, std::string_view key) {
  cli::AppendJsonString(out, key);
  out += ':';
}

}  // namespace web
