# The chosen ship and its modules survive a relaunch, and no stored nonsense stops the screen or the mission.
set -euo pipefail
bin=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
launch() { { echo 'until 2 /scenes has "MainMenu"'; cat; } | "$bin/playtest" --data-dir "$data" -; }

launch <<'PLAY'
tap "Play Loadout"
until 2 /controls has "Previous Ship"
tap "Previous Ship"
tap "Arm Ship"
tap "Next Module"
tap "Start Mission"
until 2 /scenes has "MRV_SpaceCombat"
PLAY
launch <<'PLAY'
tap "Play Loadout"
until 2 /texts has "Bulwark"
tap "Start Mission"
until 2 /own_ship != null
expect /own_ship/label == "Bulwark"
expect /own_ship/modules/0 == "Beam Turret"
PLAY

for stored in '"SelectedVehicleIndex": 40, "VehicleModuleLoadout2": "8 8 8 0 0 6 11 3 3 3 3"' \
  '"SelectedVehicleIndex": "two", "VehicleModuleLoadout0": "x 99999999999 -4 400"' \
  '"SelectedVehicleIndex": 1, "VehicleModuleLoadout1": 7.5, "VehicleModuleLoadout0": "3"'; do
  echo "{$stored}" >"$data/preferences.json"
  launch <<'PLAY'
load MRV_SpaceCombat
until 2 /own_ship != null
expect /own_ship/modules/0 != ""
load Loadout
until 2 /controls has "Start Mission"
PLAY
done
