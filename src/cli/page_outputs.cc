// WritePageOutputs: the page and the plot, rendered and written.
#include "cli/page_outputs.h"

#include "page/effects_svg.h"
#include "page/report_page.h"

namespace l8 {

std::string ReportPage(const RunResults& results) {
  return RenderReportPage(results, RenderEffectsSvg(results));
}

std::string EffectsSvgFile(const RunResults& results) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + RenderEffectsSvg(results);
}

Status WritePageOutputs(const RunResults& results, const OutputPaths& paths,
                        OutputFiles& outputs) {
  if (!paths.html.empty()) {
    L8_RETURN_IF_ERROR(outputs.Write(paths.html, ReportPage(results)));
  }
  if (!paths.effects_svg.empty()) {
    L8_RETURN_IF_ERROR(outputs.Write(paths.effects_svg, EffectsSvgFile(results)));
  }
  return Status::Ok();
}

}  // namespace l8
