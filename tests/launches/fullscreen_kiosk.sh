# On a display without a window manager, as in a kiosk, a full-screen window still covers the whole display.
set -euo pipefail
[[ -n ${ON_VIRTUAL_DISPLAY:-} ]] ||
  ON_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum -s '-screen 0 1024x768x24' bash "$0" "$@"

data=$(mktemp -d)
SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=none "$1/tumbleyard" --fullscreen --data-dir "$data" 2>"$data/log" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$data"' EXIT

window=$(xdotool search --sync --name '^Tumbleyard$')
place=$(xdotool getwindowgeometry "$window")
if [[ $place != *"Position: 0,0"* || $place != *"Geometry: 1024x768"* ]]; then
  echo "the window should cover the 1024x768 display, but is at $place"
  cat "$data/log"
  exit 1
fi
