#include <QApplication>
#include <QFileInfo>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "contracts/program_name.h"
#include "document/account_read_ahead.h"
#include "platform/fonts/font_config.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_folders.h"
#include "platform/posix/program_folder.h"
#include "platform/speech/speech_engine_library.h"
#include "ui/shell/qt_program.h"
#include "ui/shell/qt_text.h"
#include "values/calendar.h"
#include "values/clock.h"
#include "values/date_format.h"

namespace {

// File names are handed on as absolute paths, so a running copy finds them too.
std::string HandedOn(const QString& argument) {
  const bool file = !argument.startsWith(QLatin1Char('-')) && QFileInfo(argument).isRelative();
  return (file ? QFileInfo(argument).absoluteFilePath() : argument).toStdString();
}

// The first file the command line names, as it will be opened.
std::string FirstFileNamed(int argc, char* argv[]) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(HandedOn(QString::fromLocal8Bit(argv[i])));
  const kexa::CommandLine line = kexa::ParseCommandLine(arguments);
  return line.files.empty() ? std::string() : line.files.front();
}

}  // namespace

int main(int argc, char* argv[]) {
  // The first words need the engine, its stream and the account: they get ready while the
  // rest starts. The account's dates are in the file's own form, whatever the calendar's.
  kexa::SpeechEngineLibrary::Prepare();
  kexa::PosixFileSystem aheadFiles;
  const kexa::SystemClock aheadClock;
  const kexa::Calendar aheadCalendar(aheadClock, std::string(kexa::kFileDateFormat));
  kexa::AccountReadAhead readAhead(FirstFileNamed(argc, argv), aheadFiles, aheadCalendar);
  kexa::PrepareFontConfig();
  QApplication application(argc, argv);
  QApplication::setOrganizationName(kexa::QtText(kexa::kCompanyName));
  QApplication::setApplicationName(kexa::QtText(kexa::kProgramName));
  QApplication::setApplicationVersion(QStringLiteral(KEXA_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("kexa"));

  std::vector<std::string> arguments;
  const QStringList given = QApplication::arguments();
  for (qsizetype i = 1; i < given.size(); ++i) arguments.push_back(HandedOn(given[i]));

  kexa::PosixFolders folders;
  kexa::QtProgram program(kexa::ProgramDataFolder(kexa::ExecutablePath(), folders), &readAhead);
  return program.Run(arguments);
}
