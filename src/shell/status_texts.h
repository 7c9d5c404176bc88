#pragma once

#include <QString>

#include "core/session/run_rules.h"
#include "shell/printing.h"

namespace dc::shell {

// The status line after both print jobs went out: the two files written, when the printer
// writes into files.
QString PrintDoneText(const PrintOutcome& outcome);

// The question put to the teacher when a range goes beyond the series of the key in force
// (a refusal for kOutsideSeries): the range, the key and its series.
QString LeavingSeriesText(const RunRefusal& refusal);

}  // namespace dc::shell
