#!/usr/bin/env bash
# Checks where the heavy header-only libraries are included under the given
# folder (default: src/), so that each is parsed by as few translation units
# as possible and never leaks through a header:
#   CLI11 (<CLI/...>)       only by .cc files of cli/ (the command line's
#                           parsers);
#   Boost (<boost/...>)     by one .cc file at most, in analysis/;
#   Eigen (<Eigen/...>)     only by .cc files of doe/ and analysis/.
# Lists each file that breaks a rule and fails when there is one.
set -euo pipefail
root=${1:-"$(dirname "$0")/../src"}

includes() {  # includes FILE PATTERN: the file has an #include <PATTERN...>
  grep -Eq "^[[:space:]]*#[[:space:]]*include[[:space:]]*<$2" "$1"
}

status=0
boost_files=()
while IFS= read -r -d '' file; do
  rel=${file#"$root"/}
  folder=${rel%%/*}
  if includes "$file" 'CLI/' && [[ $rel != *.cc || $folder != cli ]]; then
    echo "$rel: only .cc files of cli may include CLI11"
    status=1
  fi
  if includes "$file" 'boost/'; then
    if [[ $rel != *.cc || $folder != analysis ]]; then
      echo "$rel: only one .cc file of analysis may include Boost"
      status=1
    else
      boost_files+=("$rel")
    fi
  fi
  if includes "$file" 'Eigen/' && [[ $rel != *.cc || ($folder != doe && $folder != analysis) ]]; then
    echo "$rel: only .cc files of doe and analysis may include Eigen"
    status=1
  fi
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cc' -o -name '*.hpp' \) -print0 | sort -z)
if (( ${#boost_files[@]} > 1 )); then
  echo "${boost_files[*]}: Boost is included by ${#boost_files[@]} files of analysis, not one"
  status=1
fi
exit $status
