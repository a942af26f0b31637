#!/bin/sh
# A window manager that does not map the game's window when first asked (it delays or drops the
# request, as one still starting does) never leaves the game waiting. On a virtual X display:
#  - under a window manager of the check's own that drops the first map request of each window and
#    grants the later ones: the window shows within five seconds of the first request, and Escape ends
#    the game with status 0;
#  - under one that drops every map request: the game asks for its window again while it runs, and
#    SIGTERM ends it within two seconds with status 0; a second start facing such a copy ends within
#    five seconds with status 0 (its raise was asked for), the copy running on until SIGTERM ends it;
#  - openbox and the game started at the same moment, as a kiosk's start-up file does
#    (`openbox & exec shooter800`), ten times, each in a new X display: a window every time.
#   dropped_map_check.sh PROGRAM DROPPING_WINDOW_MANAGER WORKDIR
set -u
needs="xvfb-run xdotool openbox"
. "$(dirname "$0")/window_check_start.sh"
mkdir -p "$3"
checks="$(cd "$(dirname "$0")" && pwd)/screen_checks.sh"

# One session under the check's window manager: HOW(first|all) PROGRAM MANAGER WORKDIR SCREEN_CHECKS
session='
  how="$1" program="$2" manager="$3" work="$4"
  . "$window_check_start"
  . "$5"
  log="$work/manager-$how.log"
  "$manager" "--drop-$how" >"$log" 2>&1 &
  started "$!"
  managing() { grep -q "^managing\$" "$log"; }
  wait_until 10 managing || fail "the check'"'"'s window manager did not start: $(cat "$log")"
  # asked N: the window manager has had N map requests (or more).
  asked() { [ "$(grep -c "^dropped\\|^mapped" "$log")" -ge "$1" ]; }
  # game_asks NAME: a game started (SDL'"'"'s dummy sound), its pid in $game, and its window asked for.
  game_asks() {
    SDL_AUDIODRIVER=dummy "$program" 2>"$work/$1.log" &
    game=$!
    started "$game"
    wait_until 15 asked "$((asked_before + 1))" || fail "$1: the game did not ask for its window: $(cat "$work/$1.log")"
  }
  asked_before=0
  if [ "$how" = first ]; then
    game_asks first-dropped
    wait_until 5 window_shown || fail "the first map request dropped: no window within 5 s"
    echo "the first map request dropped: the window shows ($(grep -c "^dropped" "$log") dropped, $(grep -c "^mapped" "$log") granted)"
    escape_ends "the first map request dropped"
    exit 0
  fi
  game_asks all-dropped-sigterm
  wait_until 5 asked 2 && asked_again=yes || asked_again=no
  kill -TERM "$game"
  ended 2 "$game" || fail "every map request dropped: SIGTERM did not end the game within 2 s"
  [ "$status" -eq 0 ] || fail "every map request dropped: SIGTERM ended the game with status $status"
  [ "$asked_again" = yes ] || fail "every map request dropped: the game did not ask for its window again"
  echo "every map request dropped: the game asked again, and SIGTERM ended it with status 0"

  asked_before=$(grep -c "^dropped" "$log")
  game_asks all-dropped-second-start
  wait_until 5 asked "$((asked_before + 2))" || fail "every map request dropped: the game did not ask for its window again"
  SDL_AUDIODRIVER=dummy "$program" 2>"$work/all-dropped-second.log" &
  second=$!
  started "$second"
  ended 5 "$second" || fail "every map request dropped: a second start did not end within 5 s"
  [ "$status" -eq 0 ] ||
    fail "every map request dropped: a second start ended with status $status: $(cat "$work/all-dropped-second.log")"
  alive "$game" || fail "every map request dropped: the first copy ended when a second start asked for it"
  kill -TERM "$game"
  ended 2 "$game" || fail "every map request dropped: after a second start, SIGTERM did not end the game within 2 s"
  [ "$status" -eq 0 ] || fail "every map request dropped: after a second start, SIGTERM ended the game with status $status"
  echo "every map request dropped: a second start ended with status 0, and SIGTERM then ended the game"
'
for how in first all; do
  xvfb-run -a -s "-noreset -screen 0 800x600x24" sh -c "$session" sh "$how" "$@" "$checks" || exit 1
done

# openbox and the game started together, in a display of their own: START PROGRAM WORKDIR.
together='
  start="$1" program="$2" work="$3"
  . "$window_check_start"
  openbox >"$work/openbox-$start.log" 2>&1 &
  started "$!"
  SDL_AUDIODRIVER=dummy "$program" 2>"$work/together-$start.log" &
  game=$!
  started "$game"
  wait_until 10 window_shown || fail "openbox and the game started together (start $start): no window within 10 s"
  kill -TERM "$game"
  ended 5 "$game" || fail "openbox and the game started together (start $start): SIGTERM did not end the game"
'
for start in 1 2 3 4 5 6 7 8 9 10; do
  xvfb-run -a -s "-noreset -screen 0 800x600x24" sh -c "$together" sh "$start" "$1" "$3" || exit 1
done
echo "openbox and the game started together: a window each of 10 times"
