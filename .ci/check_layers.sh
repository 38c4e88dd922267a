#!/usr/bin/env bash
# Checks the include rules of the layers under the given folder (default:
# src/). Each folder may include only itself and the folders listed for it
# below, and a file named among the adapters also the folder named with it;
# an include of the project's own headers that breaks the rule, or a folder
# that is not in the table, is listed and fails the check. Standard and
# library headers (<...>) and generated headers without a folder are not
# checked.
set -euo pipefail
root=${1:-"$(dirname "$0")/../src"}

# folder: the folders it may include besides itself.
declare -A allowed=(
  [base]=""
  [platform]="base"
  [doe]="base"
  [sheet]="base doe"
  [analysis]="base doe"
  [classic]="base platform doe"
  [results]="base doe analysis"
  [page]="base doe analysis results"
  [cli]="base platform doe sheet analysis classic results page"
)

# Files that may include one folder more than their folder's row: "file
# folder". The results reach the classic program's records through one file
# alone; the command line (cli) includes classic by its row.
adapters=(
  "results/gather_results.cc classic"
)

# Edges that are known and are being removed: "file target". Each is
# reported, none fails the check. Delete an entry as soon as its edge is gone.
waived=(
)

status=0
used=()
while IFS= read -r -d '' file; do
  rel=${file#"$root"/}
  folder=${rel%%/*}
  if [[ -z ${allowed[$folder]+set} ]]; then
    echo "$rel: folder $folder is not in the layer table"
    status=1
    continue
  fi
  while IFS= read -r line; do
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$line")
    [[ $target == */* ]] || continue
    to=${target%%/*}
    [[ $to == "$folder" ]] && continue
    printf '%s\n' "${adapters[@]}" | grep -qxF "$rel $to" && continue
    if [[ " ${allowed[$folder]} " != *" $to "* ]]; then
      if printf '%s\n' "${waived[@]}" | grep -qxF "$rel $target"; then
        echo "$rel: $folder may not include $target (waived)"
        used+=("$rel $target")
      else
        echo "$rel: $folder may not include $target"
        status=1
      fi
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find "$root" -mindepth 2 \( -name '*.h' -o -name '*.cc' -o -name '*.h.in' \) -print0 | sort -z)
for entry in "${waived[@]}"; do
  if ! printf '%s\n' "${used[@]}" | grep -qxF "$entry"; then
    echo "waiver no longer needed, delete it: $entry"
  fi
done
exit $status
