/*
 * Holds the one program-wide ApplicationState, built on the first call to State().
 */
#include "app/handlers/application_state.h"

namespace app {

ApplicationState& State() {
  static ApplicationState state;
  return state;
}

}  // namespace app
