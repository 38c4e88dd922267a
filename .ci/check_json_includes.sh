#!/usr/bin/env bash
# Checks where nlohmann/json.hpp is included under the given folder
# (default: src/): only by the .cc files of the results writers (those in a
# folder named results, and the writers results_json.cc and json_text.cc),
# never by a header, so that the library is parsed by a handful of
# translation units. Lists each file that breaks the rule and
# fails when there is one. json_fwd.hpp may be included anywhere.
set -euo pipefail
root=${1:-"$(dirname "$0")/../src"}

status=0
while IFS= read -r -d '' file; do
  grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<nlohmann/json\.hpp>' "$file" || continue
  rel=${file#"$root"/}
  name=${rel##*/}
  case $rel in
    *.cc)
      if [[ $rel == results/* || $rel == */results/* || $name == results_json.cc ||
            $name == json_text.cc ]]; then
        continue
      fi
      echo "$rel: only the results writers may include nlohmann/json.hpp"
      ;;
    *) echo "$rel: a header may not include nlohmann/json.hpp (use nlohmann/json_fwd.hpp)" ;;
  esac
  status=1
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cc' -o -name '*.hpp' \) -print0 | sort -z)
exit $status
