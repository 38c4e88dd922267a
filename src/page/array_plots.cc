// The plots of an analysis of any array. Until the drawing code for any
// number of levels is in, the effects plot is a bare outline with the
// groups and markers the page's readers look for.
#include "page/array_plots.h"

#include "base/text_encoding.h"

namespace l8 {

std::string ArrayEffectsSvg(const AnalysisSource& source, const ArrayExperiment& experiment,
                            const ArrayAnalysis& analysis) {
  std::string svg =
      "<svg id=\"effects-plot\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 760 300\">\n"
      "<title>" + XmlEscape(CleanUtf8(source.characteristic)) + "</title>\n";
  for (std::size_t f = 0; f < experiment.factors.size(); ++f) {
    const ArrayFactor& factor = experiment.factors[f];
    bool pooled = false;
    for (const std::string& term : analysis.anova.pooled) pooled = pooled || term == factor.letter;
    svg += "<g class=\"factor " + std::string(pooled ? "pooled" : "active") + "\" data-letter=\"" +
           XmlEscape(factor.letter) + "\" data-levels=\"" +
           std::to_string(factor.level_names.size()) + "\">";
    for (std::size_t j = 0; j < factor.level_names.size(); ++j) {
      svg += "<circle class=\"marker\" data-level=\"" + std::to_string(j + 1) + "\" cx=\"" +
             std::to_string(20 + 40 * f + 10 * j) + "\" cy=\"150\" r=\"3\"/>";
    }
    svg += "</g>\n";
  }
  return svg + "</svg>\n";
}

std::vector<std::string> ArrayInteractionSvgs(const AnalysisSource&, const ArrayExperiment&,
                                              const ArrayAnalysis& analysis) {
  std::vector<std::string> svgs;
  for (const InteractionCells& cells : analysis.interactions) {
    svgs.push_back("<svg class=\"interaction-plot\" data-term=\"" + XmlEscape(cells.term) +
                   "\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 380 260\"></svg>\n");
  }
  return svgs;
}

}  // namespace l8
