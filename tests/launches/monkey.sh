# Random play in every scene: no crash, no logged error, and the scene is never left.
# Usage: monkey.sh BIN [SECONDS [SEED...]]. Odd seeds play by touch.
set -uo pipefail
bin=$1
seconds=${2:-15}
seeds=("${@:3}")
((${#seeds[@]})) || seeds=(1 2)

way_to() {
  case $1 in
    MainMenu) ;;
    Showroom) echo "load Showroom" ;;
    MRV_SpaceCombat) printf '%s\n' 'tap "Play Loadout"' 'tap "Start Mission"' ;;
    *) echo "tap \"Play $1\"" ;;
  esac
}

failed=0
for seed in "${seeds[@]}"; do
  options=(--seed "$seed")
  ((seed % 2 == 0)) || options+=(--touch)
  for scene in MainMenu Flatland Town Canyon Speedway TankYard Loadout MRV_SpaceCombat Showroom Trail; do
    "$bin/playtest" "${options[@]}" - <<PLAY || { echo "failed in $scene with ${options[*]}"; failed=1; }
until 2 /scenes has "MainMenu"
$(way_to $scene)
until 2 /scenes has "$scene"
monkey $seconds
expect /scenes has "$scene"
PLAY
  done
done
exit $failed
