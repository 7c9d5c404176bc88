// Moodle XML question files, read back by libxml2's xmllint: a category question, then one
// cloze question for each card with the elements Moodle's importer reads.
#include "core/quiz/moodle_xml.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "core/series/series_key.h"
#include "core/session/run_rules.h"
#include "generators/dispatch_table.h"
#include "support/hand_card.h"
#include "support/word_processor.h"
#include "support/xml_reader.h"

namespace dc {
namespace {

namespace fs = std::filesystem;
using test::ExampleRow;
using test::HandCard;
using test::kEdgeRows;
using test::XPathValue;

// Each test builds its XML in memory, writes it to one scratch file and reads it back with
// xmllint. Without xmllint the whole fixture skips.
class MoodleXml : public testing::Test {
 protected:
  void SetUp() override {
    if (!test::Installed("xmllint")) {
      GTEST_SKIP() << "xmllint is not installed (Debian package libxml2-utils)";
    }
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Writes `text` to a file and checks that it is well formed.
  fs::path WellFormedFile(const std::string& text) {
    // Every call writes the same file name and replaces the previous contents.
    const fs::path file = folder_ / "questions.xml";
    std::ofstream(file, std::ios::binary) << text;
    std::string messages;
    EXPECT_TRUE(test::XmlWellFormed(file, messages)) << messages << text;
    return file;
  }

 private:
  // The process id keeps test processes that run at the same time out of each other's folders, and
  // TearDown removes the folder after every test.
  fs::path folder_ = fs::temp_directory_path() / ("dc_moodle_xml_" + std::to_string(::getpid()));
};

TEST_F(MoodleXml, CardAsOneClozeQuestion) {
  // The file is built as start, card, end. The start adds a category question, so one card makes
  // two questions.
  std::string text;
  AppendMoodleXmlStart("$course$/Десятичные дроби/СВДД сложный 1–30", text);
  ASSERT_TRUE(AppendMoodleXmlCard(3, HandCard(17, kEdgeRows), text));
  AppendMoodleXmlEnd(text);
  const fs::path file = WellFormedFile(text);

  // The first question is the category itself: its type is category and it holds the text given to
  // the start.
  EXPECT_EQ(XPathValue(file, "count(/quiz/question)"), "2");
  EXPECT_EQ(XPathValue(file, "string(/quiz/question[1]/@type)"), "category");
  EXPECT_EQ(XPathValue(file, "string(/quiz/question[1]/category/text)"),
            "$course$/Десятичные дроби/СВДД сложный 1–30");
  const std::string question = "/quiz/question[2]";
  EXPECT_EQ(XPathValue(file, "string(" + question + "/@type)"), "cloze");
  EXPECT_EQ(XPathValue(file, "string(" + question + "/name/text)"), "Вариант 3.17");
  EXPECT_EQ(XPathValue(file, "string(" + question + "/questiontext/@format)"), "html");
  // Unlike GIFT, the expression keeps its colon and equals sign unescaped. Each blank has the form
  // {1:NUMERICAL:=answer:0}: weight 1, a point in place of the decimal comma, and zero tolerance.
  EXPECT_EQ(XPathValue(file, "string(" + question + "/questiontext/text)"),
            "<p>1) 0,35 + 0,4 = {1:NUMERICAL:=0.75:0}</p>\n"
            "<p>2) 66,737 − 58 = {1:NUMERICAL:=8.737:0}</p>\n"
            "<p>3) 0,512 · 78,125 = {1:NUMERICAL:=40:0}</p>\n"
            "<p>4) 12 : 0,5 = {1:NUMERICAL:=24:0}</p>\n"
            "<p>5) 0,005 · 0,001 = {1:NUMERICAL:=0.000005:0}</p>\n"
            "<p>6) 0,0001 : 20 = {1:NUMERICAL:=0.000005:0}</p>\n"
            "<p>7) 999999999,5 + 0,5 = {1:NUMERICAL:=1000000000:0}</p>\n"
            "<p>8) 1234567,89 · 1000 = {1:NUMERICAL:=1234567890:0}</p>\n"
            "<p>9) 5000000000,25 − 0,25 = {1:NUMERICAL:=5000000000:0}</p>\n"
            "<p>10) 0 : 3,7 = {1:NUMERICAL:=0:0}</p>\n"
            "<p>11) 3,2 · 1 = {1:NUMERICAL:=3.2:0}</p>\n"
            "<p>12) 1 : 0,8 = {1:NUMERICAL:=1.25:0}</p>\n");
  EXPECT_EQ(XPathValue(file, "count(" + question + "/generalfeedback/text)"), "1");
  // The default grade equals the number of blanks, which is twelve for a card.
  EXPECT_EQ(XPathValue(file, "string(" + question + "/defaultgrade)"), "12");
  EXPECT_EQ(XPathValue(file, "string(" + question + "/penalty)"), "0.3333333");
  EXPECT_EQ(XPathValue(file, "string(" + question + "/hidden)"), "0");
}

TEST_F(MoodleXml, SpecialCharactersOfXmlAndClozeEscaped) {
  // Category and name come back unchanged after parsing, although they hold <, &, >, both kinds of
  // quotes and the CDATA end marker.
  const std::string category = "$course$/A & B <C> ]]> \"D\" 'E'";
  const std::string name = "x < y & z > w ]]>";
  // Each ClozeBlank pairs the text before the blank with its printed answer, which uses a decimal
  // comma. The first text even holds a literal blank in braces.
  const std::vector<ClozeBlank> blanks = {{"1) a < b & c > d ]]> {1:NUMERICAL:=9}", "2,5"},
                                          {"2) <![CDATA[ ]]>", "-0,000005"}};
  std::string text;
  AppendMoodleXmlStart(category, text);
  ASSERT_TRUE(AppendMoodleClozeQuestion(name, blanks, text));
  AppendMoodleXmlEnd(text);
  const fs::path file = WellFormedFile(text);

  EXPECT_EQ(XPathValue(file, "string(/quiz/question[1]/category/text)"), category);
  EXPECT_EQ(XPathValue(file, "string(/quiz/question[2]/name/text)"), name);
  // The question text is HTML: its texts' own characters are escaped once more for it, and a
  // brace cannot open a blank.
  EXPECT_EQ(XPathValue(file, "string(/quiz/question[2]/questiontext/text)"),
            "<p>1) a &lt; b &amp; c &gt; d ]]&gt; &#123;1:NUMERICAL:=9&#125; = "
            "{1:NUMERICAL:=2.5:0}</p>\n"
            "<p>2) &lt;![CDATA[ ]]&gt; = {1:NUMERICAL:=-0.000005:0}</p>\n");
  // Two blanks give a default grade of 2.
  EXPECT_EQ(XPathValue(file, "string(/quiz/question[2]/defaultgrade)"), "2");
}

// A whole run of 30 cards: 30 cloze questions, each with every element the importer reads,
// and 360 blanks.
TEST_F(MoodleXml, RunOfThirtyCards) {
  // These are action 7, level 2, cards 1 to 30 and seed 12345, matching the category checked
  // below. run.key is dereferenced there, so this seed must yield a series key.
  CardRunRequest request = RequestOf({7, 2, 1, 30}, 12345, MakeExample);
  RunContext ctx;
  const CardRun run = MakeCardRun(request, ctx);
  ASSERT_TRUE(run.Completed());
  TextBuffer text;
  ASSERT_TRUE(WriteMoodleXml(run, text));
  const fs::path file = WellFormedFile(text.ToString());

  EXPECT_EQ(XPathValue(file, "string(/quiz/question[1]/category/text)"),
            "$course$/Десятичные дроби/АДсДД средний 1–30 " + FormatSeriesKey(*run.key));
  // Every cloze question carries each element the importer reads. In the next check, position()
  // counts within the cloze set, so the k-th question must be named Вариант 7.k.
  EXPECT_EQ(XPathValue(file, "count(/quiz/question[@type='cloze'])"), "30");
  EXPECT_EQ(XPathValue(file,
                       "count(/quiz/question[@type='cloze'][name/text and "
                       "questiontext[@format='html']/text and generalfeedback/text and "
                       "defaultgrade='12' and penalty and hidden='0'])"),
            "30");
  // In order, "Вариант 7.1" to "Вариант 7.30".
  EXPECT_EQ(XPathValue(file,
                       "count(/quiz/question[@type='cloze'][name/text = concat('Вариант 7.', "
                       "position())])"),
            "30");
  // string(/quiz) joins every text node after parsing, so blanks are counted in the decoded
  // question texts: 30 cards times 12 blanks gives 360.
  const std::optional<std::string> all_text = XPathValue(file, "string(/quiz)");
  ASSERT_TRUE(all_text);
  size_t blanks = 0;
  for (size_t at = all_text->find("{1:NUMERICAL:="); at != std::string::npos;
       at = all_text->find("{1:NUMERICAL:=", at + 1)) {
    ++blanks;
  }
  EXPECT_EQ(blanks, 360u);
}

TEST_F(MoodleXml, CardWithAnAnswerThatIsNoNumberIsRefused) {
  std::array<ExampleRow, kExamplesPerCard> rows = kEdgeRows;
  // NaN in the first example is enough to refuse the whole card, and the prefilled buffer shows
  // that nothing of the card was appended.
  rows[0].answer = std::numeric_limits<double>::quiet_NaN();
  std::string out = "before";
  EXPECT_FALSE(AppendMoodleXmlCard(1, HandCard(1, rows), out));
  EXPECT_EQ(out, "before");
}

}  // namespace
}  // namespace dc
