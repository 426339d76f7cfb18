/*
 * Removes ended browser processes from the child list without waiting for those still running.
 */
#include "platform/engine/ApplicationState.h"

#include <sys/wait.h>

#include <algorithm>

namespace engine {

void ApplicationState::ReapChildren() {
  children.erase(std::remove_if(children.begin(), children.end(),
                                [](pid_t pid) {
                                  int status = 0;
                                  // Zero means still running. A pid means just collected and -1
                                  // that it cannot be waited for; both drop the entry.
                                  return waitpid(pid, &status, WNOHANG) != 0;
                                }),
                 children.end());
}

}  // namespace engine
