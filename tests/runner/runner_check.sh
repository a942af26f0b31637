#!/bin/sh
# The headless runner from the outside: every option it cannot honour is refused with a message and a
# non-zero status, an output named after a descriptor that was not open at start among them, or after
# a file the run reads or writes already, a script comes from a file or a pipe, every file it cannot
# write fails the run with a message naming it, a damaged stage tune in the asset tree leaves a game
# that plays all its frames, its trace listing each music command on the line of the frame that sent
# it, and a sound too large for any sound buffer is refused unread.
#   runner_check.sh RUNNER ASSET_DIR WORKDIR
set -u
needs="timeout mkfifo python3 /usr/bin/time"
. "$(dirname "$0")/../window/window_check_start.sh"
# The runner by a full name: some runs start it from another folder.
runner="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
assets="$2"
work="$3/runner-check"
rm -rf "$work"
mkdir -p "$work"
failed=0
# The large files go when the check ends, whatever its outcome: the sparse sound of 256 MiB, the font
# copies and the copy of the runner.
trap 'end_started; rm -rf "$work/huge-sound" "$work/ipafont-mincho" "$work/ipafont-gothic" "$work/default-tree"' EXIT

refused() {
  what="$1"; shift
  timeout 60 "$runner" "$@" >/dev/null 2>"$work/err"
  status=$?
  if [ "$status" -eq 0 ] || [ "$status" -eq 124 ] || [ ! -s "$work/err" ]; then
    echo "not refused: $what (status $status)"; failed=1
  fi
}

refused "frames not a number" --frames abc
refused "no frames" --frames 0
refused "negative frames" --frames -5
refused "frames past the limit" --frames 99999999999
refused "frames given no value" --frames
refused "shot frame not a number" --shot x:a.png
refused "negative shot frame" --shot -1:a.png
refused "shot with no file" --shot 3:
refused "shot never reached" --frames 5 --shot 10:"$work/never.png"
refused "dump never reached" --frames 5 --dump 10:"$work/never.json"
refused "script is a folder" --script "$work"
refused "unknown option" --fast

# Each refusal or failed write from here on exits with its own status and names what it could not do.
#   expect STATUS TEXT WHAT ARGUMENTS...
# (run through $within when it names a wrapper)
within=""
expect() {
  want="$1"; text="$2"; what="$3"; shift 3
  $within timeout 60 "$runner" "$@" >/dev/null 2>"$work/err"
  status=$?
  if [ "$status" -ne "$want" ]; then
    echo "$what: status $status, not $want"; failed=1
  elif [ -n "$text" ] && ! grep -qF -- "$text" "$work/err"; then
    echo "$what: the message does not name $text:"; head -3 "$work/err"; failed=1
  fi
}
expect 2 "--seed" "seed not a number" --frames 2 --seed abc
expect 2 "--seed" "seed with letters after it" --frames 2 --seed 12x
expect 2 "--seed" "empty seed" --frames 2 --seed ""
expect 2 "--seed" "negative seed" --frames 2 --seed -1
expect 2 "--seed" "seed past 32 bits" --frames 2 --seed 4294967296
expect 2 "--seed" "seed far past 32 bits" --frames 2 --seed 99999999999999999999
expect 0 "" "the largest seed" --frames 2 --seed 4294967295
# An empty name is no file: an unset variable in a command line is refused, not taken as "no output".
expect 2 "--trace wants a file name" "empty trace name" --frames 2 --trace ""
expect 2 "--audio wants a file name" "empty sound name" --frames 2 --audio ""
expect 2 "--script wants a file name" "empty script name" --frames 2 --script ""
expect 2 "$work/no-assets" "missing asset folder" --frames 2 --assets "$work/no-assets"
printf 'x' >"$work/a-file"
expect 2 "$work/a-file" "asset folder that is a file" --frames 2 --assets "$work/a-file"
expect 1 "/dev/full" "trace to a full disk" --frames 5 --trace /dev/full
# One frame's line waits in the trace's buffer until the file closes: only the close can fail.
expect 1 "/dev/full" "one-frame trace to a full disk, lost at its close" --frames 1 --trace /dev/full
expect 1 "/dev/full" "picture to a full disk" --frames 5 --shot 3:/dev/full
expect 1 "/dev/full" "dump to a full disk" --frames 5 --dump 3:/dev/full
expect 1 "/dev/full" "sound to a full disk" --frames 5 --audio /dev/full
# An output in a missing folder, or that is a folder, is refused before the game starts.
expect 2 "$work/no-folder/a.png" "picture into a missing folder" --frames 5 --shot 3:"$work/no-folder/a.png"
expect 2 "$work/no-folder/a.json" "dump into a missing folder" --frames 5 --dump 3:"$work/no-folder/a.json"
expect 2 "$work/no-folder/a.trace" "trace into a missing folder" --frames 5 --trace "$work/no-folder/a.trace"
expect 2 "$work/no-folder/a.wav" "sound into a missing folder" --frames 5 --audio "$work/no-folder/a.wav"
expect 2 "$work: it is a folder" "picture that is a folder" --frames 5 --shot 3:"$work"
expect 2 "$work: it is a folder" "dump that is a folder" --frames 5 --dump 3:"$work"
# A link is followed as the kernel follows it, so far and no further: a link to itself is refused.
ln -s looped "$work/looped"
expect 2 "$work/looped: it cannot be reached" "trace to a link to itself" --frames 5 --trace "$work/looped"
# An output at the top of the file system has a folder, the root: a dump of a frame the run never
# reaches passes the check and fails after the game, writing nothing.
if [ -w / ]; then
  expect 1 "/x.json: the run ended after frame 4" "dump at the top of the file system" --frames 5 --dump 10:/x.json
