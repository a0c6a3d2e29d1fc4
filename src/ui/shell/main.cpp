#include <QApplication>
#include <QFileInfo>
#include <string>
#include <vector>

#include "contracts/program_name.h"
#include "platform/fonts/font_config.h"
#include "platform/posix/posix_folders.h"
#include "platform/posix/program_folder.h"
#include "platform/speech/speech_engine_library.h"
#include "ui/shell/qt_program.h"
#include "ui/shell/qt_text.h"

int main(int argc, char* argv[]) {
  // The first words need the engine and its stream: they get ready while the rest starts.
  kexa::SpeechEngineLibrary::Prepare();
  kexa::PrepareFontConfig();
  QApplication application(argc, argv);
  QApplication::setOrganizationName(kexa::QtText(kexa::kCompanyName));
  QApplication::setApplicationName(kexa::QtText(kexa::kProgramName));
  QApplication::setApplicationVersion(QStringLiteral(KEXA_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("kexa"));

  // File names are handed on as absolute paths, so a running copy finds them too.
  std::vector<std::string> arguments;
  const QStringList given = QApplication::arguments();
  for (qsizetype i = 1; i < given.size(); ++i) {
    const QString& argument = given[i];
    const bool file = !argument.startsWith(QLatin1Char('-')) && QFileInfo(argument).isRelative();
    arguments.push_back((file ? QFileInfo(argument).absoluteFilePath() : argument).toStdString());
  }

  kexa::PosixFolders folders;
  kexa::QtProgram program(kexa::ProgramDataFolder(kexa::ExecutablePath(), folders));
  return program.Run(arguments);
}
