// The presentation main-effects plot: an SVG picture drawn from the typed
// results record of a run, for reports and slides. Unlike the
// saved screen picture it has a white background, a dB axis with round
// ticks, one panel per control factor with its letter, name and level
// names, error bars of one standard deviation of a level average at both
// levels, a dashed line at the overall mean, and pooled factors in light
// grey marked "pooled". Shapes and tones stay distinguishable in grey-scale
// print (dark solid line and filled markers against light grey open ones).
#pragma once

#include <string>

#include "results/run_results.h"

namespace l8 {

// The <svg id="effects-plot"> element (with its namespace, no XML
// declaration, so that it serves both as a file of its own and inline in an
// HTML page), UTF-8. Reads experiment (characteristic, units, factors with
// letter, name and level names), run.sn_name and run.sn_type,
// overall_mean_db, sd_factor_db and factors (level_means_db, sd_db,
// pooled). Every control factor gets one <g class="factor active"
// data-letter="A" data-levels="2"> ("factor pooled" when pooled) holding its
// panel texts, error bars, line and its <circle class="marker"
// data-level="1"> and "2", pooled ones included; drawn by RenderEffectsPlot
// (effects_plot.h). A name too wide for its panel takes two lines
// (<tspan>s split at a blank), and a text still too wide is pressed into
// the panel with textLength. Values the run did not compute (those after
// the verdict in an aborted run: no error bars then), and a factor without
// its analysis, leave their part out; never fails.
std::string RenderEffectsSvg(const RunResults& results);

}  // namespace l8