else
  expect 2 "/x.json: its folder cannot be written" "dump at the top of the file system" --frames 5 --dump 10:/x.json
fi
# After a failed write the run plays on for what is still to come: a picture, a dump or the sound asked
# for after the trace is lost is written as a run without the trace writes it.
expect 0 "" "a picture, a dump and the sound of 40 frames" --frames 40 --shot 30:"$work/alone.png" \
  --dump 30:"$work/alone.json" --audio "$work/alone.wav"
#   late KIND ARGUMENTS...
late() {
  kind="$1"; shift
  expect 1 "/dev/full" "a $kind after the trace is lost" --frames 40 --trace /dev/full "$@"
  cmp -s "$work/alone.$kind" "$work/late.$kind" || { echo "a $kind after the trace is lost: not written whole"; failed=1; }
}
late png --shot 30:"$work/late.png"
late json --dump 30:"$work/late.json"
late wav --audio "$work/late.wav"

# A standard stream closed at start is taken by /dev/null before anything opens, so no file takes its
# number; an output named after it, by any of its names or through a link, is refused before the game
# starts, and makes no file. /dev/null, and /dev/stdout left open, are written as any file.
without_stdout() { "$@" >&-; }
without_stderr() { "$@" 2>&-; }
ln -s /dev/stdout "$work/stdout-link"
within=without_stdout
expect 2 "/dev/stdout: standard output was closed" "picture to a closed stdout" --frames 100 \
  --trace "$work/closed.trace" --shot 50:/dev/stdout
expect 2 "/dev/stdout: standard output was closed" "dump to a closed stdout" --frames 100 \
  --trace "$work/closed.trace" --dump 50:/dev/stdout
[ ! -e "$work/closed.trace" ] || { echo "a run refused for its closed stdout made its trace"; failed=1; }
for name in /dev/fd/1 /proc/self/fd/1 /proc/thread-self/fd/1 "$work/stdout-link" /dev/fd//1 /proc/self/fd//1 \
  /proc/thread-self/fd//1 /tmp/../dev/stdout; do
  expect 2 "$name: standard output was closed" "trace to $name with stdout closed" --frames 5 --trace "$name"
done
in_dev() { (cd /dev && exec "$@"); }
within="without_stdout in_dev"
expect 2 "stdout: standard output was closed" "trace to stdout from /dev with stdout closed" --frames 5 --trace stdout
without_stdin() { "$@" <&-; }
within=without_stdin
expect 2 "/dev/stdin: standard input was closed" "trace to /dev/stdin with stdin closed" --frames 5 --trace /dev/stdin
without_stdout sh -c 'exec "$0" --frames 5 --trace /proc/$$/fd/1' "$runner" 2>"$work/err"
status=$?
[ "$status" -eq 2 ] || { echo "trace to /proc/PID/fd/1 with stdout closed: status $status, not 2"; failed=1; }
expect 0 "" "trace to /dev/null with stdout closed" --frames 5 --trace /dev/null
within=without_stderr
expect 2 "" "sound to /dev/stderr with stderr closed" --frames 5 --audio /dev/stderr
within=""
expect 0 "" "trace to an open stdout" --frames 5 --trace /dev/stdout
# A descriptor the runner was started with is an output as any file: one on a file, one on a pipe.
on_fd3() { "$@" 3>"$work/fd3.trace"; }
within=on_fd3
expect 0 "" "trace to descriptor 3 open on a file" --frames 5 --trace /dev/fd/3
within=""
lines=$(timeout 60 "$runner" --frames 5 --trace /dev/fd/3 3>&1 >/dev/null | wc -l)
[ "$(wc -l <"$work/fd3.trace")" -eq 5 ] && [ "$lines" -eq 5 ] ||
  { echo "trace to descriptor 3: $(wc -l <"$work/fd3.trace") lines in a file, $lines through a pipe, not 5"; failed=1; }
