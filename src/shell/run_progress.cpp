/*
 * Forwards a card run's progress to a bar, storing every position but updating and repainting the
 * bar only once kRepaintMilliseconds have passed since the last update.
 */
#include "shell/run_progress.h"

#include <QProgressBar>
#include <utility>

namespace dc::shell {
namespace {

constexpr int kRepaintMilliseconds = 50;

}  // namespace

RunProgress::RunProgress(QProgressBar& bar, std::function<void()> on_start)
    : bar_(bar), on_start_(std::move(on_start)) {
  clock_.start();
}

void RunProgress::RunStarting() {
  if (on_start_) on_start_();
}

void RunProgress::ProgressMaximum(int maximum) {
  bar_.setMaximum(maximum);
  // A new maximum puts the bar back at 0.
  bar_.setValue(0);
}

void RunProgress::ProgressPosition(int position) {
  position_ = position;
  if (clock_.elapsed() >= kRepaintMilliseconds) {
    Update();
    clock_.restart();
  }
}

void RunProgress::Update() {
  // A position past the maximum is not set, but the bar is still repainted.
  if (position_ <= bar_.maximum()) bar_.setValue(position_);
  bar_.repaint();
}

}  // namespace dc::shell
