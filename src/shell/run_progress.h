#pragma once

#include <QElapsedTimer>
#include <functional>

#include "core/run/card_run.h"

class QProgressBar;

namespace dc::shell {

// Shows the progress of a card run on a bar. The run holds the event loop until it ends, so
// the bar is repainted at once, but at most every few tens of milliseconds.
class RunProgress : public CardRunObserver {
 public:
  // `on_start` is called when the cards are about to be made.
  RunProgress(QProgressBar& bar, std::function<void()> on_start);

  void RunStarting() override;
  void ProgressMaximum(int maximum) override;
  void ProgressPosition(int position) override;
  // Shows the last position told, whenever it came.
  void Update();

 private:
  QProgressBar& bar_;
  std::function<void()> on_start_;
  QElapsedTimer clock_;
  int position_ = 0;
};

}  // namespace dc::shell