# An output is never the same file as something the run reads, or as another output, by any name: a
# hard link, a name through "..", the asset tree given or the one next to the program. Each run is
# refused before the game, and leaves the files as they were. Only a device or a pipe takes several.
printf '3 down RETURN\n' >"$work/play.script"
cp "$work/play.script" "$work/play.kept"
ln "$work/play.script" "$work/play.link"
mkdir -p "$work/sub" "$work/assets-copy/MIDI"
cp "$assets/MIDI/QMX2.MID" "$work/assets-copy/MIDI/"
expect 2 "play.script: it is the same file as --script" "trace over the script" --frames 5 \
  --script "$work/play.script" --trace "$work/play.script"
expect 2 "play.link: it is the same file as --script" "dump over the script's other name" --frames 5 \
  --script "$work/play.script" --dump 3:"$work/play.link"
cmp -s "$work/play.script" "$work/play.kept" || { echo "an output wrote over the script"; failed=1; }
expect 2 "it is the same file as --trace $work/one.trace" "picture over the trace" --frames 5 \
  --trace "$work/one.trace" --shot 3:"$work/sub/../one.trace"
expect 2 "it is the same file as --trace $work/one.wav" "sound over the trace" --frames 5 \
  --trace "$work/one.wav" --audio "$work/one.wav"
expect 2 "it is the same file as --shot $work/one.png" "one picture file for two frames" --frames 5 \
  --shot 3:"$work/one.png" --shot 4:"$work/one.png"
[ ! -e "$work/one.trace" ] && [ ! -e "$work/one.wav" ] && [ ! -e "$work/one.png" ] ||
  { echo "a run refused for naming one file twice made it"; failed=1; }
expect 2 "it is the same file as the asset $work/assets-copy/MIDI/QMX2.MID" "dump over a tune of the asset tree" \
  --frames 5 --assets "$work/assets-copy" --dump 3:"$work/assets-copy/MIDI/QMX2.MID"
cmp -s "$assets/MIDI/QMX2.MID" "$work/assets-copy/MIDI/QMX2.MID" || { echo "a dump wrote over a tune"; failed=1; }
mkdir -p "$work/default-tree/SOUND"
cp "$runner" "$work/default-tree/" && cp "$assets/SOUND/BOM.WAV" "$work/default-tree/SOUND/"
runner_built="$runner"
runner="$work/default-tree/$(basename "$runner")"
expect 2 "it is the same file as the asset" "picture over a sound of the tree next to the program" --frames 5 \
  --shot 3:"$work/default-tree/SOUND/BOM.WAV"
runner="$runner_built"
cmp -s "$assets/SOUND/BOM.WAV" "$work/default-tree/SOUND/BOM.WAV" || { echo "a picture wrote over a sound"; failed=1; }
expect 0 "" "every output to /dev/null" --frames 5 --trace /dev/null --audio /dev/null --shot 3:/dev/null \
  --shot 4:/dev/null --dump 3:/dev/null
