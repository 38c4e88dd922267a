#!/usr/bin/env bash
# Lists every function in the .cc files under the given folder (default:
# src/) whose body is longer than the limit (default 60 lines), and fails
# when there is one. A function is taken to start at a line that begins in
# column 1, is not a namespace, type or table definition, and ends with "{";
# a signature may run over several lines. It ends at the next line that is
# "}" alone. Only code is read: the text inside string and character
# literals (raw strings too) is blanked before a line is looked at, so a
# brace in a text neither starts nor ends a function, and a line that holds
# nothing but literal text (a long help text, a style sheet) does not count
# towards the length. Member functions defined inside a class body are not
# seen; in this code base they are one-liners.
set -euo pipefail
root=${1:-"$(dirname "$0")/../src"}
limit=${2:-60}
# Functions that are known to be long and are being split: "file function"
# (the file relative to the folder checked). Each is reported, none fails the
# check. Delete an entry as soon as its function is short.
waived=()

status=0
report=""
while IFS= read -r -d '' file; do
  rel=${file#"$root"/}
  found=$(awk -v limit="$limit" -v file="$rel" -v waived="$(printf '%s\n' "${waived[@]}")" '
    BEGIN {
      n = split(waived, entries, "\n")
      for (i = 1; i <= n; ++i) if (entries[i] != "") is_waived[entries[i]] = 1
    }
    # The line with the text of its literals taken out: a string becomes
    # "", a character literal two single quotes, and a raw string R"d(...)d" becomes "" once
    # it is closed, on whichever line that is (in_raw holds its closing
    # delimiter while it is open).
    function code_of(line,    out, i, c, n, q, close_at) {
      out = ""
      i = 1
      n = length(line)
      if (in_raw != "") {
        close_at = index(line, in_raw)
        if (close_at == 0) return ""
        out = "\"\""
        i = close_at + length(in_raw)
        in_raw = ""
      }
      while (i <= n) {
        c = substr(line, i, 1)
        if (c == "/" && substr(line, i + 1, 1) == "/") break
        if (c == "R" && substr(line, i + 1, 1) == "\"" && substr(line, i - 1, 1) !~ /[A-Za-z0-9_]/) {
          q = index(substr(line, i + 2), "(")
          if (q > 0) {
            in_raw = ")" substr(line, i + 2, q - 1) "\""
            rest = substr(line, i + 2 + q)
            close_at = index(rest, in_raw)
            if (close_at == 0) return out
            out = out "\"\""
            i = i + 2 + q + close_at - 1 + length(in_raw)
            in_raw = ""
            continue
          }
        }
        if (c == "\"" || c == "\047") {
          q = c
          out = out q q
          for (i = i + 1; i <= n; ++i) {
            c = substr(line, i, 1)
            if (c == "\\") { ++i; continue }
            if (c == q) break
          }
          ++i
          continue
        }
        out = out c
        ++i
      }
      return out
    }
    # A line of literal text alone: one or more strings, with the commas,
    # pluses and closing marks that join them.
    function text_only(code) {
      return code ~ /^[ \t]*(""[ \t]*)+[,;)+ \t]*$/ || code ~ /^[ \t]*$/ && raw_line
    }
    function starts_function(line) {
      if (line !~ /\{[ \t]*$/ || line ~ /^[ \t}#\/]/) return 0
      if (line ~ /^(namespace|struct|class|enum|union|extern)[ \t{]/) return 0
      if (line ~ /=[ \t]*\{[ \t]*$/) return 0   # a table or an initialiser
      return 1
    }
    # A signature over several lines: its first line opens the parameter
    # list, a later indented line closes it and opens the body.
    {
      raw_line = in_raw != ""
      original = $0
      $0 = code_of($0)
      if (start != 0 && text_only($0)) ++text_lines
    }
    start == 0 && starts_function($0) { start = NR; name = original; text_lines = 0; next }
    start == 0 && /^[A-Za-z].*\(/ && !/[;{][ \t]*$/ { pending = NR; pending_name = original; next }
    start == 0 && pending && /^[ \t].*\)[^=]*\{[ \t]*$/ {
      start = pending; name = pending_name; pending = 0; text_lines = 0; next
    }
    start == 0 && (/;[ \t]*$/ || /^[^ \t]/) { pending = 0 }
    start != 0 && /^\}[ \t]*$/ {
      length_ = NR - start + 1 - text_lines
      if (length_ > limit) {
        sub(/[ \t]*\(.*/, "", name)
        short = name
        sub(/.*[ \t*&]/, "", short)
        if ((file " " short) in is_waived) {
          printf "%s:%d: %s: %d lines (waived)\n", file, start, name, length_
        } else {
          printf "%s:%d: %s: %d lines\n", file, start, name, length_
          found = 1
        }
      }
      start = 0
    }
    END { exit found ? 1 : 0 }
  ' "$file") || status=1
  report+=$found${found:+$'\n'}
done < <(find "$root" -name '*.cc' -print0 | sort -z)
printf '%s' "$report"
for entry in "${waived[@]}"; do
  if ! grep -q "^${entry%% *}:[0-9]*: .*[ *&]${entry##* }: .*(waived)$" <<<"$report"; then
    echo "waiver no longer needed, delete it: $entry"
  fi
done
[[ $status == 0 ]] && echo "no function over $limit lines"
exit $status
