# The same seed and script give the same state twice, and another seed gives another.
set -euo pipefail
play() {
  "$1/playtest" --seed "$2" - <<'PLAY'
until 2 /scenes has "MainMenu"
tap "Play Town"
until 1 /controls has "Menu"
spawn Speakerman 0 0 0
spawn SimpleToilet 2 0 6
spawn Cow -2 0 8
spawn CarRace 0 3 -6
equip 0
tap Fire
wait 4
print /actors
monkey 10
print /actors
print /cars
print /player
print /object_count
print /log
PLAY
}
first=$(play "$1" 1)
again=$(play "$1" 1)
other=$(play "$1" 2)
[[ $first == "$again" && $first != "$other" ]]
