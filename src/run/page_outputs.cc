// WritePageOutputs: the page and the plot, rendered and written.
#include "run/page_outputs.h"

#include "plot/effects_svg.h"
#include "report/report_page.h"
#include "run/atomic_file.h"

namespace l8 {

std::string ReportPage(const nlohmann::json& results) {
  return RenderReportPage(results, RenderEffectsSvg(results));
}

Status WritePageOutputs(const nlohmann::json& results, const std::string& html_path,
                        const std::string& effects_svg_path) {
  if (!html_path.empty()) {
    L8_RETURN_IF_ERROR(WriteFileAtomically(html_path, ReportPage(results), "report page"));
  }
  if (!effects_svg_path.empty()) {
    // The plot alone is an SVG file: it gets its XML declaration.
    const std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + RenderEffectsSvg(results);
    L8_RETURN_IF_ERROR(WriteFileAtomically(effects_svg_path, svg, "main-effects plot"));
  }
  return Status::Ok();
}

}  // namespace l8
