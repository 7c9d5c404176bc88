#include "shell/termination_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace dc::shell {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// A signal handler can reach nothing but what is global, and may only do what is safe
// between any two instructions of the program: write one byte to a socket, nothing else.
std::atomic<int> signal_socket{-1};
static_assert(std::atomic<int>::is_always_lock_free);

void OnSignal(int /*signal*/) {
  const int saved_errno = errno;
  const char byte = 1;
  // A full socket already holds a wake-up: losing this byte loses nothing.
  [[maybe_unused]] const ssize_t written = ::write(signal_socket.load(), &byte, 1);
  errno = saved_errno;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> on_signal, QObject* parent)
    : QObject(parent), on_signal_(std::move(on_signal)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_) != 0) {
    sockets_[0] = sockets_[1] = -1;
    return;  // no way to hear the signals: they keep their default action
  }
  notifier_ = new QSocketNotifier(sockets_[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Arrived(); });
  signal_socket.store(sockets_[0]);

  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals) sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  if (sockets_[0] < 0) return;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int signal : kSignals) sigaction(signal, &action, nullptr);
  signal_socket.store(-1);
  delete notifier_;
  ::close(sockets_[0]);
  ::close(sockets_[1]);
}

void TerminationSignals::Arrived() {
  char bytes[16];
  while (::read(sockets_[1], bytes, sizeof bytes) > 0) {
  }
  if (on_signal_) on_signal_();
}

}  // namespace dc::shell
