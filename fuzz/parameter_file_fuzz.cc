// Fuzz target: the parameter-file reader on any bytes, with its echo and
// refusal lines written through a console stream. It must end with a
// Status, never crash, hang or write out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "classic/design_reader.h"
#include "classic/output_stream.h"

namespace {

class NullSink : public l8::LineSink {
 public:
  void Put(std::string_view) override {}
  void EndLine() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  l8::ItemCursor file(std::string(reinterpret_cast<const char*>(data), size), "F.PAR");
  l8::DesignReading reading;
  (void)l8::ReadDesign(file, &reading);
  NullSink sink;
  l8::OutputStream console(&sink, 80);
  for (const l8::ShownLine& line : reading.echo) line.WriteTo(console);
  for (const l8::ShownLine& line : reading.refusal) line.WriteTo(console);
  return 0;
}
