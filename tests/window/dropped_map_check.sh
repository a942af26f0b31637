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
#    (`openbox & exec shooter800`), ten times, each in a new X display, every other time with openbox
#    a moment late (once the game's window shows, so that openbox adopts a window already shown): a
#    window every time, and once openbox has adopted it, Escape typed to whatever has the focus (as the
#    player's keyboard types, without a mouse to click the window with) ends the game with status 0
#    within five seconds.
#   dropped_map_check.sh PROGRAM DROPPING_WINDOW_MANAGER WORKDIR
set -u
needs="xvfb-run xdotool openbox xprop"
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

# openbox and the game started together, in a display of their own: START PROGRAM WORKDIR; openbox
# a moment late in the even starts.
together='
  start="$1" program="$2" work="$3"
  . "$window_check_start"
  name="openbox and the game started together (start $start)"
  [ $((start % 2)) -eq 1 ] || name="openbox started once the game shows (start $start)"
  # openbox started, and started again should it end at once (it may fail to open a display that has
  # just come up, under load); its pid in $wm.
  start_openbox() {
    openbox >"$work/openbox-$start.log" 2>&1 &
    wm=$!
    started "$wm"
  }
  [ $((start % 2)) -eq 1 ] && start_openbox
  SDL_AUDIODRIVER=dummy "$program" 2>"$work/together-$start.log" &
  game=$!
  started "$game"
  wait_until 10 window_shown || fail "$name: no window within 10 s"
  [ $((start % 2)) -eq 0 ] && start_openbox
  # adopted: openbox lists the window among the windows it manages (or has ended: started again).
  adopted() {
    xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -qw "$(printf "0x%x" "$window")" && return 0
    gone "$wm" && start_openbox
    return 1
  }
  wait_until 10 adopted || fail "$name: openbox did not adopt the window within 10 s: $(cat "$work/openbox-$start.log")"
  # Escape, typed to the window that has the focus, until the game ends.
  escaped() {
    xdotool key Escape
    wait_until 0.5 gone "$game"
  }
  wait_until 5 escaped ||
    fail "$name: Escape typed to the focused window did not end the game within 5 s (the focus is on $(xdotool getwindowfocus), the game'"'"'s window is $window)"
  wait "$game"
  status=$?
  [ "$status" -eq 0 ] || fail "$name: Escape ended the game with status $status"
'
for start in 1 2 3 4 5 6 7 8 9 10; do
  xvfb-run -a -s "-noreset -screen 0 800x600x24" sh -c "$together" sh "$start" "$1" "$3" || exit 1
done
echo "openbox and the game started together: a window each of 10 times, and Escape typed to it ended the game"
