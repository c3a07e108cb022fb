# The game opens a real window, answers a real mouse and keyboard, and saves when it is asked to close.
set -euo pipefail
[[ -n ${ON_VIRTUAL_DISPLAY:-} ]] || ON_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum bash "$0" "$@"

data=$(mktemp -d)
SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=none "$1/tumbleyard" --size 640x360 --data-dir "$data" --verbose 2>"$data/log" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$data"' EXIT

# keep_trying TEXT COMMAND...: repeats the command until the preferences hold the text.
keep_trying() {
  local text=$1
  shift
  for _ in {1..240}; do
    grep -qs "$text" "$data/preferences.json" && return
    kill -0 $game || break
    "$@"
    sleep 0.5
  done
  echo "the preferences never held $text"
  tail "$data/log"
  exit 1
}

keep_trying '"NoneUnlocked": 0' true
window=$(xdotool search --sync --name '^Tumbleyard$')
xdotool windowfocus --sync "$window"
keep_trying '"Flatland": 1' xdotool mousemove --window "$window" 305 110 click 1
keep_trying '"fingerTutor": 1' xdotool key Tab
kill -TERM $game
wait $game || { tail -n 40 "$data/log"; exit 1; }
