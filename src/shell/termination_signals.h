#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace dc::shell {

// Turns SIGTERM, SIGHUP and SIGINT (a session logout, `kill`, Ctrl+C in the terminal) into a
// call of `on_signal` from the event loop, so that the program ends the way it ends when the
// user closes the window. One object at a time; it gives the signals back to their default
// action when destroyed.
class TerminationSignals : public QObject {
 public:
  explicit TerminationSignals(std::function<void()> on_signal, QObject* parent = nullptr);
  ~TerminationSignals() override;

  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 private:
  void Arrived();

  std::function<void()> on_signal_;
  int sockets_[2] = {-1, -1};  // the handler writes into [0], the event loop reads [1]
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace dc::shell