# The font files the game opens are left whole by a picture sent to a closed stdout. The run has copies
# of them bound over the system's folders in a mount namespace of its own, so the real fonts are never
# at risk; a read-only folder mounted there cannot take a picture.
fonts=/usr/share/fonts/opentype
mkdir -p "$work/ipafont-mincho" "$work/ipafont-gothic" "$work/read-only" "$work/read-only-file"
cp "$fonts/ipafont-mincho/ipam.ttf" "$work/ipafont-mincho/" && cp "$fonts/ipafont-gothic/ipag.ttf" "$work/ipafont-gothic/"
# The descriptors the game opens its fonts on, 3 and up, are closed in the runner here whatever the
# shell that runs the check was handed.
private() {
  unshare -m sh -c 'mount --bind "$0/ipafont-mincho" '"$fonts"'/ipafont-mincho &&
    mount --bind "$0/ipafont-gothic" '"$fonts"'/ipafont-gothic && mount -t tmpfs -o ro tmpfs "$0/read-only" &&
    mount -t tmpfs tmpfs "$0/read-only-file" && : >"$0/read-only-file/a.png" &&
    mount -o remount,ro "$0/read-only-file" && exec "$@" 3>&- 4>&- 5>&- 6>&-' "$work" "$@"
}
if private true 2>/dev/null; then
  within="without_stdout private"
  expect 2 "/dev/stdout: standard output was closed" "picture to a closed stdout, fonts bound" --frames 100 \
    --shot 5:/dev/stdout
  within=private
  expect 2 "/dev/fd/3: it names a descriptor that was not open" "picture to descriptor 3, fonts bound" \
    --frames 100 --shot 5:/dev/fd/3
  expect 2 "/proc/self/fd/4: it names a descriptor that was not open" "dump to descriptor 4, fonts bound" \
    --frames 100 --dump 5:/proc/self/fd/4
  expect 2 "/dev/fd/3: it names a descriptor that was not open" "picture to descriptor 3 after the trace, fonts bound" \
    --frames 100 --trace "$work/own.trace" --shot 5:/dev/fd/3
  [ ! -e "$work/own.trace" ] || { echo "a run refused for its picture to descriptor 3 made its trace"; failed=1; }
  for font in ipafont-mincho/ipam.ttf ipafont-gothic/ipag.ttf; do
    cmp -s "$fonts/$font" "$work/$font" || { echo "a picture to a closed stdout or a descriptor wrote over $font"; failed=1; }
  done
  expect 2 "$work/read-only/a.png: its folder cannot be written" "picture into a read-only folder" --frames 5 \
    --shot 3:"$work/read-only/a.png"
  expect 2 "$work/read-only-file/a.png: it cannot be written" "picture over a file on a read-only mount" \
    --frames 5 --shot 3:"$work/read-only-file/a.png"
  within=""
else
  echo "no font copies bound in a mount namespace of the run's own here (unshare -m, mount --bind):" \
    "the font files and the read-only folder are not checked"
fi

# Each output into a pipe whose reader has gone (`head` takes ten bytes and leaves): every one is larger
# than a pipe holds (sixteen pictures of about 80 KiB, a dump of about 1.9 MB and the sound of 360
# frames, where a pipe may hold 1 MiB), so a write meets the closed pipe, and the run fails naming the
# file instead of being killed by the signal. A run with nothing left to write ends at once: asked for
# 10000000 frames (46 hours of play), the trace, the pictures and the dump end well within the deadline.
#   into_gone_reader WHAT ARGUMENTS...
into_gone_reader() {
  what="$1"; shift
  { timeout 60 "$runner" "$@" 2>"$work/err"; echo $? >"$work/status"; } | head -c 10 >/dev/null
  status=$(cat "$work/status")
  if [ "$status" -ne 1 ]; then
    echo "$what into a pipe whose reader has gone: status $status, not 1"; failed=1
  elif ! grep -qF "could not write /dev/stdout" "$work/err"; then
    echo "$what into a pipe whose reader has gone: the message does not name /dev/stdout:"; head -3 "$work/err"
    failed=1
  fi
}
into_gone_reader "trace" --frames 10000000 --trace /dev/stdout
into_gone_reader "picture" --frames 10000000 $(for f in $(seq 5 20); do printf -- '--shot %s:/dev/stdout ' "$f"; done)
into_gone_reader "dump" --frames 10000000 --dump 5:/dev/stdout
sound_frames=360
expect 0 "" "the sound of $sound_frames frames" --frames "$sound_frames" --audio "$work/sound.wav"
[ "$(wc -c <"$work/sound.wav")" -gt 1048576 ] || { echo "the sound of $sound_frames frames fits a pipe of 1 MiB"; failed=1; }
into_gone_reader "sound" --frames "$sound_frames" --audio /dev/stdout
# A WAV file's 32-bit sizes hold the sound of 1460759 frames (with the two seconds kept past the last):
# one more is refused before the game starts, and before the file is made.
expect 2 "at most, not 1460760" "sound longer than a WAV file holds" --frames 1460760 --audio "$work/long.wav"
[ ! -e "$work/long.wav" ] || { echo "the refused long sound made its file"; failed=1; }

