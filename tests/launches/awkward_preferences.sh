# A huge file of preferences is set aside within a 2 GB memory limit, one that cannot be read is left as it is, and a
# second copy of the game on the same folder leaves the saving to the first. Each says so on the main menu.
set -euo pipefail
bin=$1
data=$(mktemp -d)
first=
trap 'kill $first 2>/dev/null || true; rm -rf "$data"' EXIT
launch() { { echo 'until 2 /scenes has "MainMenu"'; cat; } | "$bin/playtest" --data-dir "$data/folder" -; }
mkdir "$data/folder"

# The sanitizers reserve far more address space than the limit.
limit=(prlimit --as=$((2 << 30)))
grep -qa __asan_init "$bin/playtest" && limit=()
head -c 60000000 /dev/zero | tr '\0' '[' >"$data/folder/preferences.json"
"${limit[@]}" "$bin/playtest" --data-dir "$data/folder" - <<'PLAY' 2>/dev/null
until 2 /scenes has "MainMenu"
until 1 /texts has "Settings started afresh"
expect /preferences/Opens == 1
PLAY
[[ $(stat -c %s "$data/folder/preferences.json.damaged-1") == 60000000 ]]

# Root reads a file that has no permissions, so root plays this as nobody.
as_player=()
if [[ $(id -u) == 0 ]]; then as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups); fi
mkdir -m 777 "$data/locked"
echo '{"Opens": 5}' >"$data/locked/preferences.json"
chmod 000 "$data/locked/preferences.json"
chmod 755 "$data"
if "${as_player[@]}" "$bin/playtest" --version >/dev/null; then
  "${as_player[@]}" "$bin/playtest" --data-dir "$data/locked" - <<'PLAY' 2>/dev/null
until 2 /scenes has "MainMenu"
until 1 /texts has "Settings cannot be read"
expect /preferences/Opens == 1
PLAY
  chmod 600 "$data/locked/preferences.json"
  [[ $(cat "$data/locked/preferences.json") == '{"Opens": 5}' ]]
  [[ $(ls "$data/locked") == $'preferences.json\npreferences.lock' ]]
else
  echo "nobody cannot run the programs here; the unreadable file is left to the unit tests"
fi

# The first copy waits at the main menu for the rest of its script.
mkfifo "$data/script"
"$bin/playtest" --data-dir "$data/folder" - <"$data/script" >"$data/first" &
first=$!
exec 3>"$data/script"
printf '%s\n' 'until 2 /scenes has "MainMenu"' 'print /scenes' >&3
for _ in {1..100}; do grep -qs MainMenu "$data/first" && break; sleep 0.1; done

launch <<'PLAY' 2>/dev/null
until 1 /texts has "Already playing"
expect /preferences/Opens == 2
tap Settings
tap Vibration
expect /preferences/vibrationSave == 0
PLAY

printf '%s\n' 'wait 0.5' 'expect /texts lacks "Already playing"' 'tap Settings' 'hold Volume -900 0' 'release Volume' \
  'expect /preferences/mainVolumeSave == 0' >&3
exec 3>&-
wait $first
launch <<'PLAY'
expect /preferences/Opens == 3
expect /preferences/mainVolumeSave == 0
expect /preferences lacks "vibrationSave"
PLAY
