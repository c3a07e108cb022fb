# Each mistake gets one clear message and the right exit code.
set -uo pipefail
bin=$1
failed=0

# expect CODE TEXT COMMAND...
expect() {
  local code=$1 text=$2 output
  shift 2
  output=$("$@" 2>&1)
  if [[ $? != "$code" || $output != *"$text"* ]]; then
    echo "'$*' should exit $code saying '$text', but said: $output"
    failed=1
  fi
}
play() { printf '%s\n' "$@" | "$bin/playtest" -; }

expect 0 "--fullscreen" "$bin/tumbleyard" --help
expect 0 "tumbleyard 1." "$bin/tumbleyard" --version
expect 2 "--wings" "$bin/tumbleyard" --wings
expect 2 "expected WxH" "$bin/tumbleyard" --size 12by9
expect 1 "no display" env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "$bin/tumbleyard"
expect 2 "SCRIPT" "$bin/playtest"
expect 2 "cannot read" "$bin/playtest" no-such-script.play
expect 1 "line 2: dance: there is no command" play "# a comment" dance
expect 1 "must be a number" play "wait soon"
expect 1 "/time/frame is 0" play "expect /time/frame > 0"
expect 1 'no control named "Play Town"' play "wait 1" "tap Settings" 'tap "Play Town"'
expect 1 'no scene named "Atlantis"' play "load Atlantis"
expect 0 '["MainMenu"]' play "wait 1" "allow Atlantis" "load Atlantis" "print /scenes"
exit $failed
