// brindlekeep: the game's executable. Headless, a seeded bot plays the battle (GameRun);
// --framework-report boots the framework alone (FrameworkRun).
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/AssetsLocation.h"
#include "app/CommandLine.h"
#include "app/DesktopRun.h"
#include "app/ExitCodes.h"
#include "app/FrameworkRun.h"
#include "app/GameReport.h"
#include "app/GameRun.h"
#include "app/RunReport.h"
#include "app/ScreenshotRun.h"
#include "app/StopSignals.h"

namespace {

// An unset variable reads as an empty string, the same as one set to nothing, since a std::string
// must not be built from null.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Plays the battle without a window, or a series of them, and turns the result or the exception
// into an exit code. The order is run, summary on stdout, report file, then the code from the
// summary.
int GameMain(const app::CommandLine& line) {
  // Lives until the function returns, so a signal is also caught while the summary and the report
  // are written.
  app::StopSignals signals;
  app::GameRunOptions options{.dataDir = line.run.dataDir,
                              .assetsDir = line.run.assetsDir,
                              .seconds = line.run.seconds,
                              .framesPerSecond = line.run.framesPerSecond,
                              .seed = line.run.seed,
                              .upgrades = !line.noUpgrades,
                              .screenshotFile = line.screenshotFile,
                              .screenshotAt = line.screenshotAt,
                              .stopSignal = &app::StopSignals::received};
  // A stream without a buffer discards what is written to it. With --quiet it replaces the first
  // stream, while the plain std::cerr is still passed to RunGame.
  std::ostream silent(nullptr);
  app::GameRunSummary summary;
  try {
    // A series of runs takes the report file itself and skips the single-run summary below, but
    // its exceptions meet the same handlers.
    if (line.runs > 0) return app::RunSpreadMain(options, line.runs, line.reportFile, line.quiet ? silent : std::cerr);
    summary = app::RunGame(options, line.quiet ? silent : std::cerr, std::cerr);
  } catch (const app::DataDirError& e) {
    std::cerr << "brindlekeep: " << e.what() << "; choose another folder with --data-dir DIR\n";
    return app::ToInt(app::ExitCode::BadDataDir);
  } catch (const app::SceneDataError& e) {
    std::cerr << "brindlekeep: the battle cannot start: " << e.what() << " (in " << line.run.assetsDir.string()
              << ")\n";
    return app::ToInt(app::ExitCode::BadAssets);
  } catch (const std::exception& e) {
    std::cerr << "brindlekeep: " << e.what() << "\n";
    return app::ToInt(app::ExitCode::CheckFailed);
  }
  app::PrintGameSummary(summary, std::cout);
  std::cout.flush();
  if (!line.reportFile.empty()) {
    // A report that cannot be written decides the exit code, even when the game's own result was
    // good.
    if (const auto error = app::WriteFileAtomically(line.reportFile, app::GameSummaryJson(summary).dump(2) + "\n")) {
      std::cerr << "brindlekeep: --report: " << *error << "\n";
      return app::ToInt(app::ExitCode::ReportNotWritten);
    }
  }
  return app::ToInt(app::GameExitCode(summary));
}

}  // namespace

// Picks one job in a fixed order: a UI picture, the desktop window, the headless game, or the
// framework report. The first that applies returns its exit code.
int main(int argc, char** argv) {
  auto parsed = app::ParseCommandLine(argc, argv, std::cout, std::cerr);
  // Without a parsed line there is nothing to run, and the parser has already chosen the exit
  // code.
  if (!parsed.line) return parsed.exitCode;
  app::CommandLine& line = *parsed.line;

  const auto assets = app::ChooseAssetsDir(line.assetsFlag, Environment("BRINDLEKEEP_ASSETS"), app::ProgramFile());
  // Checked ahead of the jobs, since each of them is given this folder.
  if (const auto refusal = app::CheckAssets(assets)) {
    std::cerr << "brindlekeep: " << *refusal << "\n";
    return app::ToInt(app::ExitCode::BadAssets);
  }
  line.run.assetsDir = assets.dir;
  const bool uiPicture = !line.showItem.empty() || !line.openDialog.empty() || !line.toasts.empty();
  // A screenshot file without an item, dialog or toast is no UI picture; it falls through, and
  // GameMain passes it on as the battle's screenshot.
  if (!line.screenshotFile.empty() && uiPicture) return app::ScreenshotMain(line, std::cerr);
  // Either an X11 or a Wayland display counts as a screen.
  if (app::WantsWindow(line, !Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty(),
                       isatty(STDOUT_FILENO) == 1)) {
    bool restart = false;
    const int code = app::DesktopMain(line, std::cerr, restart);
    if (restart) {
      // A fresh process is the only clean restart: the framework's singletons live for the process.
      execv("/proc/self/exe", argv);
      // execv returns only when it fails, so getting here is itself the error.
      std::cerr << "brindlekeep: restart failed\n";
      return app::ToInt(app::ExitCode::CheckFailed);
    }
    return code;
  }
  if (!line.frameworkReport) return GameMain(line);

  // Created only now because GameMain installs its own; the run gets the function to ask whether a
  // signal came.
  app::StopSignals signals;
  line.run.stopSignal = &app::StopSignals::received;
  std::ostream silent(nullptr);
  app::FrameworkRunSummary summary;
  try {
    summary = app::RunFramework(line.run, line.quiet ? silent : std::cerr, std::cerr);
  } catch (const app::DataDirError& e) {
    std::cerr << "brindlekeep: " << e.what() << "; choose another folder with --data-dir DIR\n";
    return app::ToInt(app::ExitCode::BadDataDir);
  } catch (const std::exception& e) {
    std::cerr << "brindlekeep: " << e.what() << "\n";
    return app::ToInt(app::ExitCode::CheckFailed);
  }

  app::PrintSummary(summary, std::cout);
  std::cout.flush();
  if (!line.reportFile.empty()) {
    if (const auto error = app::WriteFileAtomically(line.reportFile, app::SummaryJson(summary).dump(2) + "\n")) {
      std::cerr << "brindlekeep: --report: " << *error << "\n";
      return app::ToInt(app::ExitCode::ReportNotWritten);
    }
  }
  // Headless, a restart the game asks for is recorded (the summary says so), not carried out.
  return app::ToInt(app::ExitCodeFor(summary));
}
