// Running headless Chromium as a command.
#include "support/headless_browser.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace l8 {
namespace {

std::string CommonFlags(const std::string& profile) {
  std::string flags =
      " --headless --disable-gpu --no-first-run --disable-background-networking"
      " --disable-component-update --disable-sync --hide-scrollbars --user-data-dir=" +
      profile;
  if (::geteuid() == 0) flags += " --no-sandbox";
  return flags;
}

// Runs the browser with `arguments` in a fresh profile; its standard output
// goes to *out. Standard output is a file, not a pipe: helper processes of
// the browser that outlive it would hold a pipe open for seconds.
bool RunBrowser(const std::string& arguments, std::string* out, std::string* error) {
  char pattern[] = "/tmp/l8browser.XXXXXX";
  if (::mkdtemp(pattern) == nullptr) {
    *error = "cannot make a profile folder";
    return false;
  }
  const std::filesystem::path profile = pattern;
  const std::filesystem::path output = profile / "stdout";
  const std::string command = "'" + BrowserProgram() + "'" + CommonFlags((profile / "p").string()) +
                              arguments + " >'" + output.string() + "' 2>/dev/null </dev/null";
  const int status = std::system(command.c_str());
  std::ifstream in(output, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  *out = text.str();
  std::filesystem::remove_all(profile);
  if (status != 0) {
    *error = BrowserProgram() + " ended with status " + std::to_string(status) +
             " (is it installed? the browser tests have the ctest label \"browser\")";
    return false;
  }
  return true;
}

}  // namespace

std::string BrowserProgram() {
  const char* program = std::getenv("L8_CHROMIUM");
  return program && *program ? program : "/usr/bin/chromium";
}

bool DumpDom(const std::string& url, std::string* dom, std::string* error) {
  dom->clear();
  if (!RunBrowser(" --dump-dom '" + url + "'", dom, error)) return false;
  if (dom->empty()) *error = "the browser printed no DOM";
  return !dom->empty();
}

bool Screenshot(const std::string& url, const std::string& png_path, int width, int height,
                std::string* error) {
  std::string ignored;
  std::filesystem::remove(png_path);
  const std::string arguments = " --screenshot='" + png_path + "' --window-size=" +
                                std::to_string(width) + "," + std::to_string(height) + " '" +
                                url + "'";
  if (!RunBrowser(arguments, &ignored, error)) return false;
  if (!std::filesystem::exists(png_path)) *error = "the browser wrote no screenshot";
  return std::filesystem::exists(png_path);
}

bool PrintToPdf(const std::string& url, const std::string& pdf_path, std::string* error) {
  std::string ignored;
  std::filesystem::remove(pdf_path);
  const std::string arguments =
      " --no-pdf-header-footer --print-to-pdf='" + pdf_path + "' '" + url + "'";
  if (!RunBrowser(arguments, &ignored, error)) return false;
  if (!std::filesystem::exists(pdf_path)) *error = "the browser wrote no PDF";
  return std::filesystem::exists(pdf_path);
}

int PdfPageCount(const std::string& pdf) {
  // Every page is an object of type /Page; the page tree's objects are of
  // type /Pages and do not count.
  int pages = 0;
  const std::string type = "/Type /Page";
  for (std::size_t at = pdf.find(type); at != std::string::npos; at = pdf.find(type, at + 1)) {
    const std::size_t next = at + type.size();
    if (next >= pdf.size() || pdf[next] != 's') ++pages;
  }
  return pages;
}

}  // namespace l8
