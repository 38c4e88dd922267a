// The page and the plot, rendered for a run's set of outputs.
#include "cli/page_outputs.h"

#include "page/effects_svg.h"
#include "page/report_page.h"

namespace l8 {

std::string ReportPage(const RunResults& results) {
  return RenderReportPage(results, RenderEffectsSvg(results));
}

std::string EffectsSvgFile(const RunResults& results) {
  // An XML declaration may stand only at the very start of a document, so it is added here and not
  // to the text that ReportPage places inside the page.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + RenderEffectsSvg(results);
}

void AddPageOutputs(const RunResults& results, const OutputPaths& paths, OutputSet* set) {
  if (!paths.html.empty()) {
    // The lambda holds a reference, not a copy.
    set->Add(paths.html, [&results](TextSink& sink) { sink.Append(ReportPage(results)); });
  }
  if (!paths.effects_svg.empty()) {
    set->Add(paths.effects_svg, [&results](TextSink& sink) { sink.Append(EffectsSvgFile(results)); });
  }
}

}  // namespace l8
