# Writes OUTPUT, a C header with the bytes of the nine report files of
# FOLDER (BASE1.OUT to BASE9.OUT) as arrays, for the benchmark's yardstick.
#   cmake -DFOLDER=... -DBASE=... -DOUTPUT=... -P embed_reports.cmake
set(text "/* Made by bench/embed_reports.cmake from ${BASE}1.OUT to ${BASE}9.OUT. */\n")
string(APPEND text "struct file_work_report {\n  const char *name;\n  const unsigned char *bytes;\n  unsigned long size;\n};\n")
set(entries "")
foreach(n RANGE 1 9)
  file(READ "${FOLDER}/${BASE}${n}.OUT" hex HEX)
  file(SIZE "${FOLDER}/${BASE}${n}.OUT" size)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n  "
         bytes "${bytes}")
  string(APPEND text "static const unsigned char file_work_report_${n}[] = {\n  ${bytes}0};\n")
  string(APPEND entries "  {\"${BASE}${n}.OUT\", file_work_report_${n}, ${size}},\n")
endforeach()
string(APPEND text "static const struct file_work_report file_work_reports[] = {\n${entries}};\n")
file(WRITE "${OUTPUT}.tmp" "${text}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
