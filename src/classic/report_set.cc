// Opening, addressing and closing the nine report channels.
#include "classic/report_set.h"

#include <cassert>

namespace l8 {

// Guards, opens, addresses and closes a set of report files, turning bare line feeds into CR LF on
// the way to disk. A run takes the lock, opens all channels, writes through their streams and
// closes them. The destructor closes what is still open before the lock member is released, but
// drops any failure, so a caller that must know calls CloseAll itself.
ReportSet::~ReportSet() { (void)CloseAll(); }

// Copies the text in runs, cutting only at a line feed that has no CR before it: "a\nb" is
// appended as "a", CR LF, "b", while an existing CR LF passes through inside its run.
void ReportSet::FileSink::Put(std::string_view chars) {
  if (chars.empty()) return;
  std::size_t start = 0;
  for (std::size_t i = chars.find('\n'); i != std::string_view::npos;
       i = chars.find('\n', i + 1)) {
    // The CR may have ended the previous call: "a\r" followed by "\nb" must not gain a second CR.
    const bool after_cr = i > 0 ? chars[i - 1] == '\r' : after_cr_;
    if (!after_cr) {
      file_->Append(chars.substr(start, i - start));
      file_->Append("\r\n");
      start = i + 1;
    }
  }
  file_->Append(chars.substr(start));
  line_open_ = chars.back() != '\n';
  after_cr_ = chars.back() == '\r';
}

std::string ReportSet::FileName(const std::string& basename, int channel) {
  return basename + std::to_string(channel) + ".OUT";
}

namespace {

constexpr int kOpenOrder[] = {1, 2, 3, 4, 5, 6, 8, 9, 7};

bool EndsWith(const std::string& name, const char* end) {
  const std::size_t size = std::char_traits<char>::length(end);
  return name.size() >= size && name.compare(name.size() - size, size, end) == 0;
}

Status CannotCreate(const std::string& name, const std::string& reason) {
  const char* what = EndsWith(name, ".OUT")   ? "the report file "
                     : EndsWith(name, ".SVG") ? "the picture file "
                                              : "the file ";
  return Status::Output("l8static: cannot create " + std::string(what) + name + ": " + reason);
}

}  // namespace

// For "out/EXP" the result is "out/.EXP.lock"; without a slash, "EXP" gives ".EXP.lock".
std::string ReportSet::LockFileName(const std::string& basename) {
  // The dot goes before the last component, so that the lock file stands in
  // the folder of the reports also when the base name has one.
  const std::size_t slash = basename.rfind('/');
  const std::size_t leaf = slash == std::string::npos ? 0 : slash + 1;
  return basename.substr(0, leaf) + "." + basename.substr(leaf) + ".lock";
}

Status ReportSet::Lock(FileSystem* files, const std::string& basename) {
  if (files->TryLock(LockFileName(basename), &lock_)) return Status::Ok();
  return Status::Error("l8static: another run is writing the reports of " + basename +
                       " in this folder");
}

Status ReportSet::Open(FileSystem* files, const std::string& basename,
                       const std::vector<std::string>& also_written,
                       const std::vector<NamedFile>& inputs) {
  std::vector<std::string> names;
  for (int n : kOpenOrder) names.push_back(FileName(basename, n));
  names.insert(names.end(), also_written.begin(), also_written.end());
  // The inputs are looked up once for all the names.
  std::vector<std::string> input_identities;
  for (const NamedFile& input : inputs) input_identities.push_back(files->Identity(input.name));
  // This pass finishes for all names before the loop below opens anything, so a refusal here
  // leaves earlier reports intact.
  for (const std::string& name : names) {
    std::string reason;
    if (!files->CanWrite(name, &reason)) return CannotCreate(name, reason);
    // Replacing the file would destroy an input the run has just read.
    const std::string identity = files->Identity(name);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      const NamedFile& input = inputs[i];
      // An empty identity counts as no match, even when the input's identity is empty too.
      if (identity.empty() || identity != input_identities[i]) continue;
      return CannotCreate(name, "it is " + input.what + " " + input.ShownName() +
                                    (input.name == name ? "" : " under another name"));
    }
  }
  for (int n : kOpenOrder) {
    std::string name = FileName(basename, n);
    std::string reason;
    std::unique_ptr<WritableFile> file = files->OpenForWrite(name, &reason);
    if (!file) return CannotCreate(name, reason);
    Channel_& channel = channels_[n];
    channel.sink = std::make_unique<FileSink>(std::move(file));
    // The stream keeps a plain pointer to the sink, so the sink is created first and must stay in
    // place while the stream exists.
    channel.stream = std::make_unique<OutputStream>(channel.sink.get(), 0);
    channel.name = name;
  }
  return Status::Ok();
}

OutputStream& ReportSet::Channel(int n) {
  assert(n >= 1 && n <= 9 && channels_[n].stream);
  return *channels_[n].stream;
}

// Out-of-range numbers give false before the array is indexed, which also makes Close harmless for
// them.
bool ReportSet::IsOpen(int n) const {
  return n >= 1 && n <= 9 && channels_[n].stream != nullptr;
}

Status ReportSet::Close(int n) {
  if (!IsOpen(n)) return Status::Ok();
  Channel_& channel = channels_[n];
  bool ok = channel.sink->Close();
  if (!ok) {
    // The reason is copied out before the sink, which owns the file, is destroyed.
    std::string reason = channel.sink->error();
    channel.stream.reset();
    channel.sink.reset();
    return Status::Output("l8static: cannot write the report file " + channel.name +
                         (reason.empty() ? "" : ": " + reason));
  }
  channel.stream.reset();
  channel.sink.reset();
  return Status::Ok();
}

// A failure does not stop the loop: the remaining channels are still closed, and later failures
// are dropped.
Status ReportSet::CloseAll() {
  Status first;
  for (int n = 1; n <= 9; ++n) {
    Status s = Close(n);
    if (first.ok() && !s.ok()) first = s;
  }
  return first;
}

}  // namespace l8
