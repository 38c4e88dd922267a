// The report page: the whole analysis of a run on one self-contained HTML5
// page for people who will not read the nine fixed-layout reports, drawn
// from the typed results record of the run.
#pragma once

#include <string>
#include <string_view>

#include "results/run_results.h"

namespace l8 {

// The page as UTF-8 HTML5. Self-contained: no <script> element, nothing
// loaded from elsewhere (the style sheet and the main-effects plot are
// inline). Sections in this order, each with its id: summary, factors,
// runs, response, anova, effects, settings. The response tables, the
// tests of the analysis of variance and the t intervals come from the
// record's analysis (results.analysis, read in the run's terms through
// results/classic_statistics.h); the rest from the classic values of the
// record. Tables are <table> elements with <th> headers; numbers are
// right-aligned with a fixed count of decimals per column (S/N values in dB
// with 3), rounded half away from zero from the shortest decimal text of
// the record's value. Texts of the record are escaped, and control
// characters or broken UTF-8 in them show as U+FFFD. Values the run did
// not compute show as an en dash or leave their part out; never fails.
// `effects_svg` is the main-effects plot of the same record
// (RenderEffectsSvg of page/effects_svg.h, which the caller draws so that
// it can also write the plot alone), put inline in the effects section as
// it is.
std::string RenderReportPage(const RunResults& results, std::string_view effects_svg);

}  // namespace l8
