#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>

class QLocalSocket;

namespace kexa {

// One copy of the program per user. The first copy holds a lock file in a folder of the
// user's own (the runtime folder) and listens on a local socket beside it; a later copy
// finds the lock taken and hands its file names to the first copy through the socket.
// A lock left by a copy that died is taken over.
class SingleInstance final : public QObject {
  Q_OBJECT

 public:
  static QString DefaultFolder();

  explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the lock and listens; false when another copy holds the lock.
  bool BecomeFirst();
  // A later copy's one attempt to hand the files to the first copy; true once the first
  // copy has taken them.
  bool HandOver(const QStringList& files, int timeoutMilliseconds);

 signals:
  // The first copy: another start asked for this copy with these files.
  void filesHandedOver(const QStringList& files);

 private:
  void Accept();
  void Receive(QLocalSocket* socket);

  QString socketPath_;
  QLockFile lock_;
  QLocalServer server_;
};

}  // namespace kexa
