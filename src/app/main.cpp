// brindlekeep: the game's executable. Until the battle exists it runs the framework headless.
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/AssetsLocation.h"
#include "app/CommandLine.h"
#include "app/DesktopRun.h"
#include "app/ExitCodes.h"
#include "app/FrameworkRun.h"
#include "app/RunReport.h"
#include "app/ScreenshotRun.h"
#include "app/StopSignals.h"

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = app::ParseCommandLine(argc, argv, std::cout, std::cerr);
  if (!parsed.line) return parsed.exitCode;
  app::CommandLine& line = *parsed.line;

  const auto assets = app::ChooseAssetsDir(line.assetsFlag, Environment("BRINDLEKEEP_ASSETS"), app::ProgramFile());
  if (const auto refusal = app::CheckAssets(assets)) {
    std::cerr << "brindlekeep: " << *refusal << "\n";
    return app::ToInt(app::ExitCode::BadAssets);
  }
  line.run.assetsDir = assets.dir;
  if (!line.screenshotFile.empty()) return app::ScreenshotMain(line, std::cerr);
  if (app::WantsWindow(line, !Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty(),
                       isatty(STDOUT_FILENO) == 1)) {
    return app::DesktopMain(line, std::cerr);
  }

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
  if (summary.restartRequested && summary.stopSignal == 0) {
    // A fresh process is the only clean restart: the framework's singletons live for the process.
    execv("/proc/self/exe", argv);
    std::cerr << "brindlekeep: restart failed\n";
    return app::ToInt(app::ExitCode::CheckFailed);
  }
  return app::ToInt(app::ExitCodeFor(summary));
}
