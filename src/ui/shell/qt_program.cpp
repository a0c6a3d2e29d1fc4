#include "ui/shell/qt_program.h"

#include <QApplication>
#include <QSocketNotifier>
#include <cstdlib>

#include "platform/posix/locale_date_setting.h"
#include "platform/posix/termination_signal.h"
#include "ui/shell/main_frame.h"
#include "values/date_format.h"

namespace kexa {

namespace {

std::unique_ptr<FileTrace> TraceFromEnvironment(const Environment& environment) {
  const std::optional<std::string> path = environment.Variable("KEXA_TRACE");
  if (!path || path->empty()) return nullptr;
  return std::make_unique<FileTrace>(*path);
}

std::unique_ptr<QSocketNotifier> ExitOnTermination() {
  const int reader = TerminationSignalReader();
  if (reader < 0) return nullptr;
  auto notifier = std::make_unique<QSocketNotifier>(reader, QSocketNotifier::Read);
  QObject::connect(notifier.get(), &QSocketNotifier::activated, [] { QApplication::exit(0); });
  return notifier;
}

}  // namespace

QtProgram::QtProgram(const std::string& programFolder, AccountReadAhead* readAhead)
    : calendar_(clock_, ShortDateFormatFromSetting(LocaleShortDateSetting())),
      bellPath_(BellSoundPath(programFolder)),
      bell_(FolderOfPath(bellPath_)),
      ui_(&bell_, bellPath_.substr(bellPath_.rfind('/') + 1)),
      trace_(TraceFromEnvironment(environment_)),
      sounds_(programFolder + "/kx_sound"),
      services_(ui_, sounds_, screenReader_),
      userFolders_(folders_, files_, environment_, programFolder, ui_),
      lists_(files_, folders_, userFolders_, ui_),
      templates_(files_, folders_, copier_, userFolders_, ui_),
      instance_(SingleInstance::DefaultFolder()),
      shell_(instance_, services_, profile_, ui_,
             {calendar_, files_, userFolders_, templates_, lists_, readAhead}),
      app_({profile_, environment_, calendar_, services_, lists_, ui_, shell_, templates_,
            userFolders_, folders_, copier_}) {
  ui_.SetCalendar(&calendar_);
  ui_.SetReferenceLists(&lists_);
  shell_.SetSharedValues(app_.Shared());
  shell_.SetBrailleTranslate([this](std::string_view text) { return app_.BrailleTranslate(text); });
  if (trace_) {
    services_.SetTrace(trace_.get());
    ui_.SetTrace(trace_.get());
  }
}

// A second copy ends without having loaded anything: that is no failure.
// Ended by a signal, the program leaves its event loops and cleans up as when it quits,
// so that it leaves no lock behind; a signal during start-up waits for the loop.
int QtProgram::Run(const std::vector<std::string>& arguments) {
  const std::unique_ptr<QSocketNotifier> termination = ExitOnTermination();
  const bool started = app_.InitInstance(ParseCommandLine(arguments));
  int status = EXIT_SUCCESS;
  if (started) {
    screenReader_.Follow([this] { app_.FollowScreenReader(); });
    braille_ = std::make_unique<BrailleLink>(services_, app_.CurrentSettings(), [this] {
      CMainFrame* frame = shell_.MainFrame();
      return frame ? frame->ActiveView() : nullptr;
    });
    status = QApplication::exec();
  } else if (app_.Initialised() && !app_.PrintedAndDone()) {
    status = EXIT_FAILURE;
  }
  braille_.reset();
  shell_.DestroyMainFrame();
  app_.ExitInstance();
  return status;
}

}  // namespace kexa
