#include "ui/shell/single_instance.h"

#include <QDataStream>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace kexa {

namespace {

constexpr quint32 kMagic = 0x4b455841;  // "KEXA"
constexpr qint64 kMessageLimit = 1 << 20;
constexpr char kAnswer = 'k';

}  // namespace

QString SingleInstance::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent),
      socketPath_(QDir(folder).filePath(QStringLiteral("kexa.socket"))),
      lock_(QDir(folder).filePath(QStringLiteral("kexa.lock"))) {
  lock_.setStaleLockTime(0);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::Accept);
}

SingleInstance::~SingleInstance() = default;

// The lock decides: listening would silently replace a live copy's socket.
bool SingleInstance::BecomeFirst() {
  if (!lock_.tryLock(100)) return false;
  QLocalServer::removeServer(socketPath_);
  server_.listen(socketPath_);
  return true;
}

bool SingleInstance::HandOver(const QStringList& files, int timeoutMilliseconds) {
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(timeoutMilliseconds)) return false;
  QByteArray message;
  QDataStream(&message, QIODevice::WriteOnly) << kMagic << files;
  socket.write(message);
  if (!socket.waitForBytesWritten(timeoutMilliseconds)) return false;
  while (socket.bytesAvailable() == 0) {
    if (!socket.waitForReadyRead(timeoutMilliseconds)) return false;
  }
  return socket.read(1) == QByteArray(1, kAnswer);
}

void SingleInstance::Accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Receive(socket); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  }
}

void SingleInstance::Receive(QLocalSocket* socket) {
  if (socket->bytesAvailable() > kMessageLimit) {
    socket->abort();
    return;
  }
  QDataStream stream(socket);
  stream.startTransaction();
  quint32 magic = 0;
  QStringList files;
  stream >> magic >> files;
  if (!stream.commitTransaction()) return;
  if (magic != kMagic) {
    socket->abort();
    return;
  }
  socket->write(QByteArray(1, kAnswer));
  socket->flush();
  emit filesHandedOver(files);
}

}  // namespace kexa
