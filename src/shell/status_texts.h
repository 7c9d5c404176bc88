#pragma once

#include <QString>
#include <optional>

#include "core/series_key.h"
#include "shell/printing.h"

namespace dc::shell {

// The status line after a run of the cards first..last: the key of their series, and which
// part of it they are when they are not the whole series.
QString RunDoneText(int first, int last, const std::optional<SeriesKey>& key);

// The status line after both print jobs went out: the two files written, when the printer
// writes into files.
QString PrintDoneText(const PrintOutcome& outcome);

}  // namespace dc::shell
