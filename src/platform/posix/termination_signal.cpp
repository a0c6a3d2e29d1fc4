#include "platform/posix/termination_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <cerrno>

namespace kexa {

namespace {

int writeEnd = -1;

void Tell(int) {
  const int saved = errno;
  const char byte = 't';
  [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
  errno = saved;
}

int MakeReader() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  writeEnd = ends[1];
  struct sigaction action {};
  action.sa_handler = Tell;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  return ends[0];
}

}  // namespace

int TerminationSignalReader() {
  static const int reader = MakeReader();
  return reader;
}

}  // namespace kexa
