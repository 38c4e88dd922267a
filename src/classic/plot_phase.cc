// The main-effects plot step of a run: the scale line in the run log and on
// the console, the plot drawn on the in-memory graphics screen, shown on the
// console as a text picture until a key is pressed, and saved as an SVG
// picture next to the report files.
#include <memory>
#include <string>
#include <vector>

#include "classic/graphics_screen.h"
#include "classic/main_effects_plot.h"
#include "classic/run_phases.h"
#include "classic/svg_picture.h"
#include "classic/text_picture.h"

namespace l8 {

Status RunPlotPhase(const ExperimentDesign& design, const PooledAnalysis& pooled,
                    int16_t graphics_mode, const std::string& basename,
                    ConsoleSession& console, ReportSet& reports, FileSystem& files) {
  if (graphics_mode == 0) return Status::Ok();

  PlotRange range;
  L8_RETURN_IF_ERROR(PlotValueRange(design, pooled.analysis, pooled.decision, &range));
  const std::string scale = ScaleLine(range);
  reports.Channel(7).Line(scale);
  console.out().Line(scale);
  console.Pause(2);

  MemoryScreen screen;
  screen.SelectMode(graphics_mode);
  screen.Clear();
  L8_RETURN_IF_ERROR(
      DrawMainEffects(design, pooled.analysis, pooled.decision, range, &screen));

  // The console shows the graphics screen: cleared, then the picture down to
  // its last non-empty row, so that it stands whole on an 80 x 25 terminal
  // with the cursor below it.
  console.Clear();
  std::vector<std::string> picture = TextPicture(screen);
  while (!picture.empty() && picture.back().empty()) picture.pop_back();
  for (const std::string& row : picture) console.out().Utf8Text(row).EndLine();
  console.Pause(0);
  screen.SelectMode(0);

  const std::string name = PictureFileName(basename);
  std::string reason;
  std::unique_ptr<WritableFile> file = files.OpenForWrite(name, &reason);
  if (!file) return Status::Output("l8static: cannot create the picture file " + name + ": " + reason);
  file->Append(SvgPicture(screen));
  if (!file->Close()) {
    reason = file->error();
    return Status::Output("l8static: cannot write the picture file " + name +
                         (reason.empty() ? "" : ": " + reason));
  }
  console.out().Line(" MAIN-EFFECTS PLOT SAVED AS " + name);
  return Status::Ok();
}

}  // namespace l8
