#include "platform/speech/at_spi_screen_reader_probe.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <utility>

namespace kexa {

AtSpiScreenReaderProbe::AtSpiScreenReaderProbe(QDBusConnection bus, OrcaProcessFinder orca,
                                               std::chrono::milliseconds timeout)
    : bus_(std::move(bus)), orca_(std::move(orca)), timeout_(timeout) {}

bool AtSpiScreenReaderProbe::ScreenReaderRunning() const {
  return ScreenReaderFlag() || orca_.OrcaRunning();
}

bool AtSpiScreenReaderProbe::ScreenReaderFlag() const {
  if (!bus_.isConnected()) {
    return false;
  }
  QDBusMessage get = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                    "org.freedesktop.DBus.Properties", "Get");
  get << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
  // Asking must not start the accessibility bus.
  get.setAutoStartService(false);
  const QDBusMessage reply = bus_.call(get, QDBus::Block, static_cast<int>(timeout_.count()));
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    return false;
  }
  return reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

}  // namespace kexa
