#include "platform/speech/at_spi_screen_reader_probe.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <utility>

namespace kexa {

namespace {

QDBusMessage FlagQuestion() {
  QDBusMessage get = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                    "org.freedesktop.DBus.Properties", "Get");
  get << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
  // Asking must not start the accessibility bus.
  get.setAutoStartService(false);
  return get;
}

bool FlagOf(const QDBusMessage& reply) {
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    return false;
  }
  return reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

bool FlagOn(const QDBusConnection& bus, std::chrono::milliseconds timeout) {
  return bus.isConnected() &&
         FlagOf(bus.call(FlagQuestion(), QDBus::Block, static_cast<int>(timeout.count())));
}

}  // namespace

AtSpiScreenReaderProbe::AtSpiScreenReaderProbe()
    : AtSpiScreenReaderProbe([] { return QDBusConnection::sessionBus(); }, {},
                             std::chrono::milliseconds(500)) {}

AtSpiScreenReaderProbe::AtSpiScreenReaderProbe(QDBusConnection bus, OrcaProcessFinder orca,
                                               std::chrono::milliseconds timeout)
    : AtSpiScreenReaderProbe([bus = std::move(bus)] { return bus; }, std::move(orca), timeout) {}

AtSpiScreenReaderProbe::AtSpiScreenReaderProbe(std::function<QDBusConnection()> connect,
                                               OrcaProcessFinder orca,
                                               std::chrono::milliseconds timeout)
    : orca_(std::move(orca)),
      timeout_(timeout),
      firstFlagLook_(std::async(std::launch::async,
                                [connect = std::move(connect), timeout] {
                                  QDBusConnection bus = connect();
                                  return FirstFlag{bus, FlagOn(bus, timeout)};
                                })),
      firstOrcaLook_(
          std::async(std::launch::async, [orca = orca_] { return orca.OrcaRunning(); })) {}

bool AtSpiScreenReaderProbe::ScreenReaderRunning() {
  if (!running_) {
    FirstFlag first = firstFlagLook_.get();
    bus_ = first.bus;
    flag_ = first.flag;
    running_ = presence_.Look(flag_, firstOrcaLook_.get());
  }
  return *running_;
}

bool AtSpiScreenReaderProbe::LookAgain() {
  const bool before = ScreenReaderRunning();
  AskForFlag();
  running_ = presence_.Look(flag_, orca_.OrcaRunning());
  return *running_ != before;
}

void AtSpiScreenReaderProbe::Follow(std::function<void()> changed,
                                    std::chrono::milliseconds every) {
  looks_.disconnect();
  QObject::connect(&looks_, &QTimer::timeout, [this, changed = std::move(changed)] {
    if (LookAgain()) changed();
  });
  looks_.start(every);
}

void AtSpiScreenReaderProbe::AskForFlag() {
  if (!bus_ || !bus_->isConnected()) {
    flag_ = false;
    return;
  }
  auto* answer = new QDBusPendingCallWatcher(
      bus_->asyncCall(FlagQuestion(), static_cast<int>(timeout_.count())), &replies_);
  QObject::connect(answer, &QDBusPendingCallWatcher::finished, &replies_,
                   [this](QDBusPendingCallWatcher* reply) {
                     flag_ = FlagOf(reply->reply());
                     reply->deleteLater();
                   });
}

}  // namespace kexa
