# The chase camera's view survives a relaunch, and stored choices that are out of range read as their defaults.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
race() {
  { printf '%s\n' 'until 2 /scenes has "MainMenu"' 'tap "Play Speedway"' 'until 5 /texts has "kmh"'; cat; } |
    "$1/playtest" --data-dir "$data" -
}

echo '{"CameraIndex0": 9, "Quality": -4, "GamePadP1": 3, "GamePadP2": -1}' >"$data/preferences.json"
race "$1" <<'PLAY'
expect /texts has "Quality: High"
expect "/objects/Driving Camera/position/1" < 4
key C
expect /preferences/CameraIndex0 == 1
key Tab
expect /texts has "None"
PLAY
race "$1" <<'PLAY'
expect "/objects/Driving Camera/position/1" > 5
key C
key C
expect /preferences/CameraIndex0 == 0
PLAY
