// The page's plots: the effects plot of every factor, and one interaction
// plot per interaction of the model.
#include "base/text_encoding.h"
#include "page/array_page_sections.h"
#include "page/array_svgs.h"

namespace l8 {

// The section is built in one string: a figure for the analysed quantity, then one for the run
// means. What the first caption calls the averaged quantity follows EtaIsRunMean, so the raw types
// read "run mean" and the rest "S/N ratio".
std::string ArrayEffectsSection(const ArrayPageInput& in) {
  const std::string eta = EtaIsRunMean(in.analysis) ? "run mean" : "S/N ratio";
  std::string out = "<section id=\"effects\">\n<h2>Effects</h2>\n<figure>\n" +
                    ArrayEffectsSvg(in.source, in.experiment, in.analysis) +
                    "<figcaption>Average " + eta +
                    " at each level of every factor; the bars show \xC2\xB1"
                    "1 standard "
                    "deviation of a level average (from the error after pooling), the dashed line "
                    "the overall mean. Pooled factors are grey.</figcaption>\n</figure>\n";
  // The second caption depends on whether the options hold a target: with one it explains the
  // dotted target line and the adjustment factor, without one it says whose error bars and grey
  // are drawn. The std::string around the choice is needed because both branches are literals,
  // which + cannot join to each other.
  out += "<figure>\n" + ArrayMeanEffectsSvg(in.source, in.experiment, in.analysis) +
         "<figcaption>Average of the run means at each level" +
         std::string(in.analysis.options.target
                         ? ", for the second step: the target is dotted, and the adjustment "
                           "factor moves the mean with little effect on the S/N ratio."
                         : "; the bars and the grey of pooled factors are those of the means' "
                           "model.") +
         "</figcaption>\n</figure>\n";
  return out + "</section>\n";
}

std::string ArrayInteractionsSection(const ArrayPageInput& in) {
  // Without interactions in the options the result is empty, so the page gets neither a heading
  // nor an empty frame.
  if (in.analysis.options.interactions.empty()) return "";
  std::string out = "<section id=\"interactions\">\n<h2>Interactions</h2>\n<p>The average " +
                    std::string(EtaIsRunMean(in.analysis) ? "run mean" : "S/N ratio") +
                    " of each pair of levels: one line per level of the second factor across "
                    "the levels of the first. Lines that are not parallel show an "
                    "interaction.</p>\n<div class=\"interaction-plots\">\n";
  // Each plot gets its own figure, in the order returned. The SVG is put in as markup and must not
  // be escaped.
  for (const std::string& svg : ArrayInteractionSvgs(in.source, in.experiment, in.analysis)) {
    out += "<figure>\n" + svg + "</figure>\n";
  }
  return out + "</div>\n</section>\n";
}

}  // namespace l8
