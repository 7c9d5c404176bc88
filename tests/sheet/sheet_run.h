#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/documents/card_documents.h"
#include "core/documents/document.h"
#include "core/run/card_run.h"
#include "core/run/run_model.h"
#include "core/series/series_key.h"
#include "core/session/run_rules.h"
#include "generators/dispatch_table.h"
#include "sheet/paint/sheet_layout.h"
#include "sheet/paint/sheet_pdf.h"

namespace dc::sheet::test {

// A card run and its two documents, as the window holds them.
struct SheetRun {
  CardRun model;
  Document cards;
  Document answers;
  QString key;
};

inline SheetRun MakeRun(int action, int level, int first, int last, uint64_t seed) {
  SheetRun run;
  CardRunRequest request = RequestOf({action, level, first, last}, seed, MakeExample);
  RunContext ctx;
  run.model = MakeCardRun(request, ctx);
  WriteRunDocuments(run.model, run.cards, run.answers);
  if (run.model.key) run.key = QString::fromStdString(FormatSeriesKey(*run.model.key));
  return run;
}

// The groups of lines between empty lines of a document: a card or an answers block each.
inline std::vector<QStringList> LineGroups(const Document& document) {
  std::vector<QStringList> groups;
  bool open = false;
  for (const auto& line : document.LineTexts()) {
    if (line.empty()) {
      open = false;
      continue;
    }
    if (!open) groups.emplace_back();
    open = true;
    groups.back().append(QString::fromStdString(line));
  }
  return groups;
}

inline bool WritePdf(const QString& path, const SheetLayout& layout, SheetKind kind) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  return WriteSheetPdf(file, layout, kind, QStringLiteral("test"));
}

}  // namespace dc::sheet::test
