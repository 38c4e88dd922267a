// The presentation main-effects plot drawn from the results record of a
// run: a well-formed picture with one group per control factor, pooled
// factors marked, round ticks, escaped texts, and no failure on a thin
// record.
#include "page/effects_svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/results_fixture.h"
#include "support/xml_check.h"

namespace l8 {
namespace {

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(EffectsSvgTest, OneGroupPerControlFactorPooledOnesMarked) {
  const std::string svg = RenderEffectsSvg(Spld7Run().results);
  EXPECT_EQ(XmlProblem(svg), "") << svg;
  EXPECT_EQ(svg.rfind("<svg id=\"effects-plot\" xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
  EXPECT_EQ(StartTags(svg, "<g class=\"factor"),
            (std::vector<std::string>{
                "<g class=\"factor active\" data-letter=\"A\" data-levels=\"2\">",
                "<g class=\"factor active\" data-letter=\"B\" data-levels=\"2\">",
                "<g class=\"factor pooled\" data-letter=\"C\" data-levels=\"2\">",
                "<g class=\"factor active\" data-letter=\"D\" data-levels=\"2\">",
                "<g class=\"factor pooled\" data-letter=\"E\" data-levels=\"2\">"}));
  EXPECT_EQ(ElementTexts(svg, "<text class=\"pooled-mark\""),
            (std::vector<std::string>{"pooled", "pooled"}));
  // Each factor: its line, two markers, two error bars.
  EXPECT_EQ(Occurrences(svg, "<line class=\"effect\""), 5u);
  EXPECT_EQ(Occurrences(svg, "<circle class=\"marker\""), 10u);
  EXPECT_EQ(Occurrences(svg, "<circle class=\"marker\" data-level=\"1\""), 5u);
  EXPECT_EQ(Occurrences(svg, "<circle class=\"marker\" data-level=\"2\""), 5u);
  EXPECT_EQ(Occurrences(svg, "class=\"error-bar\""), 10u);
  EXPECT_NE(svg.find(">RA ROUGHNESS: main effects on the S/N ratio</text>"), std::string::npos);
  EXPECT_NE(svg.find(">S/N ratio type 1, smaller-the-better; characteristic in MICRON</text>"),
            std::string::npos);
  EXPECT_NE(svg.find("fill=\"#ffffff\"/>"), std::string::npos);  // white background
  EXPECT_EQ(Occurrences(svg, "stroke-dasharray=\"6 4\""), 2u);   // mean line and its legend
  EXPECT_NE(svg.find(">overall mean \xE2\x88\x92" "3.949 dB</text>"), std::string::npos);
  EXPECT_NE(svg.find("(0.330 dB)</text>"), std::string::npos);
  for (const char* name : {">CUTTING SPEED<", ">120M<", ">180M<", ">FLOOD<"}) {
    EXPECT_NE(svg.find(name), std::string::npos) << name;
  }
}

TEST(EffectsSvgTest, TickLabelsAreRoundAndSpanTheErrorBars) {
  const std::string svg = RenderEffectsSvg(Spld7Run().results);
  // Level averages -5.815 - 0.330 to -2.083 + 0.330: ticks -7 to -1 dB.
  const std::vector<std::string> ticks = ElementTexts(svg, "<text text-anchor=\"end\" x=\"62.0\"");
  EXPECT_EQ(ticks, (std::vector<std::string>{"\xE2\x88\x92" "7", "\xE2\x88\x92" "6",
                                             "\xE2\x88\x92" "5", "\xE2\x88\x92" "4",
                                             "\xE2\x88\x92" "3", "\xE2\x88\x92" "2",
                                             "\xE2\x88\x92" "1"}));
}

TEST(EffectsSvgTest, TextsAreEscapedAndAThinRecordStillDraws) {
  RunResults results = Spld7Run().results;
  results.experiment.characteristic = "<b>R&D\x01</b>";
  results.experiment.factors[0].name = "\xC3\x84NDERUNG";  // "ÄNDERUNG" in UTF-8
  results.factors.pop_back();  // E has no analysis
  const std::string svg = RenderEffectsSvg(results);
  EXPECT_EQ(XmlProblem(svg), "");
  EXPECT_NE(svg.find(">&lt;b&gt;R&amp;D\xEF\xBF\xBD&lt;/b&gt;: main effects"), std::string::npos);
  EXPECT_NE(svg.find(">\xC3\x84NDERUNG</text>"), std::string::npos);
  EXPECT_EQ(Occurrences(svg, "<line class=\"effect\""), 4u);  // none for E
  EXPECT_EQ(Occurrences(svg, "<g class=\"factor"), 5u);

  const std::string empty = RenderEffectsSvg(RunResults());
  EXPECT_EQ(XmlProblem(empty), "");
  EXPECT_EQ(Occurrences(empty, "<g class=\"factor"), 0u);
}

// A name as read may be far longer than its panel: it stays whole, on two
// lines and pressed into the panel's width where needed, instead of running
// into the next panel.
TEST(EffectsSvgTest, LongNamesStayWholeWithinTheirPanel) {
  RunResults results = Spld7Run().results;
  results.experiment.factors[0].name = "CUTTING SPEED OF THE LATHE SPINDLE";
  results.experiment.factors[1].name = "FEEDRATE-OF-THE-CROSS-SLIDE";
  results.experiment.factors[0].levels[0] = "120 METRES PER MINUTE";
  const std::string svg = RenderEffectsSvg(results);
  EXPECT_EQ(XmlProblem(svg), "");
  const auto tag_of = [&](const std::string& text) {
    const std::size_t end = svg.find(">" + text + "</text>");
    if (end == std::string::npos) return std::string();
    return svg.substr(svg.rfind("<text", end), end - svg.rfind("<text", end));
  };
  // Five panels of 134.8 units: a name gets 118.8, a level name 61.4. A
  // name with blanks takes two lines; one without is pressed.
  EXPECT_NE(svg.find("<text text-anchor=\"middle\" font-size=\"10.5\">"
                     "<tspan x=\"137.4\" y=\"125.0\">CUTTING SPEED OF</tspan>"
                     "<tspan x=\"137.4\" y=\"137.5\">THE LATHE SPINDLE</tspan></text>"),
            std::string::npos);
  EXPECT_NE(tag_of("FEEDRATE-OF-THE-CROSS-SLIDE")
                .find("textLength=\"118.8\" lengthAdjust=\"spacingAndGlyphs\""),
            std::string::npos);
  EXPECT_NE(tag_of("120 METRES PER MINUTE").find("textLength=\"61.4\""), std::string::npos);
  for (const char* fits : {"DEPTH OF CUT", "180M"}) {
    ASSERT_FALSE(tag_of(fits).empty()) << fits;
    EXPECT_EQ(tag_of(fits).find("textLength"), std::string::npos) << fits;
  }
}

}  // namespace
}  // namespace l8
