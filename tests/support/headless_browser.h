// Headless Chromium for the browser tests: the DOM of a page after the
// browser parsed it, and a screenshot. Each run gets a fresh profile folder
// and no network services; --no-sandbox is added only when running as root
// (the sandbox refuses to start as root).
#pragma once

#include <string>

namespace l8 {

// The browser program: $L8_CHROMIUM when set, else /usr/bin/chromium.
std::string BrowserProgram();

// Loads `url` and returns the serialized DOM in *dom. False (with what went
// wrong in *error) when the browser cannot be run or prints nothing.
bool DumpDom(const std::string& url, std::string* dom, std::string* error);

// Loads `url` in a window of `width` x `height` pixels and writes a PNG
// screenshot to `png_path`. False (with *error) when no file is written.
bool Screenshot(const std::string& url, const std::string& png_path, int width, int height,
                std::string* error);

// Prints `url` to a PDF file at `pdf_path` with the page's own print style
// (no header or footer lines added by the browser). False (with *error) when
// no file is written.
bool PrintToPdf(const std::string& url, const std::string& pdf_path, std::string* error);

// The number of pages of a PDF file's bytes as the browser writes them (its
// page objects), 0 when there are none.
int PdfPageCount(const std::string& pdf);

}  // namespace l8
