/*
 * Forwards the static Application calls to the current Runtime, mostly to the ApplicationState it
 * holds, so no value is stored here. The setters and Restart only record what was asked for.
 * OpenURL does more: it checks the scheme, collects browser processes that have ended, then either
 * logs the address or starts the browser command and remembers the child process.
 */
#include "platform/engine/Application.h"

#include <spawn.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"

// posix_spawnp takes the child's environment as an argument; passing this one gives the browser
// the app's own variables.
extern char** environ;

namespace engine {
namespace {

ApplicationState& State() { return Runtime::Current().application(); }

// The lower-cased scheme before ':', or "" when the text has none.
std::string SchemeOf(const std::string& url) {
  const auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return {};
  std::string scheme = url.substr(0, colon);
  for (char& c : scheme) {
    // Another character means the colon is not the end of a scheme: "/a?t=1:2" gives "".
    // Lower-casing lets "HTTPS:" match in OpenURL.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return scheme;
}

// What a log line may show of an address: its scheme and host, never the user, path or query
// (a payment page carries its tokens there).
std::string LoggedAddress(const std::string& scheme, const std::string& url) {
  // SchemeOf changes case but not length, so this is the index just after the colon: 6 for
  // "https".
  const size_t afterScheme = scheme.size() + 1;
  if (url.compare(afterScheme, 2, "//") != 0) return scheme + ":";
  std::string_view authority(url);
  authority.remove_prefix(afterScheme + 2);
  // The path and query go first, since an '@' in them would otherwise be taken for the end of the
  // user part.
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  // A bracketed IPv6 host contains colons itself, so it ends at ']': "[::1]:8080" gives "[::1]".
  // If ']' is absent, npos + 1 wraps to 0 and no host is shown.
  const size_t hostEnd = authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':');
  return scheme + "://" + std::string(authority.substr(0, hostEnd));
}

}  // namespace

RuntimePlatform Application::platform() { return State().platform; }
bool Application::isPlaying() { return Runtime::HasCurrent(); }
void Application::Quit() { Runtime::Current().Quit(); }
void Application::Restart() { State().restartRequested = true; }

void Application::OpenURL(const std::string& url) {
  const std::string scheme = SchemeOf(url);
  if (scheme != "http" && scheme != "https" && scheme != "mailto") {
    Debug::LogError("OpenURL: refused an address with scheme \"" + scheme + "\"");
    return;
  }
  ApplicationState& app = State();
  // Ended children stay as zombies until waited for, so each accepted call first collects those of
  // earlier calls.
  app.ReapChildren();
  if (app.browserCommand.empty()) {
    Debug::Log("OpenURL: " + LoggedAddress(scheme, url));
    app.openedUrls.push_back(url);
    return;
  }
  // argv, never a shell: the address cannot become a command.
  std::string program = app.browserCommand;
  // argv needs writable char pointers, hence the local copies. The command is one program name,
  // and spaces in it do not split it into arguments.
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number instead of setting errno, so rc is what strerror needs.
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Debug::LogError("OpenURL: cannot start " + program + ": " + std::strerror(rc));
    return;
  }
  app.children.push_back(pid);
  app.openedUrls.push_back(url);
}

// Refers to the live list, so a later OpenURL changes what the caller sees.
const std::vector<std::string>& Application::openedUrls() { return State().openedUrls; }
std::string Application::persistentDataPath() { return Runtime::Current().dataDir().string(); }
int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::targetFrameRate(int fps) { State().targetFrameRate = fps; }
bool Application::runInBackground() { return State().runInBackground; }
void Application::runInBackground(bool value) { State().runInBackground = value; }
int Application::sleepTimeout() { return State().sleepTimeout; }
void Application::sleepTimeout(int value) { State().sleepTimeout = value; }
bool Application::isFocused() { return State().focused; }

}  // namespace engine
