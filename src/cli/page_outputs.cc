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

Status WritePageOutputs(const RunResults& results, const RunOptions& options,
                        OutputFiles& outputs) {
  if (!options.html_path.empty()) {
    L8_RETURN_IF_ERROR(outputs.Write(options.html_path, ReportPage(results)));
  }
  if (!options.effects_svg_path.empty()) {
    L8_RETURN_IF_ERROR(outputs.Write(options.effects_svg_path, EffectsSvgFile(results)));
  }
  return Status::Ok();
}

}  // namespace l8