# A script is a regular file or a pipe of at most 1048576 bytes. A device, a folder or a longer script
# is refused, in bounded memory: where the runner starts within 512 MiB of address space (a sanitized
# build maps far more for its shadow memory) these runs get no more, so one that reads without end fails
# fast instead of filling the machine.
limit=""
if (ulimit -v 524288 && exec "$runner" --frames 1) >/dev/null 2>&1; then limit=524288; fi
bounded() { if [ -n "$limit" ]; then (ulimit -v "$limit" && exec "$@"); else "$@"; fi; }
within=bounded
head -c 1048576 /dev/zero | tr '\0' '\n' >"$work/full.script"
printf '\n' | cat "$work/full.script" - >"$work/long.script"
mkfifo "$work/pipe"
expect 2 "/dev/zero is neither a file nor a pipe" "script from /dev/zero" --frames 2 --script /dev/zero
expect 2 "/dev/urandom is neither a file nor a pipe" "script from /dev/urandom" --frames 2 --script /dev/urandom
expect 2 "$work is a folder" "script that is a folder" --frames 2 --script "$work"
expect 2 "long.script is longer than the 1048576 bytes" "script file past the limit" --frames 2 \
  --script "$work/long.script"
expect 0 "" "script file of the limit" --frames 2 --script "$work/full.script"
# A script's name is shown as its lines are: an escape in it never reaches the terminal.
escape=$(printf '\033')
printf 'bad line\n' >"$work/bad${escape}[2J.script"
expect 2 'bad\x1b[2J.script: bad script line 1' "a bad script's name" --frames 2 --script "$work/bad${escape}[2J.script"
expect 2 'cannot read '"$work"'/gone\x1b[2J' "a missing script's name" --frames 2 --script "$work/gone${escape}[2J"
yes '1 down C' >"$work/pipe" &
writer=$!
expect 2 "pipe is longer than the 1048576 bytes" "named pipe past the limit" --frames 2 --script "$work/pipe"
kill "$writer" 2>/dev/null; wait "$writer"
within=""
# A pipe with a good script: one the runner is handed (as `--script <(...)` hands it), and a named one,
# whose open waits for a writer: the runner is started first, and the writer's own open waits for the
# runner's. Each run leaves the title by the script's Enter.
printf '3 down RETURN\n5 up RETURN\n' | timeout 60 "$runner" --frames 20 --script /dev/stdin --trace "$work/stdin.trace"
status=$?
[ "$status" -eq 0 ] || { echo "script from a pipe handed over: status $status"; failed=1; }
"$runner" --frames 20 --script "$work/pipe" --trace "$work/pipe.trace" 2>"$work/err" &
reader=$!
started "$reader"
timeout 30 sh -c 'printf "3 down RETURN\n5 up RETURN\n" >"$1"' sh "$work/pipe" ||
  { echo "script from a named pipe: the runner never opened it"; failed=1; }
if wait_until 60 gone "$reader"; then
  wait "$reader"
  status=$?
  [ "$status" -eq 0 ] || { echo "script from a named pipe: status $status"; failed=1; }
else
  echo "script from a named pipe: still running"; failed=1
fi
for trace in stdin pipe; do
  grep -q '"scene":2' "$work/$trace.trace" 2>/dev/null || { echo "script from $trace: the game never left the title"; failed=1; }
done
# The sound into a named pipe is opened once, when the run ends: its one reader takes the whole sound.
timeout 60 cat "$work/pipe" >"$work/piped.wav" &
reader=$!
expect 0 "" "sound into a named pipe" --frames 40 --audio "$work/pipe"
wait "$reader"
cmp -s "$work/alone.wav" "$work/piped.wav" || { echo "sound into a named pipe: not the run's whole sound"; failed=1; }

# Two pictures or two dumps of one frame are each written, alike.
expect 0 "" "two pictures and two dumps of one frame" --frames 5 --shot 3:"$work/a.png" --shot 3:"$work/b.png" \
  --dump 3:"$work/a.json" --dump 4:"$work/c.json" --dump 3:"$work/b.json"
for pair in "a.png b.png" "a.json b.json"; do
  set -- $pair
  if [ ! -s "$work/$1" ] || ! cmp -s "$work/$1" "$work/$2"; then echo "not both written alike: $pair"; failed=1; fi
done
cmp -s "$work/a.json" "$work/c.json" && { echo "the dumps of frames 3 and 4 are the same"; failed=1; }

