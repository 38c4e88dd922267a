// Opening, addressing and closing the nine report channels.
#include "run/report_set.h"

#include <cassert>

namespace l8 {

// Each of the nine channels pairs a file sink with a stream that writes into it. Open fills them,
// Channel hands out the streams, and Close releases one pair. The destructor closes what is still
// open and drops the errors.
ReportSet::~ReportSet() { (void)CloseAll(); }

std::string ReportSet::FileName(const std::string& basename, int channel) {
  // Base SPLD7 and channel 2 give SPLD72.OUT.
  return basename + std::to_string(channel) + ".OUT";
}

Status ReportSet::Open(FileSystem* files, const std::string& basename) {
  // Channel 7 is created last; after a failure the earlier channels stay open.
  for (int n : {1, 2, 3, 4, 5, 6, 8, 9, 7}) {
    std::string name = FileName(basename, n);
    std::unique_ptr<WritableFile> file = files->OpenForWrite(name);
    if (!file) return Status::Error("l8static: cannot create the report file " + name);
    Channel_& channel = channels_[n];
    channel.sink = std::make_unique<FileSink>(std::move(file));
    channel.stream = std::make_unique<OutputStream>(channel.sink.get(), 0);
    channel.name = name;
  }
  return Status::Ok();
}

OutputStream& ReportSet::Channel(int n) {
  assert(n >= 1 && n <= 9 && channels_[n].stream);
  return *channels_[n].stream;
}

bool ReportSet::IsOpen(int n) const {
  return n >= 1 && n <= 9 && channels_[n].stream != nullptr;
}

Status ReportSet::Close(int n) {
  // Closing twice is harmless, so CloseAll may follow single closes.
  if (!IsOpen(n)) return Status::Ok();
  Channel_& channel = channels_[n];
  bool ok = channel.sink->Close();
  // The stream goes first because it holds a bare pointer to the sink.
  channel.stream.reset();
  channel.sink.reset();
  if (!ok) return Status::Error("l8static: cannot write the report file " + channel.name);
  return Status::Ok();
}

Status ReportSet::CloseAll() {
  Status first;
  for (int n = 1; n <= 9; ++n) {
    Status s = Close(n);
    // Later channels are still closed after a failure.
    if (first.ok() && !s.ok()) first = s;
  }
  return first;
}

}  // namespace l8
