// The plots of an analysis of any array: the drawings of array_plots.h
// rendered, named by the source's characteristic and units.
#include "page/array_svgs.h"

#include <optional>

#include "page/array_plots.h"
#include "page/effects_plot.h"
#include "page/interaction_plot.h"

namespace l8 {
namespace {

// Characteristic and units are handed on as they stand; the plot builders clean them with
// CleanUtf8. An empty characteristic also replaces the default "y".
ArrayPlotTexts TextsOf(const AnalysisSource& source) {
  ArrayPlotTexts texts;
  texts.characteristic = source.characteristic;
  texts.units = source.units;
  return texts;
}

}  // namespace

std::string ArrayEffectsSvg(const AnalysisSource& source, const ArrayExperiment& experiment,
                            const ArrayAnalysis& analysis) {
  // The renderer keeps a reference to the plot while it draws. The temporary lives until the full
  // expression ends, and the returned string is independent of it.
  return RenderEffectsPlot(ArraySnEffectsPlot(experiment, analysis, TextsOf(source)));
}

std::string ArrayMeanEffectsSvg(const AnalysisSource& source, const ArrayExperiment& experiment,
                                const ArrayAnalysis& analysis) {
  return RenderEffectsPlot(ArrayMeanEffectsPlot(experiment, analysis, TextsOf(source)));
}

std::vector<std::string> ArrayInteractionSvgs(const AnalysisSource& source,
                                              const ArrayExperiment& experiment,
                                              const ArrayAnalysis& analysis) {
  std::vector<std::string> svgs;
  // The range-for keeps the returned vector alive for the whole loop. Each SVG has the position of
  // its plot, so the analysis' order is kept.
  for (const InteractionPlot& plot : ArrayInteractionPlots(experiment, analysis, TextsOf(source))) {
    svgs.push_back(RenderInteractionPlot(plot));
  }
  return svgs;
}

}  // namespace l8
