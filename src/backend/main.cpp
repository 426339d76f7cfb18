// brindlekeep-backend: the reference back end as a program. Serves until SIGINT or SIGTERM.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "backend/Server.h"

namespace {

// Tries three places in turn: the environment variable when set and not empty, the installed
// folder beside the program, then "assets" under the working directory.
std::string DefaultAssets(const char* argv0) {
  if (const char* set = std::getenv("BK_ASSETS_DIR"); set != nullptr && *set != '\0') return set;
  std::error_code error;
  // Resolves symbolic links, so the folder is found from the real program. Where /proc is
  // unavailable, the path it was called by is used.
  auto self = std::filesystem::canonical("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0);
  // For /usr/bin/brindlekeep-backend this is /usr/bin/../share/brindlekeep. It counts only if the
  // keys file is really there.
  auto installed = self.parent_path() / ".." / "share" / "brindlekeep";
  if (std::filesystem::exists(installed / "settings" / "account_keys.json", error)) return installed.string();
  return "assets";
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Called inside main's try block, so an unreadable file ends the program with this message and
  // exit code 1.
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"brindlekeep-backend: the account and payment back end (plain JSON and the encrypted envelope)"};
  app.set_version_flag("--version",
#ifdef BK_VERSION
                       std::string("brindlekeep-backend ") + BK_VERSION
#else
                       std::string("brindlekeep-backend")
#endif
  );
  // The variables are set before the options are declared, since capture_default_str copies their
  // current values into the help text and parsing leaves those not given unchanged.
  int port = 8080;
  std::string bind = "127.0.0.1";
  std::string data = "brindlekeep-backend.sqlite";
  std::string assets = DefaultAssets(argv[0]);
  std::string keysFile;
  std::string privateKeyFile;
  std::string publicUrl;
  std::string payConfigFile;
  int threads = 0;
  uint64_t hashOps = 2;
  size_t hashMemKiB = 19 * 1024;
  int64_t tokenSeconds = 2 * 60 * 60;
  bool noAdmin = false;
  app.add_option("-p,--port", port, "port to listen on (0 = any free port)")->capture_default_str();
  app.add_option("--bind", bind, "address to listen on")->capture_default_str();
  app.add_option("-d,--data", data,
                 "storage: a SQLite file, or a PostgreSQL conninfo (postgresql://... or \"host=... dbname=...\")")
      ->capture_default_str();
  app.add_option("--assets", assets, "assets folder holding settings/account_keys.json (env BK_ASSETS_DIR)")
      ->capture_default_str();
  app.add_option("--keys", keysFile, "envelope keys JSON (default <assets>/settings/account_keys.json)");
  app.add_option("--private-key", privateKeyFile,
                 "RSA private key PEM for the envelope (env BK_BACKEND_PRIVATE_KEY; default: the development key "
                 "<assets>/settings/backend_dev_private_key.pem)");
  app.add_option("--public-url", publicUrl, "base address put in pay links (default http://<bind>:<port>)");
  app.add_option("--pay-config", payConfigFile, "JSON file with the pay configuration reply");
  app.add_option("--threads", threads, "HTTP worker threads (0 = library default)");
  app.add_option("--hash-ops", hashOps, "argon2id passes")->capture_default_str();
  app.add_option("--hash-mem-kib", hashMemKiB, "argon2id memory in KiB")->capture_default_str();
  app.add_option("--token-lifetime", tokenSeconds, "seconds a log-in token lives")->capture_default_str();
  app.add_flag("--no-admin", noAdmin,
               "turn off the loopback-only admin addresses (/admin/outbox, /admin/orders/pay); use it behind a "
               "proxy on the same host");
  // Returns from main by itself after --help, --version or a bad argument, so nothing below runs
  // then.
  CLI11_PARSE(app, argc, argv);

  try {
    backend::ServerOptions options;
    // The text of --data alone selects the storage kind, and the next statement puts it in the
    // matching option.
    options.storage = backend::GuessStorageKind(data);
    (options.storage == backend::StorageKind::Postgres ? options.pgConninfo : options.sqlitePath) = data;
    options.bindAddress = bind;
    options.port = port;
    // Resolved after parsing, so that --assets also moves the default key files.
    if (keysFile.empty()) keysFile = assets + "/settings/account_keys.json";
    // The command line wins over the environment variable, which wins over the development key. An
    // empty variable counts as unset.
    if (privateKeyFile.empty()) {
      const char* fromEnv = std::getenv("BK_BACKEND_PRIVATE_KEY");
      privateKeyFile =
          fromEnv != nullptr && *fromEnv != '\0' ? fromEnv : assets + "/settings/backend_dev_private_key.pem";
    }
    options.keys = backend::LoadEnvelopeKeys(keysFile, privateKeyFile);
    options.publicBaseUrl = publicUrl;
    if (!payConfigFile.empty()) options.payConfigJson = ReadFile(payConfigFile);
    options.threads = threads;
    // The option is in KiB and the library wants bytes: the default 19456 becomes 19922944.
    options.passwordCost = backend::PasswordCost{hashOps, hashMemKiB * 1024};
    // Seconds to milliseconds: the default 7200 becomes 7200000.
    options.tokenLifetimeMs = tokenSeconds * 1000;
    options.admin = !noAdmin;
    options.accessLog = [](std::string_view line) { std::cout << line << '\n' << std::flush; };

    // Worker threads start with these signals blocked; only the wait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A thread inherits the signal mask of its creator, so this must come before Start. A thread
    // with the signals unblocked could take one with its default action, ending the process
    // without Stop.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The options are moved from here on and must not be read again.
    backend::Server server(std::move(options));
    server.Start();
    int signal = 0;
    // Parks the main thread until one of the two signals arrives; sigwait needs them blocked
    // beforehand.
    sigwait(&stopSignals, &signal);
    std::cerr << "brindlekeep-backend: stopping on signal " << signal << '\n';
    server.Stop();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "brindlekeep-backend: " << error.what() << '\n';
    return 1;
  }
}
