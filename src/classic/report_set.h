// ReportSet: the nine report files BASENAME1.OUT to BASENAME9.OUT, written
// through channels 1 to 9. Table writers are handed a channel's stream; they
// never open files.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/status.h"
#include "classic/output_stream.h"
#include "platform/file_system.h"
#include "platform/named_file.h"

namespace l8 {

class ReportSet {
 public:
  ReportSet() = default;
  ReportSet(const ReportSet&) = delete;
  ReportSet& operator=(const ReportSet&) = delete;
  ~ReportSet();

  // The file name of channel n: BASENAME + the digit n + ".OUT".
  static std::string FileName(const std::string& basename, int channel);

  // The lock file of the reports of `basename`: "." + the base name +
  // ".lock", in the reports' folder.
  static std::string LockFileName(const std::string& basename);

  // Takes the lock of the reports of `basename` at once, so that a second
  // run on the same experiment in the same folder cannot mix its reports
  // with this one's; the set holds it until it is destroyed. Fails, before
  // anything is changed, with "l8static: another run is writing the reports
  // of BASENAME in this folder" while another run holds it. *files must
  // outlive the set.
  Status Lock(FileSystem* files, const std::string& basename);

  // Opens the nine files for writing in the channel order 1 to 6, 8, 9, 7.
  // First every one of them, and each of `also_written` (files the run
  // writes later, such as the picture), is checked: when one cannot be
  // written, nothing is opened and no earlier file is replaced. A name that
  // is a symbolic link or not a regular file is refused, and so is one that
  // is one of `inputs` under another name (a hard link to the parameter
  // file). Fails with a line naming the first file that cannot be created
  // and the reason. *files must outlive the set.
  Status Open(FileSystem* files, const std::string& basename,
              const std::vector<std::string>& also_written = {},
              const std::vector<NamedFile>& inputs = {});

  // The stream of channel n (1 to 9). REQUIRES: the channel is open.
  OutputStream& Channel(int n);
  bool IsOpen(int n) const;

  // Closes channel n, ending an open last line first, so that every line of
  // a report ends with CR LF also when the run ended in the middle of one.
  // Fails with a line naming its file and the reason when what was written
  // could not be stored. Closing a closed channel does nothing.
  Status Close(int n);
  // Closes every open channel; reports the first failure.
  Status CloseAll();

 private:
  class FileSink : public LineSink {
   public:
    explicit FileSink(std::unique_ptr<WritableFile> file) : file_(std::move(file)) {}
    // A line end inside a text (a quoted input item that spans lines) is
    // written as CR LF like every other, whichever line ends the input
    // file had.
    void Put(std::string_view chars) override;
    void EndLine() override {
      file_->Append("\r\n");
      line_open_ = false;
      after_cr_ = false;
    }
    // A run that ended in the middle of a line (a failure while a table row
    // was written) leaves that line cut short but ended like every other.
    bool Close() {
      if (line_open_) EndLine();
      return file_->Close();
    }
    std::string error() const { return file_->error(); }

   private:
    std::unique_ptr<WritableFile> file_;
    bool line_open_ = false;  // the last character written is not a line end
    bool after_cr_ = false;   // the last character written is a CR
  };

  struct Channel_ {
    std::unique_ptr<FileSink> sink;
    std::unique_ptr<OutputStream> stream;
    std::string name;
  };

  std::unique_ptr<FileLock> lock_;  // held from Lock to the end of the set
  std::array<Channel_, 10> channels_;
};

}  // namespace l8
