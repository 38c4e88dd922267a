// RenderEffectsSvg: the classic run's results record as an effects plot
// drawing, drawn by RenderEffectsPlot.
#include "page/effects_svg.h"

#include "base/text_encoding.h"
#include "page/effects_plot.h"

namespace l8 {
namespace {

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The title and subtitle: the characteristic, the S/N type and the units.
void Heading(const RunResults& results, EffectsPlot& plot) {
  const std::string characteristic = CleanUtf8(results.experiment.characteristic);
  const std::string units = CleanUtf8(results.experiment.units);
  const std::string sn_name = Lower(CleanUtf8(results.run.sn_name));
  plot.title = "Main effects on the S/N ratio";
  if (!characteristic.empty()) plot.title = characteristic + ": main effects on the S/N ratio";
  plot.subtitle = "S/N ratio";
  plot.subtitle += " type " + std::to_string(results.run.sn_type);
  if (!sn_name.empty()) plot.subtitle += ", " + sn_name;
  if (!units.empty()) plot.subtitle += "; characteristic in " + units;
}

}  // namespace

// The plot's values; texts as the page shows them (CleanUtf8), so that a
// control character in an input text cannot break the picture. The single
// precision values are widened as they are, and a factor without its
// analysis keeps its texts but has no points.
std::string RenderEffectsSvg(const RunResults& results) {
  EffectsPlot plot;
  Heading(results, plot);
  plot.overall_mean = results.overall_mean_db;
  plot.legend_sd = results.sd_factor_db;
  const ResultsExperiment& experiment = results.experiment;
  for (std::size_t i = 0; i < experiment.factors.size(); ++i) {
    const DescribedFactor& d = experiment.factors[i];
    EffectsPanel p;
    p.letter = CleanUtf8(d.letter);
    p.name = CleanUtf8(d.name);
    for (int l = 0; l < 2; ++l) p.level_names.push_back(CleanUtf8(d.levels[l]));
    p.sd = results.sd_factor_db.value_or(0);
    if (i < results.factors.size()) {
      const AnalysedFactor& a = results.factors[i];
      for (int l = 0; l < 2; ++l) p.means.push_back(a.level_means_db[l]);
      p.sd = a.sd_db.value_or(*p.sd);
      p.pooled = a.pooled.value_or(false);
    }
    plot.panels.push_back(p);
  }
  return RenderEffectsPlot(plot);
}

}  // namespace l8
