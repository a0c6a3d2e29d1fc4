#include "platform/qt/qt_profile_store.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include "contracts/program_name.h"

namespace kexa {

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Path(std::string_view section, std::string_view key) {
  return Text(section) + QLatin1Char('/') + Text(key);
}

}  // namespace

QtProfileStore::QtProfileStore()
    : settings_(std::make_unique<QSettings>(Text(kCompanyName), Text(kProgramName))) {}

QtProfileStore::QtProfileStore(const std::string& iniFile)
    : settings_(std::make_unique<QSettings>(Text(iniFile), QSettings::IniFormat)) {}

QtProfileStore::~QtProfileStore() = default;

std::optional<std::string> QtProfileStore::ReadString(std::string_view section,
                                                      std::string_view key) const {
  QVariant value = settings_->value(Path(section, key));
  if (!value.isValid()) return std::nullopt;
  return value.toString().toStdString();
}

std::optional<int> QtProfileStore::ReadInteger(std::string_view section,
                                               std::string_view key) const {
  QVariant value = settings_->value(Path(section, key));
  bool isNumber = false;
  int number = value.toInt(&isNumber);
  if (!isNumber) return std::nullopt;
  return number;
}

void QtProfileStore::WriteString(std::string_view section, std::string_view key,
                                 std::string_view value) {
  settings_->setValue(Path(section, key), Text(value));
}

void QtProfileStore::WriteInteger(std::string_view section, std::string_view key, int value) {
  settings_->setValue(Path(section, key), value);
}

void QtProfileStore::DeleteKey(std::string_view section, std::string_view key) {
  settings_->remove(Path(section, key));
}

void QtProfileStore::DeleteSection(std::string_view section) { settings_->remove(Text(section)); }

}  // namespace kexa
