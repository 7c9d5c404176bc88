// The QR codes on the cards as a phone reads them: the printed page rendered at 150 dpi and
// read by a real decoder (zbarimg).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "sheet_reading.h"
#include "sheet_run.h"
#include "support/word_processor.h"

namespace dc::sheet::test {
namespace {

using shell::test::PdfQrCodes;

// Each expected code is this base, then "#key=" with the run's key, then "&card=" with the card's
// number counted from 1.
constexpr const char* kAddress = "https://school.example.org/decimal-cards/";

TEST(QrCodes, EveryCardOpensItsOwnCheckPage) {
  // Skips rather than fails where the decoder is absent, so the rest of the suite still runs.
  if (!dc::test::Installed("zbarimg")) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
  // The run holds thirty cards, and the page count and card range below hard-code the same 30;
  // change them together.
  const SheetRun run = MakeRun(7, 2, 1, 30, 5);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    int per_page;
    bool name_line;
  } cases[] = {{1, true}, {6, true}, {8, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.per_page) + " a page");
    SheetSettings settings;
    settings.cards_per_page = c.per_page;
    settings.name_line = c.name_line;
    settings.check_address = kAddress;
    const SheetLayout layout(run.model, settings);
    // A sheet that does not fit would not print the codes the decoder is expected to find.
    ASSERT_TRUE(layout.CardsFit());
    const QString path = dir.filePath(QStringLiteral("cards.pdf"));
    ASSERT_TRUE(WritePdf(path, layout, SheetKind::kCards));
    // Ceiling division: at 8 a page, (30 + 7) / 8 = 4 pages, the last holding cards 25 to 30.
    const int pages = (30 + c.per_page - 1) / c.per_page;
    for (int page = 0; page < pages; ++page) {
      QStringList expected;
      // On page index p the cards run from p * per_page + 1 to the smaller of 30 and (p + 1) *
      // per_page.
      for (int card = page * c.per_page + 1; card <= std::min(30, (page + 1) * c.per_page);
           ++card) {
        expected.append(QString::fromUtf8(kAddress) + QStringLiteral("#key=") + run.key +
                        QStringLiteral("&card=") + QString::number(card));
      }
      // Pages are numbered from 1 here, and the page is rendered at 150 dpi.
      QStringList read = PdfQrCodes(path, page + 1, 150);
      // Both lists are sorted, so the order in which the decoder finds codes on the page does not
      // matter.
      read.sort();
      expected.sort();
      EXPECT_EQ(read, expected) << "page " << page + 1;
    }
  }
}

}  // namespace
}  // namespace dc::sheet::test
