# Settings, the counts and the turn of the spawn points survive a relaunch; unlocks do not; the review is asked for once.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
launch() { { echo 'until 2 /scenes has "MainMenu"'; cat; } | "$1/playtest" --data-dir "$data" -; }

echo '{"CowUnlocked": 1, "Town": "garbled"}' >"$data/preferences.json"
launch "$1" <<'PLAY'
expect /preferences/CowUnlocked == 0
expect /preferences/Opens == 1
expect /services lacks "store: request a review"
tap Settings
hold Volume -900 0
release Volume
tap Vibration
tap Close
tap "Play Town"
until 2 /controls has "Menu"
expect /analytics/0 == {"name": "map_started", "parameters": {"name": 1}}
expect /player/position/0 < 10
PLAY
launch "$1" <<'PLAY'
expect /services has "store: show the review prompt"
tap Settings
expect /preferences/mainVolumeSave == 0
expect /preferences/vibrationSave == 0
tap Vibration
expect /preferences/vibrationSave == 1
tap Close
tap "Play Town"
until 2 /controls has "Menu"
expect /preferences/Town == 2
expect /player/position/0 > 10
PLAY
launch "$1" <<'PLAY'
expect /preferences/Opens == 3
expect /services lacks "store: request a review"
PLAY
