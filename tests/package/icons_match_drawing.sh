#!/usr/bin/env bash
# The committed icon renderings are those of the current drawing: scripts/render-icons into a
# temporary folder must give the same pixels (run that script after changing the drawing).
set -euo pipefail
cd "$(dirname "$0")/../.."

fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
scripts/render-icons "$fresh"

status=0
for rendering in "$fresh"/halvane-*.png; do
  name=$(basename "$rendering")
  committed=resources/icons/$name
  if [ ! -f "$committed" ]; then
    echo "missing: $committed" >&2
    status=1
    continue
  fi
  # Pixels that differ by more than rounding.
  differing=$(compare -metric AE -fuzz 2% "$committed" "$rendering" null: 2>&1 || true)
  if [ "$differing" != 0 ]; then
    echo "$committed differs from the drawing in $differing pixels" >&2
    status=1
  fi
done
for committed in resources/icons/halvane-*.png; do
  [ -f "$fresh/$(basename "$committed")" ] || { echo "no longer rendered: $committed" >&2; status=1; }
done
# The picture inside the windows is the 64-pixel rendering.
if ! cmp -s resources/halvane.png resources/icons/halvane-64.png; then
  echo "resources/halvane.png is not resources/icons/halvane-64.png" >&2
  status=1
fi
[ $status -eq 0 ] && echo "every rendering matches resources/halvane.svg"
exit $status
