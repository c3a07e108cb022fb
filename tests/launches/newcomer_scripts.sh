# A newcomer without sudo or a display is told what to do, not shown someone else's error.
set -uo pipefail
scripts=$(dirname "$(readlink -f "$0")")/../../scripts
failed=0

# Neither script may run as root here, nor find sudo: a package that dpkg does not know of is missing.
sandbox=$(mktemp -d)
trap 'rm -rf "$sandbox"' EXIT
chmod 755 "$sandbox"
mkdir "$sandbox/bin"
cp "$scripts/setup" "$scripts/play" "$sandbox/"
printf '#!/bin/bash\necho not-installed\n' >"$sandbox/bin/dpkg-query"
chmod 755 "$sandbox"/bin/* "$sandbox"/setup "$sandbox"/play
as_newcomer() {
  if ((EUID == 0)); then
    setpriv --reuid=65534 --regid=65534 --clear-groups env -i PATH="$sandbox/bin" /bin/bash "$@"
  else
    env -i PATH="$sandbox/bin" /bin/bash "$@"
  fi
}

output=$(as_newcomer "$sandbox/setup" 2>&1)
code=$?
if [[ $code != 1 || $output != *"run this as root"* || $output != *"apt-get install"*"libsdl2-dev"* ||
  $output == *"command not found"* ]]; then
  echo "setup without sudo should exit 1 and give the command to run as root, but exited $code saying: $output"
  failed=1
fi

output=$(as_newcomer "$sandbox/play" 2>&1)
code=$?
if [[ $code != 1 || $output != *"no display"* || $output != *"xvfb-run"* || $output != *"scripts/test"* ]]; then
  echo "play without a display should exit 1 and say how to get one, but exited $code saying: $output"
  failed=1
fi

# The game itself says there is no display, and the display library says nothing of its own.
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "$1/tumbleyard" 2>&1)
code=$?
if [[ $code != 1 || $output != "tumbleyard: There is no display to open a window on" ]]; then
  echo "the game without a display should exit 1 with one line of its own, but exited $code saying: $output"
  failed=1
fi
exit $failed