# The tune that once froze the game (a good header, then a chunk running off the end), in place of
# the stage music: the game starts and plays on in silence, with nothing on stderr.
tree="$work/assets"
mkdir -p "$tree/MIDI"
ln -s "$assets/IMAGE" "$tree/IMAGE"
ln -s "$assets/SOUND" "$tree/SOUND"
cp "$assets/MIDI/QMX2.MID" "$tree/MIDI/QMX2.MID"
printf '\115\124\150\144\000\000\000\006\000\000\000\001\000\140\000\000\000\000\000\000\000\001\377\377\377\377\363' \
  >"$tree/MIDI/QMX1.MID"
[ "$(wc -c <"$tree/MIDI/QMX1.MID")" -eq 27 ] || { echo "the damaged tune is not 27 bytes"; exit 1; }
printf '3 down RETURN\n5 up RETURN\n40 down C\n' >"$work/start.script"
timeout 120 "$runner" --assets "$tree" --frames 900 --script "$work/start.script" --trace "$work/damaged.trace" \
  2>"$work/damaged.err"
status=$?
frames=$(wc -l <"$work/damaged.trace")
if [ "$status" -ne 0 ] || [ "$frames" -ne 900 ]; then
  echo "damaged tune: status $status after $frames frames"; failed=1
fi
if [ -s "$work/damaged.err" ]; then echo "damaged tune: stderr says:"; head -5 "$work/damaged.err"; failed=1; fi
grep -q '"scene":2' "$work/damaged.trace" || { echo "damaged tune: stage 1 never began"; failed=1; }
# Each frame's line lists the music commands of that frame alone: the tune is opened once, so its open
# is on one line only.
opens=$(grep -c '"music":\["open ' "$work/damaged.trace")
[ "$opens" -eq 1 ] || { echo "damaged tune: the tune's open is listed on $opens lines, not 1"; failed=1; }

# A shot sound whose samples no sound buffer holds (256 MiB, really in the file, a sparse one): the
# game shows the buffer's error box and plays on, firing in silence, without reading the samples: its
# peak memory stays within 64 MB of a game with the usual sound.
huge="$work/huge-sound"
mkdir -p "$huge/SOUND"
ln -s "$assets/IMAGE" "$huge/IMAGE"
ln -s "$assets/MIDI" "$huge/MIDI"
ln -s "$assets/SOUND/BOM.WAV" "$huge/SOUND/BOM.WAV"
python3 -c 'import struct, sys
n = 0x10000000
head = b"RIFF" + struct.pack("<I", 36 + n) + b"WAVEfmt " + struct.pack("<IHHIIHH", 16, 1, 1, 44100, 88200, 2, 16)
with open(sys.argv[1], "wb") as f:
    f.write(head + b"data" + struct.pack("<I", n))
    f.truncate(44 + n)' "$huge/SOUND/SHOT.WAV"
#   peak_kb TREE NAME: the run's peak memory in kB in $peak (time's last line), its status in $status,
#   stderr in $work/NAME.err
peak_kb() {
  timeout 120 /usr/bin/time -f %M -o "$work/$2.peak" "$runner" --assets "$1" --frames 120 \
    --script "$work/start.script" 2>"$work/$2.err"
  status=$?
  peak=$(tail -n 1 "$work/$2.peak")
}
peak_kb "$assets" usual-sound
usual=$peak
[ "$status" -eq 0 ] || { echo "usual sound: status $status"; failed=1; }
peak_kb "$huge" huge-sound
[ "$status" -eq 0 ] || { echo "sound too large: status $status"; failed=1; }
grep -qF "elSound::LoadObject : サウンドバッファが生成できません" "$work/huge-sound.err" ||
  { echo "sound too large: no error box:"; head -3 "$work/huge-sound.err"; failed=1; }
[ "$peak" -lt $((usual + 65536)) ] || { echo "sound too large: peak $peak kB against $usual kB"; failed=1; }
# With stderr closed the error box's text, which the game writes to stderr, goes to /dev/null: never into
# the trace, which would otherwise have taken descriptor 2.
timeout 120 "$runner" --assets "$huge" --frames 120 --script "$work/start.script" --trace "$work/huge.trace" 2>&-
status=$?
lines=$(wc -l <"$work/huge.trace")
others=$(grep -cv '^{"frame":' "$work/huge.trace")
if [ "$status" -ne 0 ] || [ "$lines" -ne 120 ] || [ "$others" -ne 0 ]; then
  echo "sound too large, stderr closed: status $status, $lines trace lines, $others of them not the game's"; failed=1
fi
exit "$failed"
