#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/run/run_model.h"
#include "core/session/run_session.h"
#include "sheet/plan/sheet_plan.h"

namespace dc::web {

// The engine's answers to the page, as JSON text (UTF-8). Every value in them comes from the
// core: the session, its rules and the catalogue of texts.

// The JSON text of a value; text that is not UTF-8 is replaced, never thrown over.
std::string Dump(const nlohmann::json& value);

// {"ok":false,"error":"…"}: a command refused; the session is as it was.
std::string RefusalJson(std::string_view message);
// The same for a command that changed the session (a run that failed), with its state.
std::string FailureJson(std::string_view message, const RunSession& session);

// What the page shows of the session after a command: the choice, the count of cards it asks
// for ("Всего карточек:  8", or why it cannot be made), the key in force and whether the run
// shown can be saved and printed.
nlohmann::json StateJson(const RunSession& session);

// The run shown: what was asked, its key and status line, the state, and the two panes'
// documents as lines of runs (a regular run as its text, a styled one as ["b" or "i", text]).
std::string RunJson(const RunSession& session);

// The sheets of a run as the core lays them out, for the page to draw: whether the cards fit
// (and, when not, the words that say so and the count that would), the line height of the
// typeface, and every page of `kind` with its texts (left or right end, the top of the line,
// size, bold, text), its lines and its QR codes, in points.
std::string SheetJson(const SheetPlan& plan, SheetKind kind);

// The sheet's choices as the page sends them (see dc_sheet), read and held to the sheet's own
// limits; nothing when they are not such choices.
struct SheetChoices {
  SheetOptions options;
  SheetKind kind = SheetKind::kCards;
};
std::optional<SheetChoices> SheetChoicesOf(std::string_view json);

}  // namespace dc::web
